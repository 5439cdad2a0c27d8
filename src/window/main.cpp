#include "window/main.h"

#include "app/app.h"
#include "app/filetypes.h"
#include "app/msgbox.h"
#include "app/toolbar.h"
#include "case/casefile.h"
#include "case/clock.h"
#include "case/fixedstrings.h"
#include "resources/resources.h"
#include "window/containerlist.h"
#include "window/pagetable.h"
#include "window/specialeditfield.h"
#include "window/windowservices.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

const QString kTheState = QStringLiteral("TheState");

// An arrow canvas: shows its picture and reports a mouse press.
class NavCanvas : public QLabel {
public:
    NavCanvas(QWidget* parent, std::function<bool(int, int)> onMouseDown)
        : QLabel(parent), onMouseDown_(std::move(onMouseDown))
    {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        onMouseDown_(at.x(), at.y());
    }

private:
    std::function<bool(int, int)> onMouseDown_;
};

// The arrow picture, drawn when the Resources folder lacks it.
QPixmap arrowPicture(const QImage& image, bool forward, bool enabled)
{
    if (!image.isNull())
        return QPixmap::fromImage(image);
    QPixmap pixmap(27, 23);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(enabled ? QColor(5, 76, 248) : QColor(190, 190, 190));
    QPainterPath path;
    if (forward) {
        path.moveTo(8, 4);
        path.lineTo(21, 11.5);
        path.lineTo(8, 19);
    } else {
        path.moveTo(19, 4);
        path.lineTo(6, 11.5);
        path.lineTo(19, 19);
    }
    path.closeSubpath();
    p.drawPath(path);
    return pixmap;
}

QFrame* blueRectangle(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::NoFrame);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(5, 76, 248));
    frame->setPalette(pal);
    frame->setGeometry(left, top, width, height);
    return frame;
}

bool sameText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

Main::Main(std::optional<Dictionary> record, const QString& file, QWidget* parent) : QMainWindow(parent)
{
    // Settings of the window.
    setAttribute(Qt::WA_DeleteOnClose);
    KIMenuBar::instance().install(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Untitled"));

    // The case.
    TextHasChanged = false;
    if (record) {
        immigrationinfo = std::move(*record);
        immigrationinfo.SetValue(QStringLiteral("DocType"), QStringLiteral("US Dovavezurov"));
    } else {
        immigrationinfo.SetValue(QStringLiteral("shortversion"), App::ShortVersion());
        immigrationinfo.SetValue(QStringLiteral("DocType"), QStringLiteral("US Dovavezurov"));
        immigrationinfo.SetValue(QStringLiteral("datecreated"), Kestmar::now());
        immigrationinfo.SetValue(QStringLiteral("CreationType"), QStringLiteral("Scratch"));
    }
    if (!file.isEmpty()) {
        Document = QFileInfo(file).absoluteFilePath();
        setWindowTitle(titleForFile(Document));
    }

    CreateControls();
    AddMenuHandlers();
    containerlist_Open();
    show();
}

Main::~Main() = default;

QString Main::titleForFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const QString ext = FileTypes::KestmarDovavezurovFile().extensions;
    if (name.endsWith(ext, Qt::CaseInsensitive))
        return name.left(name.size() - ext.size());
    return name;
}

