#include "rules/advicepdf.h"

#include "app/filetypes.h"
#include "app/msgbox.h"
#include "case/kestmar.h"
#include "forms/mydynapdfmbs.h"
#include "resources/decrypt.h"
#include "resources/resources.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

namespace Kestmar {

QPointer<QProcess> MyShell;

QString& PrintCommand()
{
    static QString command = QStringLiteral("lpr");
    return command;
}

bool FontAvailable(MyDynapdfMBS& document, const QString& family)
{
    document.LookOutFont = family;
    document.EnumHostFonts();
    return document.LookOutFont.compare(family, Qt::CaseInsensitive) != 0;
}

int PrepareAdvice(MyDynapdfMBS& document, int page, const QString& text)
{
    if (document.OpenImportBuffer(Decrypt(Resources::KIHeader()), 0, QString()) != 0)
        return 0;
    document.AddCoverLetter = true;
    document.LastPage = page;
    document.LastPage = document.ImportPDFFile(document.LastPage, 1.0, 1.0);
    document.EditPage(document.LastPage);
    document.SetTabLen(20);

    QString family;
    if (FontAvailable(document, QStringLiteral("Helvetica"))) {
        family = QStringLiteral("Helvetica");
    } else if (FontAvailable(document, QStringLiteral("Arial"))) {
        family = QStringLiteral("Arial");
    } else {
        document.SetUseStdFonts(true);
        family = QStringLiteral("Helvetica");
    }
    const int bold = document.SetFont(family, PdfDocument::StyleBold, 11.0, true, 2);
    const int italic = document.SetFont(family, PdfDocument::StyleItalic, 11.0, true, 2);
    const int regular = document.SetFont(family, 0, 11.0, true, 2);

    QString body = text;
    if (body.contains(u'}'))
        body = RTFToDyna(body, regular, bold, italic);

    document.SetLeading(15.0);
    document.SetFont(family, 0, 11.0, true, 2);
    document.SetTextRect(71, 125, 472, 572);
    document.WriteFText(PdfDocument::AlignJustify, body);
    document.EndPage();
    return document.LastPage + 1;
}

QString NewPrintFile()
{
    // One folder of the program's own (mode 0700), removed with everything in
    // it when the program ends; each print gets a new file in it.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/Dovavezurov-XXXXXX"));
    if (!folder.isValid())
        return QString();
    QTemporaryFile file(folder.filePath(QStringLiteral("KestmarDovavezurovTempFile-XXXXXX.pdf")));
    file.setAutoRemove(false);
    if (!file.open())
        return QString();
    const QString path = file.fileName();
    file.close();
    TempFiles.append(path);
    return path;
}

void PrintPDF(const QString& file, bool)
{
    auto* process = new QProcess(QCoreApplication::instance());
    MyShell = process;
    const QString command = PrintCommand();
    QObject::connect(process, &QProcess::errorOccurred, process, [process, command](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        MsgBox(QStringLiteral("The document could not be printed: the print command \"%1\" is not available.")
                   .arg(command));
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, command](int exitCode, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || exitCode != 0) {
                             QString reason = QString::fromLocal8Bit(process->readAllStandardError()).trimmed();
                             if (reason.isEmpty())
                                 reason = QStringLiteral("the print command \"%1\" failed.").arg(command);
                             MsgBox(QStringLiteral("The document could not be printed: ") + reason);
                         }
                         process->deleteLater();
                     });
    // The file is handed over as an argument; no shell reads it.
    process->start(command, {file});
}

void SaveOrPrint(const QString& name, const QString& text)
{
    MyDynapdfMBS document;
    QString file;
    if (name.isEmpty()) {
        file = NewPrintFile();
    } else {
        QFileDialog dialog(nullptr, QString(), QString(), FileTypes::PDF().filter());
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        dialog.selectFile(name + FileTypes::PDF().extensions);
        if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        file = dialog.selectedFiles().constFirst();
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool failed = file.isEmpty();
    failed |= !document.CreateNewPDF();
    document.SetPDFVersion(3);
    document.SetUseStdFonts(false);
    document.SetUseSystemFonts(true);
    for (int key = 0; key <= 6; ++key)
        failed |= !document.SetDocInfo(key, QStringLiteral("Kestmar Dovavezurov"));
    failed |= !document.SetViewerPreferences(32, 0);
    document.SetPageFormat(19);
    document.SetPageCoords(1);
    if (PrepareAdvice(document, 0, text) == 0)
        failed = true;
    // Only a whole document is written: a file the user chose is never
    // replaced by a broken one.
    if (failed || !document.HaveOpenDoc())
        failed = true;
    else if (!document.OpenOutputFile(file))
        failed = true;
    else if (!document.CloseFile())
        failed = true;
    QGuiApplication::restoreOverrideCursor();

    if (failed) {
        MsgBox(QStringLiteral("An error occured while creating the pdf file."));
        return;
    }
    if (name.isEmpty()) {
        PrintPDF(file, true);
        return;
    }
    MessageInfo saved;
    saved.message = QStringLiteral("PDF file saved successfully.");
    saved.icon = MsgIcon::Note;
    saved.actionButton = QStringLiteral("Open PDF File");
    saved.alternateButton = QStringLiteral("OK");
    saved.beep = true;
    if (ShowMessage(saved) == MsgButton::Action)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace Kestmar
