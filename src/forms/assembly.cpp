#include "forms/assembly.h"

#include "app/filetypes.h"
#include "forms/formtag.h"
#include "forms/formwriters.h"
#include "forms/mydynapdfmbs.h"
#include "forms/pdffields.h"
#include "rules/advicepdf.h"

#include <QHash>

namespace Forms {

namespace {

struct WriterEntry {
    FormWriter writer;
    bool wholeTagOnly = false; // "DS2029" and "I9" are recognised only as the whole tag
};

QHash<QString, WriterEntry>& table()
{
    static QHash<QString, WriterEntry> writers = [] {
        QHash<QString, WriterEntry> made;
        for (const auto& [code, writer] : defaultFormWriters())
            made.insert(code.toUpper(), {writer, isBareFormCode(code)});
        return made;
    }();
    return writers;
}

const QLatin1String kInstructions("Instructions");

} // namespace

FormWriter setFormWriter(const QString& code, FormWriter writer)
{
    const QString key = code.toUpper();
    FormWriter previous = table().value(key).writer;
    if (writer)
        table().insert(key, {std::move(writer), isBareFormCode(code)});
    else
        table().remove(key);
    return previous;
}

void resetFormWriters()
{
    table().clear();
    for (const auto& [code, writer] : defaultFormWriters())
        table().insert(code.toUpper(), {writer, isBareFormCode(code)});
}

QString WriterCode(const QString& tag)
{
    if (tag.endsWith(kInstructions, Qt::CaseInsensitive))
        return kInstructions;
    if (tag.compare(QLatin1String("Advice"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Advice");
    const QString code = TagField(tag, 1).toUpper();
    const auto found = table().constFind(code);
    if (found == table().constEnd())
        return QString();
    if (found->wholeTagOnly && tag.compare(code, Qt::CaseInsensitive) != 0)
        return QString();
    return code;
}

WalkResult WriteDocuments(MyDynapdfMBS& document, int page, const QList<ListRow>& rows,
                          const QString& font, const QString& adviceText, const FormContext& context)
{
    WalkResult result;
    result.nextPage = page;
    for (const ListRow& row : rows) {
        if (!row.ticked)
            continue;
        const QString code = WriterCode(row.tag);
        if (code.isEmpty())
            continue;
        int next = 0;
        if (code == kInstructions)
            next = PrepareInstructions(document, result.nextPage, row.tag.left(row.tag.size() - kInstructions.size()));
        else if (code == QLatin1String("Advice"))
            next = Kestmar::PrepareAdvice(document, result.nextPage, adviceText);
        else
            next = table().value(code).writer(document, result.nextPage, font, row.tag, context);
        if (next <= 0) {
            // Whatever the failed writer left, the next document starts on a
            // page of its own after it.
            result.failed.append(row.title.isEmpty() ? row.tag : row.title);
            next = document.GetPageCount() + 1;
        }
        result.nextPage = next;
    }
    return result;
}

QString ChooseFormFont(MyDynapdfMBS& document)
{
    for (const char* family : {"Courier", "Lucida Console", "Courier New"})
        if (Kestmar::FontAvailable(document, QLatin1String(family)))
            return QLatin1String(family);
    document.SetUseStdFonts(true);
    return QStringLiteral("Courier");
}

AssemblyResult AssembleDocuments(const QList<ListRow>& rows, const QString& adviceText,
                                 const FormContext& context, const QString& outputFile)
{
    AssemblyResult result;
    MyDynapdfMBS document;
    bool failed = !document.CreateNewPDF();
    document.SetUseStdFonts(false);
    document.SetUseSystemFonts(true);
    const QString font = ChooseFormFont(document);
    for (int key = 0; key <= 6; ++key)
        failed |= !document.SetDocInfo(key, QStringLiteral("Kestmar Dovavezurov"));
    failed |= !document.SetViewerPreferences(32, 0);
    document.SetPageFormat(19);
    document.SetPageCoords(1);

    const WalkResult walk = WriteDocuments(document, 1, rows, font, adviceText, context);
    result.failedDocuments = walk.failed;
    failed |= !walk.failed.isEmpty();
    failed |= !document.FlattenForm();
    failed |= !document.HaveOpenDoc();
    result.pageCount = document.GetPageCount();

    // Only a whole document is written: the user's file is never left half made.
    if (!failed && !outputFile.isEmpty() && document.OpenOutputFile(outputFile) && document.CloseFile())
        result.written = true;
    result.failed = !result.written;
    return result;
}

QString ProposedDocumentsName(const Dictionary& info)
{
    QString name = QStringLiteral("Dovavezurov PDF Documents");
    if (info.HasKey(QStringLiteral("firstname"))) {
        name += QStringLiteral(" for ") + info.Value(QStringLiteral("firstname")).text();
        if (info.HasKey(QStringLiteral("lastname")))
            name += QLatin1Char(' ') + info.Value(QStringLiteral("lastname")).text();
    }
    return name + FileTypes::PDF().extensions;
}

} // namespace Forms