void Main::CreateControls()
{
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFixedSize(799, 650);
    content->setAutoFillBackground(true);
    QPalette pal = content->palette();
    pal.setColor(QPalette::Window, QColor(0xED, 0xED, 0xED));
    content->setPalette(pal);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    toolbar_ = new KIToolbar(this);
    addToolBar(Qt::TopToolBarArea, toolbar_);
    connect(toolbar_, &KIToolbar::Action, this, &Main::KIToolbar_Action);

    gonext = new NavCanvas(content, [this](int x, int y) { return gonext_MouseDown(x, y); });
    gonext->setObjectName(QStringLiteral("gonext"));
    gonext->setPixmap(arrowPicture(Resources::NavForwardButton(), true, true));
    gonext->setGeometry(739, 610, 27, 23);

    goprev = new NavCanvas(content, [this](int x, int y) { return goprev_MouseDown(x, y); });
    goprev->setObjectName(QStringLiteral("goprev"));
    goprev->setPixmap(arrowPicture(Resources::NavBackButton(), false, true));
    goprev->setGeometry(712, 610, 27, 23);

    containerlist = new ContainerList(content);
    containerlist->setObjectName(QStringLiteral("containerlist"));
    QFont listFont(fixedstrings::MainTextFont());
    listFont.setPixelSize(fixedstrings::MainTextSize());
    containerlist->setFont(listFont);
    containerlist->setGeometry(20, 123, 255, 475);
    containerlist->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& size) {
        return containerlist_CellBackgroundPaint(g, row, column, size);
    };
    // A row chosen by the user switches the page once the click or key is done with.
    connect(containerlist, &QTreeWidget::itemSelectionChanged, this, &Main::containerlist_Change,
            Qt::QueuedConnection);
    connect(containerlist, &ContainerList::disclosureClicked, this,
            [this](int row) { setExpanded(row, !Expanded(row)); });
    connect(containerlist, &ContainerList::rowDoubleClicked, this, &Main::containerlist_DoubleClick);
    connect(containerlist, &ContainerList::mouseEntered, this, &Main::containerlist_MouseEnter);
    connect(containerlist, &ContainerList::mouseExited, this, &Main::containerlist_MouseExit);
    connect(containerlist, &ContainerList::lostFocus, this, &Main::containerlist_LostFocus);
    connect(containerlist, &ContainerList::keyDown, this, [this](const QString& key) { Event_KeyDown(key); });

    KILogo = new QLabel(content);
    KILogo->setObjectName(QStringLiteral("KILogo"));
    KILogo->setFocusPolicy(Qt::NoFocus);
    KILogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KILogo->setPixmap(QPixmap::fromImage(Resources::KIHeadline2()));
    KILogo->setGeometry(0, 0, 800, 118);

    Rectangle1 = blueRectangle(content, "Rectangle1", 794, 70, 5, 580);
    Rectangle2 = blueRectangle(content, "Rectangle2", 0, 645, 799, 5);
    Rectangle3 = blueRectangle(content, "Rectangle3", 0, 70, 5, 580);
}

// ---------------------------------------------------------------- page list

QStringList Main::containerListItems() const
{
    QStringList items = WindowServices::containerListItems(immigrationinfo);
    while (items.size() < 4)
        items << QString();
    return items;
}

int Main::ListIndex() const
{
    return containerlist->ListIndex();
}

int Main::ListCount() const
{
    return containerlist->ListCount();
}

void Main::setListIndex(int row)
{
    containerlist->selectQuietly(row);
    containerlist_Change();
}

QString Main::Cell(int row, int column) const
{
    const QTreeWidgetItem* item = containerlist->row(row);
    return item ? item->text(column) : QString();
}

bool Main::Expanded(int row) const
{
    const QTreeWidgetItem* item = containerlist->row(row);
    return item && item->isExpanded();
}

void Main::setExpanded(int row, bool expanded)
{
    QTreeWidgetItem* item = containerlist->row(row);
    if (!item || item->parent() || item->text(2).isEmpty())
        return; // only folders open and close
    if (expanded) {
        if (item->isExpanded())
            return;
        item->setExpanded(true);
        containerlist_ExpandRow(row);
        return;
    }
    if (!item->isExpanded())
        return;
    const int before = ListIndex();
    containerlist_CollapseRow(row);
    if (ListIndex() != before)
        item = containerlist->row(ListIndex()); // the folder, now selected (the list may be rebuilt)
    if (!item || !item->isExpanded())
        return;
    qDeleteAll(item->takeChildren());
    item->setExpanded(false);
}

QIcon Main::RowPicture(int row) const
{
    const QTreeWidgetItem* item = containerlist->row(row);
    return item ? item->icon(0) : QIcon();
}

void Main::setRowPicture(int row, const QIcon& picture)
{
    if (QTreeWidgetItem* item = containerlist->row(row))
        item->setIcon(0, picture);
}

bool Main::verifyPushed() const
{
    return toolbar_ && toolbar_->Verify->isChecked();
}

void Main::setVerifyPushed(bool pushed)
{
    toolbar_->Verify->setChecked(pushed);
}

void Main::expandAll()
{
    for (int row = 0; row < ListCount(); ++row)
        setExpanded(row, true);
}

void Main::collapseRowsWithId(const QString& id)
{
    for (int row = 0; row < ListCount(); ++row) {
        if (sameText(Cell(row, 1), id))
            setExpanded(row, false);
    }
}

