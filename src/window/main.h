#pragma once
// The case window: one per open case. It owns the case record, lists the
// interview pages that apply, shows the page of the chosen row for the
// person that row names, carries the toolbar and the window's menu commands,
// and saves, reverts and closes the case. Pages, controls, rules and fillers
// reach the case through it.
#include "app/menubar.h"
#include "case/dictionary.h"
#include "window/containercontrol.h"

#include <QMainWindow>
#include <QPointer>
#include <optional>

class ContainerList;
class KIToolbar;
class QAction;
class QFrame;
class QLabel;
class QPainter;
class QTreeWidgetItem;

class Main : public QMainWindow, public MenuCommandTarget {
    Q_OBJECT
public:
    // A new case (no record, no file) or an opened one (the record read from
    // the file, and the file). The window takes the record over, and shows
    // itself at the end.
    Main(std::optional<Dictionary> record, const QString& file, QWidget* parent = nullptr);
    ~Main() override;

    // The case record: the same object for the window's whole life.
    Dictionary immigrationinfo;
    // The record has changes that are not saved.
    bool TextHasChanged = false;
    // The case file (absolute path); empty for a case never saved.
    QString Document;
    // The key prefix of the person the shown page is about; empty for the applicant.
    QString aboutwho;
    // True while the page list is rebuilt.
    bool ignorelistchange = false;
    // The page embedded in the window now.
    QPointer<ContainerControl> CCShown;
    // True while the pointer is over the page list.
    bool MouseOverListBox = false;

    // The window's title for a case file: its name without the case-file extension.
    static QString titleForFile(const QString& path);

    // ---- page list and navigation ----
    // Rebuilds the page list from the page-list rules, keeping the selected
    // row, the closed folders and the verification marks. Dropped while the
    // list is being rebuilt or the pointer is over it.
    void ContainerListInit();
    // The page-list rules' four texts for this case.
    QStringList containerListItems() const;
    // The saved state of the page list: the selected row's id, then "," and
    // the id of every closed folder.
    QString captureState() const;

    ContainerList* containerlist = nullptr;
    QLabel* gonext = nullptr;
    QLabel* goprev = nullptr;
    QLabel* KILogo = nullptr;
    QFrame* Rectangle1 = nullptr;
    QFrame* Rectangle2 = nullptr;
    QFrame* Rectangle3 = nullptr;
    KIToolbar* toolbar() const { return toolbar_; }

    int ListIndex() const;
    int ListCount() const;
    // Selects the row (-1: none) and runs the page switch, also when the row
    // was selected already.
    void setListIndex(int row);
    QString Cell(int row, int column) const;
    bool Expanded(int row) const;
    // Opens or closes a folder row (inserting or removing its child rows);
    // does nothing for other rows.
    void setExpanded(int row, bool expanded);
    QIcon RowPicture(int row) const;
    void setRowPicture(int row, const QIcon& picture);
    // True when the toolbar's Verify toggle is pushed.
    bool verifyPushed() const;
    void setVerifyPushed(bool pushed);

    void containerlist_Open();
    void containerlist_Change();
    void containerlist_ExpandRow(int row);
    void containerlist_CollapseRow(int row);
    void containerlist_DoubleClick();
    bool containerlist_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& size);
    void containerlist_MouseEnter() { MouseOverListBox = true; }
    void containerlist_MouseExit() { MouseOverListBox = false; }
    void containerlist_LostFocus() { MouseOverListBox = false; }
    bool gonext_MouseDown(int x, int y);
    bool goprev_MouseDown(int x, int y);
    bool Event_KeyDown(const QString& key);

    // Takes the keyboard focus from the control being edited, so that an
    // answer field stores its answer.
    void ClearFocus();

    // ---- toolbar ----
    void KIToolbar_Action(QAction* item);

    // ---- saving, reverting, closing, menus ----
    // Writes the case; asks for a file when it has none or saveas is true.
    void SaveFile(const QString& defaultname, bool saveas);
    // The proposed file name: the opening words, then " for " and the names.
    QString proposedName(const QString& openingWords) const;
    bool Event_CancelClose(bool appQuitting);
    void Event_EnableMenuItems() override;
    // The window's menu handlers: FileClose, FilePageSetup, FileSave,
    // FileSaveAs, FileReverttoSaved, HelpFeedback, and Undo for the answer
    // field being edited.
    MenuHandler menuHandler(const QString& itemName) const override;
    void AddMenuHandlers();
    bool _FileClose_Action();
    bool _FilePageSetup_Action();
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FileReverttoSaved_Action();
    bool _HelpFeedback_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void setArrows();
    void nextRow();
    void previousRow();
    void selectRowsWithId(const QString& id, bool runSwitch);
    void collapseRowsWithId(const QString& id);
    void expandAll();
    void showInterview();
    void showToolbarPage(const QString& name);

    KIToolbar* toolbar_ = nullptr;
    QHash<QString, MenuHandler> handlers_;
};
