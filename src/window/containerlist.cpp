#include "window/containerlist.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

ContainerList::ContainerList(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(4);
    for (int column = 1; column < 4; ++column)
        setColumnHidden(column, true);
    setHeaderHidden(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemsExpandable(false); // folders open and close through the case window's handlers
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    setFocusPolicy(Qt::ClickFocus);
    setAllColumnsShowFocus(true);
    // The background painter draws the selection; the list's own highlight stays invisible.
    QPalette pal = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Highlight, Qt::transparent);
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    setPalette(pal);
}

QList<QTreeWidgetItem*> ContainerList::rows() const
{
    QList<QTreeWidgetItem*> list;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        list << top;
        for (int c = 0; c < top->childCount(); ++c)
            list << top->child(c);
    }
    return list;
}

int ContainerList::ListCount() const
{
    int count = topLevelItemCount();
    for (int i = 0; i < topLevelItemCount(); ++i)
        count += topLevelItem(i)->childCount();
    return count;
}

QTreeWidgetItem* ContainerList::row(int index) const
{
    return index < 0 ? nullptr : rows().value(index, nullptr);
}

int ContainerList::indexOf(const QTreeWidgetItem* item) const
{
    return item ? int(rows().indexOf(const_cast<QTreeWidgetItem*>(item))) : -1;
}

int ContainerList::ListIndex() const
{
    const QList<QTreeWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? -1 : indexOf(chosen.first());
}

void ContainerList::selectQuietly(int index)
{
    const QSignalBlocker quiet(this);
    QTreeWidgetItem* item = row(index);
    if (item) {
        setCurrentItem(item);
        item->setSelected(true);
        scrollToItem(item);
    } else {
        clearSelection();
        setCurrentItem(nullptr);
    }
    viewport()->update();
}

QItemSelectionModel::SelectionFlags ContainerList::selectionCommand(const QModelIndex& index, const QEvent*) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

void ContainerList::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (cellBackgroundPaint) {
        const int r = indexOf(itemFromIndex(index));
        painter->save();
        painter->translate(option.rect.topLeft());
        cellBackgroundPaint(*painter, r, index.column(), option.rect.size());
        painter->restore();
    }
    QTreeWidget::drawRow(painter, option, index);
}

void ContainerList::enterEvent(QEnterEvent* event)
{
    QTreeWidget::enterEvent(event);
    emit mouseEntered();
}

void ContainerList::leaveEvent(QEvent* event)
{
    QTreeWidget::leaveEvent(event);
    emit mouseExited();
}

void ContainerList::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    emit lostFocus();
}

void ContainerList::keyPressEvent(QKeyEvent* event)
{
    // Left and right step through the pages (the window's key handling); the
    // list neither collapses nor expands on them.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        emit keyDown(QString(QChar(event->key() == Qt::Key_Left ? 28 : 29)));
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ContainerList::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (item && item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator
        && event->position().x() < visualItemRect(item).left()) {
        emit disclosureClicked(indexOf(item));
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void ContainerList::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (itemAt(event->position().toPoint()))
        emit rowDoubleClicked();
}