void Main::selectRowsWithId(const QString& id, bool runSwitch)
{
    int found = -1;
    for (int row = 0; row < ListCount(); ++row) {
        if (sameText(Cell(row, 1), id))
            found = row;
    }
    if (found >= 0 && runSwitch)
        setListIndex(found);
    else
        containerlist->selectQuietly(found);
}

void Main::ContainerListInit()
{
    if (ignorelistchange || MouseOverListBox)
        return;
    ignorelistchange = true;
    // The list is not redrawn row by row; it is drawn once at the end.
    containerlist->setUpdatesEnabled(false);
    struct Restore {
        Main* w;
        ~Restore()
        {
            w->ignorelistchange = false;
            w->containerlist->setUpdatesEnabled(true);
        }
    } restore{this};

    const QString selectedId = ListIndex() >= 0 ? Cell(ListIndex(), 1) : QString();
    QStringList collapsed;
    for (int row = 0; row < ListCount(); ++row) {
        if (!Expanded(row) && !Cell(row, 2).isEmpty())
            collapsed << Cell(row, 1);
    }
    const bool marksShown = ListCount() > 0 && !RowPicture(0).isNull();

    containerlist->selectQuietly(-1);
    containerlist->clear();

    const QStringList items = containerListItems();
    const QStringList names = items[0].isEmpty() ? QStringList() : items[0].split(QLatin1Char(','));
    const QStringList ids = items[1].split(QLatin1Char(','));
    const QStringList childNames = items[2].split(QLatin1Char(';'));
    const QStringList childIds = items[3].split(QLatin1Char(';'));
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QTreeWidgetItem;
        if (!childNames.value(i).isEmpty()) {
            item->setText(2, childNames.value(i));
            item->setText(3, childIds.value(i));
            item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        } else {
            item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
        }
        item->setText(0, names[i]);
        QFont bold = containerlist->font();
        bold.setBold(true);
        item->setFont(0, bold);
        item->setText(1, ids.value(i));
        containerlist->addTopLevelItem(item);
    }
    expandAll();
    for (const QString& id : collapsed)
        collapseRowsWithId(id);
    selectRowsWithId(selectedId, false);
    if (marksShown)
        WindowServices::verifyAll(*this, false, false);
}

QString Main::captureState() const
{
    QString state = ListIndex() >= 0 ? Cell(ListIndex(), 1) : QString();
    for (int row = 0; row < ListCount(); ++row) {
        if (!Expanded(row) && !Cell(row, 2).isEmpty())
            state += QLatin1Char(',') + Cell(row, 1);
    }
    return state;
}

void Main::containerlist_Open()
{
    ContainerListInit();
    expandAll();
    if (immigrationinfo.HasKey(kTheState)) {
        const QStringList fields = immigrationinfo.Value(kTheState).text().split(QLatin1Char(','));
        for (int i = 1; i < fields.size(); ++i)
            collapseRowsWithId(fields[i]);
        selectRowsWithId(fields[0], true);
    } else if (ListCount() > 0) {
        setListIndex(0);
    }
}

void Main::containerlist_ExpandRow(int row)
{
    QTreeWidgetItem* folder = containerlist->row(row);
    if (!folder)
        return;
    const QStringList names = folder->text(2).split(QLatin1Char(','));
    const QStringList ids = folder->text(3).split(QLatin1Char(','));
    for (int i = 0; i < names.size(); ++i) {
        auto* child = new QTreeWidgetItem;
        child->setText(0, names[i]);
        child->setText(1, ids.value(i));
        folder->addChild(child);
    }
    if (verifyPushed())
        WindowServices::verifyAll(*this, false, false);
}

void Main::containerlist_CollapseRow(int row)
{
    const int selected = ListIndex();
    if (selected > row && Cell(row, 3).contains(Cell(selected, 1), Qt::CaseInsensitive))
        setListIndex(row);
}

void Main::containerlist_DoubleClick()
{
    const int selected = ListIndex();
    if (selected >= 0)
        setExpanded(selected, !Expanded(selected));
    if (verifyPushed())
        WindowServices::verifyAll(*this, false, false);
}

