#include "window/containercontrol.h"

#include "window/main.h"

#include <QLabel>

ContainerControl::ContainerControl(const QSize& size, QWidget* parent) : QWidget(parent)
{
    setFixedSize(size);
}

void ContainerControl::EmbedWithin(QWidget* window, int left, int top)
{
    QWidget* area = window;
    if (auto* main = qobject_cast<Main*>(window))
        area = main->centralWidget();
    setParent(area);
    move(left, top);
    ControlTables::open(this);
    Event_Open();
}

void ContainerControl::Close()
{
    hide();
    setParent(nullptr);
    deleteLater();
}

PlaceholderPage::PlaceholderPage(const QString& title, const QSize& size) : ContainerControl(size)
{
    buildControls({
        {"PageTitle", "StaticText", 0, 24, size.width(), 24, {.caption = title, .bold = true, .textSize = 14}},
    });
}
