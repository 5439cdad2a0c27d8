#pragma once
// The other names a person has used, the group "Other Names Used": a list of
// names and, under it, three fields in which a name is typed, added to the
// list, changed or deleted. The entries stay sorted by last, middle and
// first name.
#include "pages/pagekit.h"

class QTreeWidget;

class OtherNamesInfo : public ListPage {
    Q_OBJECT
public:
    explicit OtherNamesInfo(QWidget* parent = nullptr);
    ~OtherNamesInfo() override;

    static const PageKit::PageTable& table();

    void nameslist_Change();
    bool nameslist_SortColumn(int column);
    void nameslist_Open();
    void addbutton_Action();
    void addbutton_Close();
    void deletebutton_Action();
    void editbutton_Action();
    void editbutton_Close();

protected:
    void _CreateControls0();
    void Event_Open() override;
    // Sorts and renumbers the group, then fills the list from it and has the
    // page list rebuilt. Does not mark the case as changed.
    void nameslistinit();

private:
    QTreeWidget* nameslist() const;
};
