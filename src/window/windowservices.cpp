#include "window/windowservices.h"

#include "app/app.h"
#include "app/helprunner.h"
#include "app/recentfiles.h"
#include "online/feedback.h"
#include "rules/pagelist/pagelist.h"
#include "rules/verification/verification.h"
#include "window/containerlist.h"
#include "window/main.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace {

// The verification's marking pass; folders open through the window, which
// inserts their child rows.
bool verifyPageList(Main& window, bool toggleDecides, bool expandAll)
{
    const Kestmar::OpenFolder open = [&window](QTreeWidgetItem* folder) {
        window.setExpanded(window.containerlist->indexOf(folder), true);
    };
    return Kestmar::verifyAll(window.containerlist, window.immigrationinfo, window.verifyPushed(), toggleDecides,
                              expandAll, open);
}

// Stand-in until the case analysis is in place: the case is not ready for forms.
Dictionary notAnalysed(Main&)
{
    Dictionary result;
    result.SetValue(QStringLiteral("AllGood"), QStringLiteral("0"));
    return result;
}

QString askForSaveFile(QWidget* parent, const QString& filter, const QString& proposedName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QStringLiteral("7zi"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void openWithApp(const QString& path)
{
    if (App* app = App::instance())
        app->OpenDocument(path);
}

} // namespace

namespace WindowServices {

std::function<QStringList(const Dictionary&)> containerListItems;
std::function<bool(Main&, bool, bool)> verifyAll;
std::function<Dictionary(Main&)> CaseType;
std::function<void(const QString&, const QString&, bool)> OpenAppleHelp;
std::function<void(const QString&)> openFeedback;
std::function<QString(QWidget*, const QString&, const QString&)> saveFileDialog;
std::function<void(const QString&)> openDocument;
std::function<void(const QString&)> addtorecent;

void reset()
{
    containerListItems = Kestmar::containerListItems;
    verifyAll = verifyPageList;
    CaseType = notAnalysed;
    OpenAppleHelp = HelpRunner::OpenAppleHelp;
    openFeedback = [](const QString& text) { new Feedback(text); };
    saveFileDialog = askForSaveFile;
    openDocument = openWithApp;
    addtorecent = Kestmar::addtorecent;
}

namespace {
const bool initialised = (reset(), true);
}

} // namespace WindowServices
