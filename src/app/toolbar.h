#pragma once
// The case window's toolbar: Edit, Verify (a toggle), Advice, Forms, Help,
// a flexible space, a separator and Family. Choosing an item emits Action with
// it; the toggle flips its state before that.
#include <QToolBar>

class QAction;

class KIToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit KIToolbar(QWidget* parent = nullptr);

    QAction* Edit = nullptr;
    QAction* Verify = nullptr; // checkable: checked means the page list shows marks
    QAction* Advice = nullptr;
    QAction* Forms = nullptr;
    QAction* Help = nullptr;
    QAction* ToolItem1 = nullptr; // flexible space
    QAction* ToolItem2 = nullptr; // separator
    QAction* Family = nullptr;

    // The eight items in their order.
    QList<QAction*> itemsInOrder() const;

signals:
    void Action(QAction* item);
};
