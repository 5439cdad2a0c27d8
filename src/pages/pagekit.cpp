#include "pages/pagekit.h"

#include "case/clock.h"
#include "case/fixedstrings.h"
#include "window/binding.h"
#include "window/controltable.h"
#include "window/main.h"
#include "window/specialeditfield.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTreeWidget>
#include <algorithm>

namespace PageKit {

// ---- entry mask ----

EntryMask::EntryMask(QLineEdit* field, const QString& mask) : QObject(field), field_(field), source_(mask)
{
    for (int i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            slots_.push_back({mask.at(++i), true});
            continue;
        }
        const bool placeholder = QStringLiteral("#09Aa?L&C").contains(c);
        slots_.push_back({c, !placeholder});
    }
    field->installEventFilter(this);
}

EntryMask* EntryMask::of(const QLineEdit* field)
{
    return field ? field->findChild<EntryMask*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool EntryMask::admits(const Slot& slot, QChar c) const
{
    if (slot.literal)
        return c == slot.ch;
    switch (slot.ch.unicode()) {
    case '#':
    case '0':
    case '9':
        return c.isDigit() && c.unicode() < 128;
    case 'A':
    case 'a':
        return c.isLetterOrNumber();
    case '?':
    case 'L':
        return c.isLetter();
    default:
        return !c.isNull();
    }
}

bool EntryMask::fits(const QString& text) const
{
    if (text.size() > qsizetype(slots_.size()))
        return false;
    for (int i = 0; i < text.size(); ++i) {
        if (!admits(slots_[size_t(i)], text.at(i)))
            return false;
    }
    return true;
}

bool EntryMask::type(const QString& typed)
{
    QString text = field_->text();
    int cursor = field_->cursorPosition();
    if (field_->hasSelectedText()) {
        cursor = field_->selectionStart();
        text.remove(cursor, field_->selectedText().size());
    }
    for (QChar c : typed) {
        QString candidate = text;
        int at = cursor;
        // The separators of the mask are put in before a character that needs them.
        while (at < int(slots_.size()) && slots_[size_t(at)].literal && c != slots_[size_t(at)].ch
               && at == candidate.size()) {
            candidate.insert(at, slots_[size_t(at)].ch);
            ++at;
        }
        candidate.insert(at, c);
        if (!fits(candidate))
            return false;
        text = candidate;
        cursor = at + 1;
    }
    field_->setText(text);
    field_->setCursorPosition(cursor);
    return true;
}

bool EntryMask::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != field_ || event->type() != QEvent::KeyPress || field_->isReadOnly())
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QString typed;
    if (key->matches(QKeySequence::Paste)) {
        typed = QApplication::clipboard()->text().remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    } else {
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false; // moving, deleting and commands are the field's own
        typed = text;
    }
    if (typed.size() == 1 && !key->matches(QKeySequence::Paste)) {
        // A character that fits where it is typed is the field's own typing
        // (its undo history sees it); the separators it needs go in first.
        QString text = field_->text();
        int cursor = field_->cursorPosition();
        if (field_->hasSelectedText()) {
            cursor = field_->selectionStart();
            text.remove(cursor, field_->selectedText().size());
        }
        QString separators;
        if (!field_->hasSelectedText() && cursor == text.size()) {
            for (int at = cursor; at < int(slots_.size()) && slots_[size_t(at)].literal
                                  && slots_[size_t(at)].ch != typed.at(0);
                 ++at)
                separators += slots_[size_t(at)].ch;
        }
        if (fits(QString(text).insert(cursor, separators + typed))) {
            if (!separators.isEmpty())
                field_->insert(separators);
            return false;
        }
        QApplication::beep();
        return true;
    }
    if (!type(typed))
        QApplication::beep();
    return true;
}

// ---- repeated groups ----

QString groupPrefix(const QString& aboutwho, const QString& groupWord)
{
    if (aboutwho.isEmpty())
        return groupWord + QLatin1Char(' ');
    return aboutwho + QLatin1Char('-') + groupWord + QLatin1Char(' ');
}

QString entryKey(const QString& groupPrefix, int n, const QString& field)
{
    return groupPrefix + QString::number(n) + QLatin1Char('-') + field;
}