bool Main::containerlist_CellBackgroundPaint(QPainter& g, int row, int, const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    if (row % 2 == 0)
        g.fillRect(0, 0, w, h, QColor(237, 243, 254));
    if (row >= 0 && row == ListIndex()) {
        const bool active = containerlist->isActiveWindow() && containerlist->isEnabled();
        const QColor top = active ? QColor(80, 171, 233) : QColor(168, 168, 168);
        const QColor bottom = active ? QColor(0, 117, 215) : QColor(121, 121, 121);
        const QColor edge = active ? QColor(15, 145, 224) : QColor(145, 145, 145);
        for (int y = 0; y <= h; ++y) {
            auto mix = [&](int a, int b) {
                return h > 0 ? int(double(a) * (h - y) / h + double(b) * y / h) : a;
            };
            g.setPen(QColor(mix(top.red(), bottom.red()), mix(top.green(), bottom.green()),
                            mix(top.blue(), bottom.blue())));
            g.drawLine(0, y, w, y);
        }
        g.setPen(edge);
        g.drawLine(0, 0, w, 0);
    }
    return true;
}

void Main::ClearFocus()
{
    QWidget* focus = focusWidget();
    if (!focus)
        return;
    if (focus->hasFocus()) {
        focus->clearFocus(); // an answer field stores its answer on losing the focus
        return;
    }
    // The window is not the active one: its answer field never heard it lost
    // the focus, so it stores its answer now.
    focus->clearFocus();
    if (auto* field = qobject_cast<SpecialEditField*>(focus))
        field->Event_LostFocus();
}

void Main::nextRow()
{
    ClearFocus();
    const int selected = ListIndex();
    if (selected < 0) {
        if (ListCount() > 0)
            setListIndex(0);
        return;
    }
    if (selected + 1 == ListCount())
        return;
    if (!Expanded(selected))
        setExpanded(selected, true);
    setListIndex(ListIndex() + 1);
}

void Main::previousRow()
{
    ClearFocus();
    const int selected = ListIndex();
    if (selected <= 0)
        return;
    if (!Expanded(selected - 1))
        setExpanded(selected - 1, true);
    setListIndex(ListIndex() - 1);
}

bool Main::gonext_MouseDown(int, int)
{
    nextRow();
    return false;
}

bool Main::goprev_MouseDown(int, int)
{
    previousRow();
    return false;
}

bool Main::Event_KeyDown(const QString& key)
{
    if (key.isEmpty() || containerlist->isHidden())
        return false;
    if (key.at(0).unicode() == 29)
        nextRow();
    else if (key.at(0).unicode() == 28)
        previousRow();
    return false;
}

void Main::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        Event_KeyDown(QString(QChar(event->key() == Qt::Key_Left ? 28 : 29)));
    QMainWindow::keyPressEvent(event);
}

// ------------------------------------------------------------- page switch

void Main::setArrows()
{
    const int selected = ListIndex();
    const bool first = selected == 0;
    const bool last = !first && selected == ListCount() - 1;
    goprev->setPixmap(first ? arrowPicture(Resources::NavBackButtonDisabled(), false, false)
                            : arrowPicture(Resources::NavBackButton(), false, true));
    gonext->setPixmap(last ? arrowPicture(Resources::NavForwardButtonDisabled(), true, false)
                           : arrowPicture(Resources::NavForwardButton(), true, true));
    goprev->setProperty("arrowEnabled", !first);
    gonext->setProperty("arrowEnabled", !last);
}

void Main::containerlist_Change()
{
    if (ListIndex() == -1 || ignorelistchange)
        return;
    // An answer still being typed on the page shown is stored for the person
    // it was typed for, before the person changes.
    if (focusWidget() && focusWidget() != containerlist) {
        ClearFocus();
        if (ListIndex() == -1)
            return;
    }
    setExpanded(ListIndex(), true);
    const bool changedBefore = TextHasChanged;
    const QString id = Cell(ListIndex(), 1);

    bool personChanged = false;
    QString classText = id;
    const int underscore = id.indexOf(QLatin1Char('_'));
    if (underscore >= 0) {
        const QString prefix = id.mid(underscore + 1).section(QLatin1Char('_'), 0, 0);
        classText = id.left(underscore);
        if (!sameText(aboutwho, prefix)) {
            aboutwho = prefix;
            personChanged = true;
        }
    } else if (!aboutwho.isEmpty()) {
        aboutwho.clear();
        personChanged = true;
    }

    const QString tableText = PageTable::classText(classText);
    if (!tableText.isEmpty()) {
        if (CCShown) {
            if (CCShown->pageClass() == PageTable::className(tableText) && !personChanged)
                return;
            ClearFocus();
            CCShown->Close();
        }
        ContainerControl* page = PageTable::make(tableText);
        page->setVisible(false);
        page->EmbedWithin(this, 287, 102);
        CCShown = page;
    }
    setArrows();
    MouseOverListBox = false;
    ContainerListInit();
    TextHasChanged = changedBefore;
    containerlist->setFocus();
}

