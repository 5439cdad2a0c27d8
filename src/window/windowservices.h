#pragma once
// What the case window calls in other parts of the program that are not all
// in place yet: each is a replaceable function with a small stand-in. Tests
// replace them too (the save dialog, above all, so no test waits on a dialog).
#include "case/dictionary.h"
#include "rules/analysis/casetype.h"

#include <QString>
#include <QStringList>
#include <functional>

class Main;
class QWidget;

namespace WindowServices {

// The page list's rows for a case: four texts (top row names; their page row
// ids; per top row, ";"-separated, its child names; its child ids): the
// page-list rules.
extern std::function<QStringList(const Dictionary& info)> containerListItems;

// Marks every row of the window's page list with a tick or a cross (see
// Main::setRowPicture); with toggleDecides and the Verify button released it
// removes the marks instead: the answer verification.
extern std::function<bool(Main& window, bool toggleDecides, bool expandAll)> verifyAll;

// The case analysis; the window reads "AllGood" (1: the case can go on to the forms).
// By default Kestmar::CaseType over the window's record with analysisServices.
extern std::function<Dictionary(Main& window)> CaseType;

// What the case analysis needs of a window: the verification pass over its
// page list (through verifyAll above) and its Verify toggle.
Kestmar::AnalysisServices analysisServices(Main& window);

// Opens the help book at an anchor.
extern std::function<void(const QString& page, const QString& anchor, bool byAnchor)> OpenAppleHelp;

// Opens the feedback window with a text (the case file's name, a carriage
// return and the file's bytes), or an empty feedback window.
extern std::function<void(const QString& text)> openFeedback;

// The save-file dialog: returns the chosen absolute path, or the empty text
// when the user cancels.
extern std::function<QString(QWidget* parent, const QString& filter, const QString& proposedName)> saveFileDialog;

// Opens a case file as if the user had opened it (the application's open-document handling).
extern std::function<void(const QString& path)> openDocument;

// Puts a file at the top of the recent-files menu.
extern std::function<void(const QString& path)> addtorecent;

// Restores every stand-in and default.
void reset();

} // namespace WindowServices
