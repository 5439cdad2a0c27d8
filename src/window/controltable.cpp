#include "window/controltable.h"

#include "window/captioncontrols.h"
#include "window/specialeditfield.h"
#include "window/specialpopupmenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <functional>
#include <map>

namespace {

QString resourcesFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../Resources"));
}

QLabel* makeLabel(QLabel* label, const ControlSettings& s)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(s.caption);
    label->setWordWrap(s.multiline);
    label->setAlignment(Qt::AlignLeft | (s.multiline ? Qt::AlignTop : Qt::AlignVCenter));
    return label;
}

using Maker = std::function<QWidget*(const ControlSettings&)>;

const std::map<QString, Maker, std::less<>>& makers()
{
    static const std::map<QString, Maker, std::less<>> table{
        {"SpecialEditField",
         [](const ControlSettings& s) {
             auto* w = new SpecialEditField;
             w->setText(s.caption);
             w->setReadOnly(s.readOnly);
             return w;
         }},
        {"SpecialPopUpMenu",
         [](const ControlSettings& s) {
             auto* w = new SpecialPopUpMenu;
             w->setRows(s.rows);
             return w;
         }},
        {"SpecialStaticText", [](const ControlSettings& s) { return makeLabel(new SpecialStaticText, s); }},
        {"SpecialGroupBox",
         [](const ControlSettings& s) {
             auto* w = new SpecialGroupBox;
             w->setTitle(s.caption);
             return w;
         }},
        {"StaticText", [](const ControlSettings& s) { return makeLabel(new QLabel, s); }},
        {"TextField",
         [](const ControlSettings& s) {
             auto* w = new QLineEdit;
             w->setText(s.caption);
             w->setReadOnly(s.readOnly);
             return w;
         }},
        {"EditField",
         [](const ControlSettings& s) -> QWidget* {
             if (s.multiline) {
                 auto* w = new QPlainTextEdit;
                 w->setPlainText(s.caption);
                 w->setReadOnly(s.readOnly);
                 return w;
             }
             auto* w = new QLineEdit;
             w->setText(s.caption);
             w->setReadOnly(s.readOnly);
             return w;
         }},
        {"PopupMenu",
         [](const ControlSettings& s) {
             auto* w = new QComboBox;
             w->addItems(s.rows);
             w->setCurrentIndex(-1);
             return w;
         }},
        {"PushButton", [](const ControlSettings& s) { return new QPushButton(s.caption); }},
        {"CheckBox",
         [](const ControlSettings& s) {
             auto* w = new QCheckBox(s.caption);
             w->setChecked(s.checked);
             return w;
         }},
        {"RadioButton",
         [](const ControlSettings& s) {
             auto* w = new QRadioButton(s.caption);
             w->setChecked(s.checked);
             return w;
         }},
        {"GroupBox", [](const ControlSettings& s) { return new QGroupBox(s.caption); }},
        {"Canvas",
         [](const ControlSettings& s) {
             auto* w = new QLabel;
             if (!s.picture.isEmpty())
                 w->setPixmap(QPixmap(QDir(resourcesFolder()).absoluteFilePath(s.picture)));
             return w;
         }},
        {"Listbox",
         [](const ControlSettings& s) {
             auto* w = new QTreeWidget;
             w->setHeaderHidden(true);
             w->setRootIsDecorated(false);
             w->setColumnCount(1);
             for (const QString& row : s.rows)
                 w->addTopLevelItem(new QTreeWidgetItem(QStringList{row}));
             return w;
         }},
    };
    return table;
}

} // namespace

namespace ControlTables {

QWidget* build(QWidget* host, const Control& control)
{
    const auto& table = makers();
    const auto maker = table.find(control.kind);
    QWidget* widget = nullptr;
    if (maker == table.end()) {
        qWarning("Control %s: unknown class %s", qPrintable(control.name), qPrintable(control.kind));
        widget = new QWidget;
    } else {
        widget = maker->second(control.settings);
    }
    const ControlSettings& s = control.settings;
    widget->setObjectName(control.name);

    // A control inside a group box is a child of it; its position stays a page position.
    QWidget* parent = host;
    QPoint origin(0, 0);
    if (!s.group.isEmpty()) {
        if (auto* box = host->findChild<QGroupBox*>(s.group)) {
            parent = box;
            origin = box->pos();
        } else {
            qWarning("Control %s: no group box %s", qPrintable(control.name), qPrintable(s.group));
        }
    }
    widget->setParent(parent);
    widget->setGeometry(control.left - origin.x(), control.top - origin.y(), control.width, control.height);
    if (s.bold || s.textSize > 0) {
        QFont font = widget->font();
        font.setBold(s.bold);
        if (s.textSize > 0)
            font.setPointSize(s.textSize);
        widget->setFont(font);
    }
    widget->setEnabled(s.enabled);
    if (!s.help.isEmpty())
        widget->setToolTip(s.help);
    widget->setVisible(s.visible);
    return widget;
}

void build(QWidget* host, const ControlTable& table)
{
    for (const Control& control : table)
        build(host, control);
}

void open(QWidget* host)
{
    const QList<QWidget*> widgets = host->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (auto* control = dynamic_cast<OpeningControl*>(widget))
            control->Event_Open();
    }
}

} // namespace ControlTables
