#include "pages/identity/othernamesinfo.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

namespace {
const QChar kReturn(13);
}

const PageKit::PageTable& OtherNamesInfo::table()
{
    static const PageKit::PageTable rows{
        {"gothernamesused", "SpecialGroupBox", "", 10, 20, 470, 400, -1, "Other Names Used By ^1^"},
        {"nameslist", "Listbox", "gothernamesused", 17, 97, 450, 150},
        {"addbutton", "PushButton", "gothernamesused", 33, 363, 69, 20, -1, "Add"},
        {.name = "deletebutton", .kind = "PushButton", .parent = "gothernamesused", .left = 120, .top = 363,
         .width = 69, .height = 20, .text = "Delete", .enabled = false},
        {.name = "editbutton", .kind = "PushButton", .parent = "gothernamesused", .left = 201, .top = 363,
         .width = 69, .height = 20, .text = "Change", .enabled = false, .tabStop = false},
        {.name = "sOtherNamesInfo", .kind = "SpecialStaticText", .parent = "gothernamesused", .left = 25, .top = 50,
         .width = 450, .height = 35,
         .text = "List here all other names ^1^ has used, not listed previously, including names by previous "
                 "marriages.",
         .multiline = true},
        {"ignoreFirstName", "SpecialEditField", "gothernamesused", 168, 265, 200, 25},
        {"sFirstName", "StaticText", "gothernamesused", 25, 271, 123, 19, -1, "First Name:"},
        {"sMiddleName", "StaticText", "gothernamesused", 25, 301, 123, 19, -1, "Middle Name:"},
        {"sLastName", "StaticText", "gothernamesused", 25, 332, 123, 19, -1, "Last Name:"},
        {"ignoreLastName", "SpecialEditField", "gothernamesused", 168, 326, 200, 25},
        {"ignoreMiddleName", "SpecialEditField", "gothernamesused", 168, 295, 200, 25},
    };
    return rows;
}

OtherNamesInfo::OtherNamesInfo(QWidget* parent)
    : ListPage(QStringLiteral("Other Names Used"),
               {{"LastName", "ignoreLastName"}, {"MiddleName", "ignoreMiddleName"}, {"FirstName", "ignoreFirstName"}},
               QStringLiteral("lastname"), parent)
{
    _CreateControls0();
}

OtherNamesInfo::~OtherNamesInfo()
{
    addbutton_Close();
    editbutton_Close();
}

void OtherNamesInfo::_CreateControls0()
{
    CreateControls(table());
    QTreeWidget* list = nameslist();
    PageKit::setColumns(list, {"First Name", "Middle Name", "Last Name"}, {33, 34, 33});
    connect(list, &QTreeWidget::itemSelectionChanged, this, &OtherNamesInfo::nameslist_Change);
    connect(list->header(), &QHeaderView::sectionClicked, this, &OtherNamesInfo::nameslist_SortColumn);
    connect(control<QPushButton>("addbutton"), &QPushButton::clicked, this, &OtherNamesInfo::addbutton_Action);
    connect(control<QPushButton>("deletebutton"), &QPushButton::clicked, this, &OtherNamesInfo::deletebutton_Action);
    connect(control<QPushButton>("editbutton"), &QPushButton::clicked, this, &OtherNamesInfo::editbutton_Action);
    setDefaultButton(control<QPushButton>("addbutton"));
}

QTreeWidget* OtherNamesInfo::nameslist() const
{
    return control<QTreeWidget>(QStringLiteral("nameslist"));
}

void OtherNamesInfo::nameslist_Change()
{
    const int row = PageKit::selectedRow(nameslist());
    SelectionButtons(row);
    if (row >= 0)
        ShowEntry(row);
    else
        EmptyFields();
}

bool OtherNamesInfo::nameslist_SortColumn(int)
{
    return true; // the rows keep the order of the group
}

void OtherNamesInfo::nameslist_Open()
{
    nameslistinit();
}

void OtherNamesInfo::addbutton_Action()
{
    EndEditing();
    if (FieldsEmpty()) {
        QApplication::beep();
        return;
    }
    StoreFields(nameslist()->topLevelItemCount());
    EmptyFields();
    MarkChanged();
    nameslistinit();
}

void OtherNamesInfo::addbutton_Close()
{
    if (auto* add = control<QPushButton>("addbutton"); add && defaultButton() == add)
        setDefaultButton(nullptr);
}

void OtherNamesInfo::deletebutton_Action()
{
    EndEditing();
    const int row = PageKit::selectedRow(nameslist());
    if (row < 0)
        return;
    MarkChanged();
    RemoveEntry(row);
    nameslistinit();
}

void OtherNamesInfo::editbutton_Action()
{
    EndEditing();
    const int row = PageKit::selectedRow(nameslist());
    if (row < 0)
        return;
    StoreFields(row);
    MarkChanged();
    nameslistinit();
}

void OtherNamesInfo::editbutton_Close()
{
    if (auto* edit = control<QPushButton>("editbutton"); edit && defaultButton() == edit)
        setDefaultButton(nullptr);
}

void OtherNamesInfo::Event_Open()
{
    // The list opens with its page: the group is sorted and shown first.
    nameslist_Open();
    setVisible(true);
}

void OtherNamesInfo::nameslistinit()
{
    Dictionary* info = record();
    QTreeWidget* list = nameslist();
    if (!info || !list)
        return;
    const QString lastname = QStringLiteral("lastname");
    const QString middlename = QStringLiteral("middlename");
    const QString firstname = QStringLiteral("firstname");

    // Take every entry out of the record as one text: last, middle and first
    // name separated by carriage returns. One missing number is stepped
    // over; two in a row end the walk.
    QStringList names;
    for (int i = 0;; ++i) {
        if (!info->HasKey(EntryKey(i, lastname))) {
            if (!info->HasKey(EntryKey(i + 1, lastname)))
                break;
            continue;
        }
        QString text;
        for (const QString& field : {lastname, middlename, firstname}) {
            const QString key = EntryKey(i, field);
            if (field != lastname)
                text += kReturn;
            if (info->HasKey(key)) {
                text += info->Value(key).text();
                info->Remove(key);
            }
        }
        names << text;
    }
    // The carriage return sorts before every character of a name, so this
    // orders by last, then middle, then first name.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (int n = 0; n < names.size(); ++n) {
        const QStringList parts = names[n].split(kReturn);
        info->SetValue(EntryKey(n, lastname), parts.value(0));
        info->SetValue(EntryKey(n, middlename), parts.value(1));
        info->SetValue(EntryKey(n, firstname), parts.value(2));
    }

    {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (int i = 0; info->HasKey(EntryKey(i, lastname)); ++i) {
        auto* item = new QTreeWidgetItem;
        const QString columns[] = {firstname, middlename, lastname};
        for (int column = 0; column < 3; ++column) {
            const QString key = EntryKey(i, columns[column]);
            if (info->HasKey(key))
                item->setText(column, info->Value(key).text());
        }
        list->addTopLevelItem(item);
    }
    // No row is selected now; the fields keep their texts.
    SelectionButtons(-1);
    RebuildPageList();
}
