#pragma once
// An interview page (or a toolbar page): a fixed-size widget whose controls
// stand at absolute positions, declared as a control table. The case window
// makes it, embeds it (which opens its controls and then the page) and
// closes it again.
#include "window/controltable.h"

#include <QWidget>

class ContainerControl : public QWidget {
    Q_OBJECT
public:
    // size: the page's designed size.
    explicit ContainerControl(const QSize& size, QWidget* parent = nullptr);

    // The page's class text ("Intro", "BI94Info"); set by the page table.
    QString pageClass() const { return pageClass_; }
    void setPageClass(const QString& name) { pageClass_ = name; }

    // Puts the page into the window at left, top in its designed size, opens
    // its answer and caption controls (they load from the case window), then
    // runs the page's own Event_Open, which normally shows the page.
    void EmbedWithin(QWidget* window, int left, int top);
    // Removes the page and its controls from the window (deleted later).
    void Close();

protected:
    // Builds the page's controls from its table.
    void buildControls(const ControlTable& table) { ControlTables::build(this, table); }
    // The page's own opening, after its controls opened. Shows the page.
    virtual void Event_Open() { setVisible(true); }

private:
    QString pageClass_;
};

// The page shown for a page class that is not built yet: an empty page with
// the page's title.
class PlaceholderPage : public ContainerControl {
    Q_OBJECT
public:
    PlaceholderPage(const QString& title, const QSize& size);
};
