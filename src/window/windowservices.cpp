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

// The case analysis of the window's case, its texts under their result keys.
Dictionary analysed(Main& window)
{
    const Kestmar::CaseAnalysis r =
        Kestmar::CaseType(window.immigrationinfo, WindowServices::analysisServices(window));
    Dictionary result;
    result.SetValue(QStringLiteral("AllGood"), QString::number(r.AllGood));
    result.SetValue(QStringLiteral("ShortAdvice"), r.ShortAdvice);
    result.SetValue(QStringLiteral("LongAdvice"), r.LongAdvice);
    result.SetValue(QStringLiteral("PrefRelAdvice"), r.PrefRelAdvice);
    if (r.I485Advice)
        result.SetValue(QStringLiteral("I485Advice"), *r.I485Advice);
    if (r.DS230Advice)
        result.SetValue(QStringLiteral("DS230Advice"), *r.DS230Advice);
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

Kestmar::AnalysisServices analysisServices(Main& window)
{
    Kestmar::AnalysisServices services = Kestmar::defaultAnalysisServices(window.immigrationinfo);
    services.verifyAll = [&window](bool honourToggle, bool expandAll) {
        return WindowServices::verifyAll(window, honourToggle, expandAll);
    };
    services.setVerifyPushed = [&window](bool pushed) { window.setVerifyPushed(pushed); };
    return services;
}

void reset()
{
    containerListItems = Kestmar::containerListItems;
    verifyAll = verifyPageList;
    CaseType = analysed;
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