// ----------------------------------------------------------------- toolbar

void Main::showInterview()
{
    if (!containerlist->isHidden())
        return;
    if (CCShown) {
        ClearFocus();
        CCShown->Close();
        CCShown = nullptr;
    }
    containerlist->setVisible(true);
    gonext->setVisible(true);
    goprev->setVisible(true);
    setListIndex(ListIndex());
}

void Main::showToolbarPage(const QString& name)
{
    if (CCShown && CCShown->pageClass() == name)
        return;
    if (CCShown) {
        ClearFocus();
        CCShown->Close();
    }
    containerlist->setVisible(false);
    gonext->setVisible(false);
    goprev->setVisible(false);
    ContainerControl* page = PageTable::makeToolbarPage(name);
    page->EmbedWithin(this, 19, 121);
    CCShown = page;
}

void Main::KIToolbar_Action(QAction* item)
{
    const QString name = item ? item->objectName() : QString();
    if (sameText(name, QStringLiteral("Edit"))) {
        showInterview();
    } else if (sameText(name, QStringLiteral("Verify"))) {
        showInterview();
        WindowServices::verifyAll(*this, true, false);
    } else if (sameText(name, QStringLiteral("Advice"))) {
        showToolbarPage(QStringLiteral("Advice"));
    } else if (sameText(name, QStringLiteral("Forms"))) {
        const Dictionary analysis = WindowServices::CaseType(*this);
        if (analysis.Value(QStringLiteral("AllGood")).toInt() == 0) {
            QApplication::beep();
            showToolbarPage(QStringLiteral("Advice"));
        } else {
            showToolbarPage(QStringLiteral("Forms"));
        }
    } else if (sameText(name, QStringLiteral("Help"))) {
        const QString shown = Kestmar::CCShownString(*this).toLower();
        if (!shown.isEmpty())
            WindowServices::OpenAppleHelp(QString(), QStringLiteral("index_") + shown, true);
    } else if (sameText(name, QStringLiteral("Family"))) {
        showToolbarPage(QStringLiteral("Family"));
    }
}

// ------------------------------------------------- saving, closing, menus

QString Main::proposedName(const QString& openingWords) const
{
    QString name = openingWords;
    if (immigrationinfo.HasKey(QStringLiteral("firstname"))) {
        name += QStringLiteral(" for ") + immigrationinfo.Value(QStringLiteral("firstname")).text();
        if (immigrationinfo.HasKey(QStringLiteral("lastname")))
            name += QLatin1Char(' ') + immigrationinfo.Value(QStringLiteral("lastname")).text();
    }
    // The names come from the user: no path separator or other character a
    // file name cannot hold.
    for (QChar& c : name) {
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = QLatin1Char('-');
    }
    return name;
}

void Main::SaveFile(const QString& defaultname, bool saveas)
{
    ClearFocus();
    QString target = Document;
    bool chosen = false;
    if (Document.isEmpty() || saveas) {
        const FileType& type = FileTypes::KestmarDovavezurovFile();
        const QString path = WindowServices::saveFileDialog(this, type.filter(), defaultname + type.extensions);
        if (path.isEmpty())
            return;
        target = QFileInfo(path).absoluteFilePath();
        chosen = true;
    }
    // The record is written with its page-list state; nothing of the window
    // changes unless the write succeeds, and a failed write leaves the old file whole.
    const QString state = captureState();
    Dictionary written = immigrationinfo;
    written.SetValue(kTheState, state);
    if (Kestmar::writefile(target, written) != 0) {
        Kestmar::MessageInfo failure;
        failure.message = QStringLiteral("There was an error while trying to save the file.");
        failure.icon = Kestmar::MsgIcon::Caution;
        failure.beep = true;
        Kestmar::ShowMessage(failure);
        return;
    }
    immigrationinfo.SetValue(kTheState, state);
    Document = target;
    if (chosen)
        WindowServices::addtorecent(target);
    setWindowTitle(titleForFile(target));
    TextHasChanged = false;
}

