#pragma once
// The program's PDF document object: one per output run (the forms document,
// or a stand-alone advice or list document). It keeps where flowed text is
// being written and answers the document's events:
// - errors and warnings go, prefixed by their kind, to the feedback window;
// - a full text rectangle continues on a fresh letterhead page while
//   AddCoverLetter is set, on a blank page appended at the end otherwise;
// - the installed-font enumeration empties LookOutFont when it meets that family.
#include "forms/pdfdocument.h"

#include <QString>
#include <functional>

class MyDynapdfMBS : public PdfDocument {
public:
    // True: a page break continues flowed text on a new copy of the letterhead.
    bool AddCoverLetter = false;
    // Number of the page on which flowed text is being written.
    int LastPage = 1;
    // Family sought by Kestmar::FontAvailable; emptied when it is installed.
    QString LookOutFont;

    int Event_Error(int number, const QString& message, int errorType) override;
    int Event_PageBreak(double lastX, double lastY, bool pageBreak) override;
    int Event_EnumHostFont(const QString& family, const QString& postScriptName, int style) override;

    // The report text of an error: its kind's prefix followed by the message.
    static QString ErrorReport(const QString& message, int errorType);

    // Where error reports go: the application sets the feedback window,
    // tests set their own; returns the handler replaced. Without one the
    // report goes to the log.
    using FeedbackHandler = std::function<void(const QString& report)>;
    static FeedbackHandler setFeedbackHandler(FeedbackHandler handler);
};
