#include "window/specialpopupmenu.h"

#include "case/codetables.h"
#include "case/texttemplate.h"
#include "window/main.h"

#include <QSignalBlocker>

SpecialPopUpMenu::SpecialPopUpMenu(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &SpecialPopUpMenu::Event_Change);
}

void SpecialPopUpMenu::setRows(const QStringList& rows)
{
    const QSignalBlocker quiet(this);
    clear();
    addItems(rows);
    setCurrentIndex(-1);
}

void SpecialPopUpMenu::Event_Open()
{
    Main* owner = Binding::owner(this);
    if (!owner)
        return;
    QStringList rows;
    for (int i = 0; i < count(); ++i)
        rows << Kestmar::stringcustomizer(owner->immigrationinfo, owner->aboutwho, itemText(i), false,
                                          QStringLiteral("-"));
    setRows(rows);

    const QString key = Binding::key(*owner, objectName());
    if (Binding::ignored(objectName()) || !owner->immigrationinfo.HasKey(key)) {
        setCurrentIndex(-1);
        return;
    }
    setCurrentIndex(Kestmar::CodeToNum(owner->immigrationinfo.Value(key), objectName()));
}

void SpecialPopUpMenu::Event_Change()
{
    Main* owner = Binding::owner(this);
    if (!owner || owner->ignorelistchange)
        return;
    const QString key = Binding::key(*owner, objectName());
    const int row = currentIndex();
    if (!Binding::ignored(objectName()) && row != -1) {
        Dictionary& info = owner->immigrationinfo;
        const bool same = info.HasKey(key) && Kestmar::CodeToNum(info.Value(key), objectName()) == row;
        if (!same) {
            info.SetValue(key, Kestmar::NumToCode(row, objectName()));
            owner->ContainerListInit();
            owner->TextHasChanged = true;
        }
    }
    emit takeaction(Kestmar::NumToCode(currentIndex(), objectName()));
}