bool Main::Event_CancelClose(bool)
{
    ClearFocus();
    if (!containerlist->isHidden())
        containerlist->setFocus();
    for (;;) {
        if (!TextHasChanged)
            return false;
        Kestmar::MessageInfo prompt;
        prompt.message = QStringLiteral("Do you want to save changes to this document before closing?");
        prompt.explanation = QStringLiteral("If you don't save, your changes will be lost. ");
        prompt.icon = Kestmar::MsgIcon::Caution;
        prompt.actionButton = QStringLiteral("Save");
        prompt.alternateButton = QStringLiteral("Don't Save");
        prompt.cancelButton = QStringLiteral("Cancel");
        prompt.beep = true;
        switch (Kestmar::ShowMessage(prompt)) {
        case Kestmar::MsgButton::Action:
            // Saved: the window closes; still changed (cancelled or failed): ask again.
            SaveFile(proposedName(QStringLiteral("Dovavezurov File")), false);
            break;
        case Kestmar::MsgButton::Alternate:
            return false;
        case Kestmar::MsgButton::Cancel:
            return true;
        }
    }
}

void Main::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void Main::AddMenuHandlers()
{
    handlers_.insert(QStringLiteral("fileclose"), [this] { return _FileClose_Action(); });
    handlers_.insert(QStringLiteral("filepagesetup"), [this] { return _FilePageSetup_Action(); });
    handlers_.insert(QStringLiteral("filesave"), [this] { return _FileSave_Action(); });
    handlers_.insert(QStringLiteral("filesaveas"), [this] { return _FileSaveAs_Action(); });
    handlers_.insert(QStringLiteral("filereverttosaved"), [this] { return _FileReverttoSaved_Action(); });
    handlers_.insert(QStringLiteral("helpfeedback"), [this] { return _HelpFeedback_Action(); });
}

MenuHandler Main::menuHandler(const QString& itemName) const
{
    if (sameText(itemName, QStringLiteral("EditUndo"))) {
        // Undo in an answer field is the field's own history; the command
        // then goes no further, so the toolkit's undo does not act as well.
        if (auto* field = qobject_cast<SpecialEditField*>(focusWidget())) {
            QPointer<SpecialEditField> guarded(field);
            return [guarded] {
                if (guarded)
                    guarded->_EditUndo_Action();
                return true;
            };
        }
        return {};
    }
    return handlers_.value(itemName.toLower());
}

void Main::Event_EnableMenuItems()
{
    if (!TextHasChanged)
        return;
    KIMenuBar::instance().item(QStringLiteral("FileSave"))->setEnabled(true);
    if (!Document.isEmpty())
        KIMenuBar::instance().item(QStringLiteral("FileReverttoSaved"))->setEnabled(true);
}

bool Main::_FileClose_Action()
{
    close();
    return false;
}

bool Main::_FilePageSetup_Action()
{
    return false;
}

bool Main::_FileSave_Action()
{
    SaveFile(proposedName(QStringLiteral("Dovavezurov File")), false);
    return false;
}

bool Main::_FileSaveAs_Action()
{
    SaveFile(proposedName(QStringLiteral("Copy of Dovavezurov File")), true);
    return false;
}

bool Main::_FileReverttoSaved_Action()
{
    if (Document.isEmpty())
        return false;
    Kestmar::MessageInfo prompt;
    prompt.message = QStringLiteral("Do you want to revert to the last version saved?");
    prompt.explanation = QStringLiteral("Any unsaved changes will be lost. ");
    prompt.icon = Kestmar::MsgIcon::Caution;
    prompt.actionButton = QStringLiteral("Revert");
    prompt.cancelButton = QStringLiteral("Cancel");
    prompt.beep = true;
    if (Kestmar::ShowMessage(prompt) == Kestmar::MsgButton::Action) {
        const QString file = Document;
        TextHasChanged = false;
        close();
        WindowServices::openDocument(file);
    }
    return false;
}

bool Main::_HelpFeedback_Action()
{
    if (!Document.isEmpty()) {
        const QFileInfo info(Document);
        QFile file(Document);
        if (info.exists() && info.isReadable() && file.open(QIODevice::ReadOnly)) {
            QByteArray text = titleForFile(Document).toUtf8();
            text.append('\r');
            text.append(file.readAll());
            WindowServices::openFeedback(QString::fromUtf8(text));
        }
    }
    return false;
}
