#include "app/toolbar.h"

#include "app/appresources.h"

#include <QAction>
#include <QSizePolicy>
#include <QWidget>

KIToolbar::KIToolbar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("KIToolbar"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(24, 24));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    auto button = [this](const char* name, const char* picture) {
        QAction* item = addAction(QString::fromLatin1(name));
        item->setObjectName(QString::fromLatin1(name));
        item->setIcon(Kestmar::toolbarPicture(QString::fromLatin1(picture)));
        connect(item, &QAction::triggered, this, [this, item] { emit Action(item); });
        return item;
    };
    Edit = button("Edit", "BWEdit24");
    Verify = button("Verify", "BWVerify24");
    Verify->setCheckable(true); // QAction flips the check state before triggered
    Verify->setChecked(false);
    Advice = button("Advice", "BWAdvice24");
    Forms = button("Forms", "BWForms24");
    Help = button("Help", "BWHelp24");

    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ToolItem1 = addWidget(spacer);
    ToolItem1->setObjectName(QStringLiteral("ToolItem1"));
    ToolItem2 = addSeparator();
    ToolItem2->setObjectName(QStringLiteral("ToolItem2"));
    Family = button("Family", "BWFamily24");
}

QList<QAction*> KIToolbar::itemsInOrder() const
{
    return {Edit, Verify, Advice, Forms, Help, ToolItem1, ToolItem2, Family};
}