QString NewEntryId(const Dictionary& info, const QString& groupPrefix)
{
    // Every id the group holds, whatever the numbering of its entries.
    QSet<QString> taken;
    const QString uniqueField = QStringLiteral("-unique");
    for (const QString& key : info.Keys()) {
        if (key.startsWith(groupPrefix, Qt::CaseInsensitive) && key.endsWith(uniqueField, Qt::CaseInsensitive)) {
            const QString entry = key.mid(groupPrefix.size(), key.size() - groupPrefix.size() - uniqueField.size());
            bool number = false;
            entry.toInt(&number);
            if (number)
                taken.insert(info.Value(key).text());
        }
    }
    const QDateTime now = Kestmar::now();
    const QString day = QString::number(now.date().dayOfYear());
    const QString second = QString::number(now.time().second());
    auto make = [&](int random) { return day + QString::number(random) + second; };
    // A random number first, as the ids have always been made; on a clash
    // the next free number after it, so a free id is always found when one exists.
    const int first = int(QRandomGenerator::global()->bounded(100, 1000));
    for (int i = 0; i < 900; ++i) {
        const QString id = make(100 + (first - 100 + i) % 900);
        if (!taken.contains(id))
            return id;
    }
    // Nine hundred ids of this day and second taken: count on past them.
    for (int extra = 1000;; ++extra) {
        const QString id = make(extra);
        if (!taken.contains(id))
            return id;
    }
}

QString personOfEntry(const QString& entryPrefix)
{
    const int dash = entryPrefix.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? QString() : entryPrefix.left(dash);
}

int selectedRow(const QTreeWidget* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return -1;
    return list->indexOfTopLevelItem(selected.first());
}

void setColumns(QTreeWidget* list, const QStringList& headings, const std::vector<int>& percents)
{
    list->setColumnCount(int(headings.size()));
    list->setHeaderLabels(headings);
    list->setHeaderHidden(false);
    list->setRootIsDecorated(false);
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setDragEnabled(false);
    list->setFrameShape(QFrame::StyledPanel);
    QHeaderView* header = list->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(false);
    const int inner = list->viewport()->width() > 0 ? list->width() - 2 * list->frameWidth() : list->width();
    int used = 0;
    for (int i = 0; i < int(headings.size()); ++i) {
        const bool last = i == int(headings.size()) - 1;
        const int width = last ? inner - used : inner * percents.at(size_t(i)) / 100;
        header->setSectionResizeMode(i, QHeaderView::Fixed);
        header->resizeSection(i, width);
        used += width;
    }
}

} // namespace PageKit

// ---- interview page ----

InterviewPage::InterviewPage(QWidget* parent) : ContainerControl(kSize, parent) {}

Main* InterviewPage::caseWindow() const
{
    return Binding::owner(this);
}

QString InterviewPage::aboutwho() const
{
    const Main* owner = caseWindow();
    return owner ? owner->aboutwho : QString();
}

void InterviewPage::setDefaultButton(QPushButton* button)
{
    if (defaultButton_ && defaultButton_ != button)
        defaultButton_->setDefault(false);
    defaultButton_ = button;
    if (button)
        button->setDefault(true); // drawn as the default button
}

void InterviewPage::CreateControls(const PageKit::PageTable& table)
{
    struct Built {
        QWidget* widget;
        int parentTab;
        int tab;
    };
    std::vector<Built> built;
    QFont main(fixedstrings::MainTextFont());
    main.setPixelSize(fixedstrings::MainTextSize());
    QFont small(fixedstrings::SmallTextFont());
    small.setPixelSize(fixedstrings::SmallTextSize());

    for (const PageKit::PageControl& row : table) {
        Control control{row.name, row.kind, row.left, row.top, row.width, row.height,
                        ControlSettings{.caption = row.text, .rows = row.rows, .enabled = row.enabled,
                                        .multiline = row.multiline,
                                        .group = row.parent}};
        QWidget* widget = ControlTables::build(this, control);
        widget->setFont(row.smallFont ? small : main);
        if (!row.mask.isEmpty()) {
            if (auto* field = qobject_cast<QLineEdit*>(widget))
                new PageKit::EntryMask(field, row.mask);
        }
        if (!row.tabStop && widget->focusPolicy() != Qt::NoFocus)
            widget->setFocusPolicy(Qt::ClickFocus);
        int parentTab = row.tab;
        if (!row.parent.isEmpty()) {
            parentTab = -1;
            for (const PageKit::PageControl& box : table) {
                if (box.name == row.parent)
                    parentTab = box.tab;
            }
        }
        built.push_back({widget, parentTab, row.parent.isEmpty() ? -1 : row.tab});
    }

    // Keyboard order: the page's own controls and group boxes by their tab
    // index, and within a group box its controls by theirs; equal indexes
    // keep the creation order.
    std::stable_sort(built.begin(), built.end(), [](const Built& a, const Built& b) {
        if (a.parentTab != b.parentTab)
            return a.parentTab < b.parentTab;
        return a.tab < b.tab;
    });
    QWidget* previous = nullptr;
    for (const Built& b : built) {
        if (b.widget->focusPolicy() & Qt::TabFocus) {
            if (previous)
                QWidget::setTabOrder(previous, b.widget);
            previous = b.widget;
        }
    }
}

