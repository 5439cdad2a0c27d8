#include "forms/mydynapdfmbs.h"

#include "resources/decrypt.h"
#include "resources/resources.h"

#include <QtDebug>

namespace {

MyDynapdfMBS::FeedbackHandler& feedbackHandler()
{
    static MyDynapdfMBS::FeedbackHandler handler;
    return handler;
}

} // namespace

MyDynapdfMBS::FeedbackHandler MyDynapdfMBS::setFeedbackHandler(FeedbackHandler handler)
{
    FeedbackHandler previous = std::move(feedbackHandler());
    feedbackHandler() = std::move(handler);
    return previous;
}

QString MyDynapdfMBS::ErrorReport(const QString& message, int errorType)
{
    static const struct {
        int bit;
        const char* prefix;
    } kinds[] = {
        {0x02000000, "Warning: "},
        {0x04000000, "Syntax error!: "},
        {0x08000000, "Value error: "},
        {0x10000000, "TrueType font error!: "},
        {0x40000000, "File error: "},
        {0x20000000, "Fatal error: "},
    };
    for (const auto& kind : kinds)
        if (errorType & kind.bit)
            return QLatin1String(kind.prefix) + message;
    return message;
}

int MyDynapdfMBS::Event_Error(int, const QString& message, int errorType)
{
    const QString report = ErrorReport(message, errorType);
    if (feedbackHandler())
        feedbackHandler()(report);
    else
        qWarning().noquote() << report;
    return 0;
}

int MyDynapdfMBS::Event_PageBreak(double, double, bool)
{
    EndPage();
    LastPage += 1;
    if (AddCoverLetter) {
        OpenImportBuffer(Kestmar::Decrypt(Resources::KIHeader()), 0, QString());
        LastPage = ImportPDFFile(LastPage, 1.0, 1.0);
        EditPage(LastPage);
    } else {
        Append();
    }
    SetPageFormat(19);
    SetPageCoords(1);
    return 0;
}

int MyDynapdfMBS::Event_EnumHostFont(const QString& family, const QString&, int)
{
    if (!LookOutFont.isEmpty() && LookOutFont.compare(family, Qt::CaseInsensitive) == 0)
        LookOutFont.clear();
    return 0;
}
