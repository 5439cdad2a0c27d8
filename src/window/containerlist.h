#pragma once
// The page list of the case window: a tree of rows with four text cells each
// (cell 0 shown; the others hidden), folder rows whose child rows exist only
// while the folder is open, and a picture per row. Rows are counted from the
// top as shown (a folder's child rows follow it), as the case window's
// handlers count them.
#include <QTreeWidget>
#include <functional>

class ContainerList : public QTreeWidget {
    Q_OBJECT
public:
    explicit ContainerList(QWidget* parent = nullptr);

    int ListCount() const;
    QTreeWidgetItem* row(int index) const;
    int indexOf(const QTreeWidgetItem* item) const;
    int ListIndex() const;
    // Selects the row (-1: none) without raising the page switch.
    void selectQuietly(int index);

    // Paints a row's background; the list then draws no background or highlight of its own.
    std::function<bool(QPainter& g, int row, int column, const QSize& size)> cellBackgroundPaint;

signals:
    void mouseEntered();
    void mouseExited();
    void lostFocus();
    void keyDown(const QString& key);
    void disclosureClicked(int row);
    void rowDoubleClicked();

protected:
    // A row once chosen stays chosen: clicks on empty space or with a
    // modifier never leave the list without a selected row.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QList<QTreeWidgetItem*> rows() const;
};