void InterviewPage::setShown(std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names) {
        if (QWidget* widget = control(QString::fromLatin1(name)))
            widget->setVisible(shown);
    }
}

void InterviewPage::EndEditing()
{
    auto* field = qobject_cast<SpecialEditField*>(QApplication::focusWidget());
    if (field && isAncestorOf(field))
        field->Event_LostFocus();
}

void InterviewPage::keyPressEvent(QKeyEvent* event)
{
    // Return in a field goes on to the page: it clicks the default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_
        && defaultButton_->isEnabled() && defaultButton_->isVisible()) {
        defaultButton_->click();
        event->accept();
        return;
    }
    ContainerControl::keyPressEvent(event);
}

// ---- list page ----

ListPage::ListPage(const QString& groupWord, std::vector<InPageField> fields, const QString& existenceField,
                   QWidget* parent)
    : InterviewPage(parent), groupWord_(groupWord), fields_(std::move(fields)), existenceField_(existenceField)
{
}

QString ListPage::GroupPrefix() const
{
    return PageKit::groupPrefix(aboutwho(), groupWord_);
}

Dictionary* ListPage::record() const
{
    Main* window = caseWindow();
    return window ? &window->immigrationinfo : nullptr;
}

bool ListPage::EntryExists(int n) const
{
    const Dictionary* info = record();
    return info && info->HasKey(EntryKey(n, existenceField_));
}

void ListPage::MarkChanged()
{
    if (Main* window = caseWindow())
        window->TextHasChanged = true;
}

void ListPage::RebuildPageList()
{
    if (Main* window = caseWindow())
        window->ContainerListInit();
}

void ListPage::SelectionButtons(int row)
{
    auto* add = control<QPushButton>(QStringLiteral("addbutton"));
    auto* remove = control<QPushButton>(QStringLiteral("deletebutton"));
    auto* edit = control<QPushButton>(QStringLiteral("editbutton"));
    const bool selected = row >= 0;
    if (remove)
        remove->setEnabled(selected);
    if (edit)
        edit->setEnabled(selected);
    setDefaultButton(selected ? edit : add);
}

bool ListPage::FieldsEmpty() const
{
    for (const InPageField& f : fields_) {
        if (auto* field = control<QLineEdit>(f.control); field && !field->text().isEmpty())
            return false;
    }
    return true;
}

void ListPage::StoreFields(int n)
{
    Dictionary* info = record();
    if (!info)
        return;
    for (const InPageField& f : fields_) {
        auto* field = control<QLineEdit>(f.control);
        info->SetValue(EntryKey(n, f.field), field ? field->text() : QString());
    }
}

void ListPage::ShowEntry(int n)
{
    const Dictionary* info = record();
    if (!info || !EntryExists(n))
        return;
    for (const InPageField& f : fields_) {
        const QString key = EntryKey(n, f.field);
        if (auto* field = control<QLineEdit>(f.control))
            field->setText(info->HasKey(key) ? info->Value(key).text() : QString());
    }
}

void ListPage::EmptyFields()
{
    for (const InPageField& f : fields_) {
        if (auto* field = control<QLineEdit>(f.control))
            field->clear();
    }
}

void ListPage::RemoveEntry(int n)
{
    Dictionary* info = record();
    if (!info)
        return;
    for (const InPageField& f : fields_) {
        const QString key = EntryKey(n, f.field);
        if (info->HasKey(key))
            info->Remove(key);
    }
}

void ListPage::BeginNewEntry(int n)
{
    Main* window = caseWindow();
    if (!window)
        return;
    window->TextHasChanged = true;
    const QString group = GroupPrefix();
    window->aboutwho = group + QString::number(n);
    window->immigrationinfo.SetValue(window->aboutwho + QStringLiteral("-Unique"),
                                     PageKit::NewEntryId(window->immigrationinfo, group));
}

void ListPage::BeginEditEntry(int n)
{
    Main* window = caseWindow();
    if (!window)
        return;
    window->TextHasChanged = true;
    window->aboutwho = GroupPrefix() + QString::number(n);
}

void ListPage::EndEntry()
{
    if (Main* window = caseWindow())
        window->aboutwho = PageKit::personOfEntry(window->aboutwho);
}
