#pragma once
// The shared way interview pages are made. A page is a class named after its
// topic, deriving from InterviewPage; it lists its controls as a PageTable
// (one row per control, in creation order, with the columns of the page's
// design: name, class, group box, position, size, tab order, text or rows,
// mask, font) and builds them in its constructor. The answer controls bind
// themselves to their case keys (window/binding.h); the page only connects
// its handlers, shows and hides controls in Event_Open and its handlers, and
// makes itself visible at the end of Event_Open. See docs/architecture.md,
// "How a page is declared" and "In-page lists".
#include "case/dictionary.h"
#include "window/containercontrol.h"

#include <QLineEdit>
#include <QPushButton>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

class Main;
class QTreeWidget;

namespace PageKit {

// One row of a page's control table.
struct PageControl {
    QString name;        // the control's name; an answer control binds to its case key through it
    QString kind;        // a class of the control table builder ("SpecialEditField", "StaticText", ...)
    QString parent;      // the group box the control stands in; empty for the page itself
    int left = 0;        // page coordinates, also inside a group box
    int top = 0;
    int width = 0;
    int height = 0;
    int tab = -1;        // keyboard order among the controls of the same parent; -1: creation order
    QString text{};      // caption, group-box title or button text
    QStringList rows{};  // rows of a pop-up or list
    QString mask{};      // entry mask of a text field ("###-##-####"; "\/" is a literal "/")
    bool smallFont = false; // help notes: the small text font
    bool multiline = false; // a caption of several lines (wraps its words)
    bool enabled = true;
    bool tabStop = true; // false: the Tab key passes the control by
};

using PageTable = std::vector<PageControl>;

// The entry mask of a text field as the user types: each mask character
// admits one character ("#", "0", "9" a digit; "A", "a" a letter or digit;
// "?", "L" a letter; "&", "C" any character), any other mask character (or
// one escaped by a backslash) is a separator that is put in for the user.
// Typing that does not fit is refused with a beep. Text set by the program
// (a stored value, the date hint) is shown unchanged.
class EntryMask : public QObject {
    Q_OBJECT
public:
    EntryMask(QLineEdit* field, const QString& mask);
    // The mask of the field, or nullptr when it has none.
    static EntryMask* of(const QLineEdit* field);
    // True when text fits the mask so far (a beginning of a complete entry).
    bool fits(const QString& text) const;
    QString mask() const { return source_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Slot {
        QChar ch;
        bool literal;
    };
    bool admits(const Slot& slot, QChar c) const;
    // Puts typed text into the field at the cursor (replacing the selection),
    // adding separators where the mask has them; false when it does not fit.
    bool type(const QString& typed);

    QLineEdit* field_;
    QString source_;
    std::vector<Slot> slots_;
};

// Group prefix of a repeated group for a person: the person prefix, "-", the
// group word and one blank; the group word and a blank for the applicant.
QString groupPrefix(const QString& aboutwho, const QString& groupWord);
// The key of a field of entry n: the group prefix, n, "-" and the field.
QString entryKey(const QString& groupPrefix, int n, const QString& field);
// A new entry id for a group: the day of the year, a random number from 100
// to 999 and the second of the minute, written one after the other. An id
// that any entry of the group already holds under "Unique" is never given
// again: the next free number after the random one is taken instead.
QString NewEntryId(const Dictionary& info, const QString& groupPrefix);
// The person prefix an entry prefix belongs to: every "-"-separated part but
// the last, or the empty text for an entry of the applicant.
QString personOfEntry(const QString& entryPrefix);

// The row selected in a list, -1 for none.
int selectedRow(const QTreeWidget* list);
// Shows a heading row with the column headings and widths given in percent of
// the list's width; the columns cannot be resized or sorted by the user.
void setColumns(QTreeWidget* list, const QStringList& headings, const std::vector<int>& percents);

} // namespace PageKit

// An interview page: 490 x 500, its controls built from its control table.
class InterviewPage : public ContainerControl {
    Q_OBJECT
public:
    static constexpr QSize kSize{490, 500};
    explicit InterviewPage(QWidget* parent = nullptr);

    // The case window the page stands in (nullptr before it is embedded).
    Main* caseWindow() const;
    // The person prefix of the page; empty for the applicant.
    QString aboutwho() const;

    // The control of the page with that name (nullptr when there is none).
    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return findChild<T*>(name);
    }

    // The button that Return pressed anywhere on the page clicks; nullptr for none.
    QPushButton* defaultButton() const { return defaultButton_; }
    void setDefaultButton(QPushButton* button);

protected:
    // Builds the controls of the table, in order, then sets their fonts, masks
    // and keyboard order.
    void CreateControls(const PageKit::PageTable& table);
    // Shows or hides the named controls (a caption together with its answer).
    void setShown(std::initializer_list<const char*> names, bool shown);
    // Lets the answer field being edited on the page finish its editing (its
    // text is checked and stored as on leaving it), without moving the focus.
    void EndEditing();

    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> defaultButton_;
};

// A page that edits a repeated group of the case record as a list with the
// buttons "addbutton", "deletebutton" and "editbutton" (see docs/architecture.md,
// "In-page lists"). It keeps no copy of the entries: every handler forms the
// group prefix afresh from the case window's person and works on the record.
class ListPage : public InterviewPage {
    Q_OBJECT
public:
    // An answer field under the list that edits one field of the selected entry.
    struct InPageField {
        QString field;   // the entry's field ("LastName")
        QString control; // the field's control, named "ignore" and the field
    };

protected:
    // groupWord: "Other Names Used"; fields: the in-page fields in the order
    // they are stored (none for a group edited in a detail dialog);
    // existenceField: the field whose key makes an entry present ("lastname",
    // or "Unique" for groups whose entries carry an id).
    ListPage(const QString& groupWord, std::vector<InPageField> fields, const QString& existenceField,
             QWidget* parent = nullptr);

    QString GroupPrefix() const;
    QString EntryKey(int n, const QString& field) const { return PageKit::entryKey(GroupPrefix(), n, field); }
    // True when entry n's existence key is present.
    bool EntryExists(int n) const;
    // The case record of the case window (nullptr before the page is embedded).
    Dictionary* record() const;
    // Marks the case as changed.
    void MarkChanged();
    // Asks the case window to rebuild its page list.
    void RebuildPageList();

    // The selection moved to row (-1: none): Delete and Change/Edit follow it,
    // and the default-button role goes to Change/Edit while a row is selected,
    // to Add otherwise.
    void SelectionButtons(int row);

    // In-page fields.
    bool FieldsEmpty() const;
    // Stores every field's text under entry n, empty texts included, in order.
    void StoreFields(int n);
    // Shows entry n in the fields (a missing key empties its field); leaves
    // the fields as they are when the entry does not exist.
    void ShowEntry(int n);
    void EmptyFields();
    // Removes the keys of the fields of entry n, where present, in order.
    void RemoveEntry(int n);

    // Detail dialogs: points the case window's person at entry n while its
    // dialog is open. A new entry gets its id under "Unique" at once, so it
    // exists even when the dialog stores nothing. Both mark the case changed.
    void BeginNewEntry(int n);
    void BeginEditEntry(int n);
    // Points the case window's person back at the person the entry belongs to.
    void EndEntry();

    const QString groupWord_;
    const std::vector<InPageField> fields_;
    const QString existenceField_;
};
