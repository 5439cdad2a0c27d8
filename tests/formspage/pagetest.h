#pragma once
// Shared setup of the Advice and Forms page tests: a case window with a
// record, an analysis the test chooses, messages and dialogs captured.
#include "app/msgbox.h"
#include "app/toolbar.h"
#include "case/clock.h"
#include "case/kestmar.h"
#include "forms/assembly.h"
#include "forms/mydynapdfmbs.h"
#include "pages/toolbar/formspage.h"
#include "pages/toolbar/pageanalysis.h"
#include "rules/advicepdf.h"
#include "support/windowtest.h"

#include <QFileDialog>
#include <QTemporaryDir>

class PageTest : public testsupport::CaseWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        CaseWindowTest::SetUp();
        WindowServices::CaseType = [this](Main&) {
            Dictionary result;
            result.SetValue(QStringLiteral("AllGood"), QString::number(analysis.AllGood));
            return result;
        };
        ToolbarPages::CaseType = [this](Main&) {
            ++analysisRuns;
            return analysis;
        };
        previousFeedback = MyDynapdfMBS::setFeedbackHandler([this](const QString& r) { reports << r; });
        capture.onModal = [this](QDialog& d) {
            auto* dialog = qobject_cast<QFileDialog*>(&d);
            if (!dialog || saveAs.isEmpty())
                return int(QDialog::Rejected);
            proposed << dialog->selectedFiles().value(0).section(u'/', -1);
            dialog->selectFile(saveAs);
            return int(QDialog::Accepted);
        };
        capture.answerWith = [](const Kestmar::MessageInfo& desc) {
            // "Open PDF File" would start a viewer: answer "OK".
            return desc.alternateButton.isEmpty() ? Kestmar::MsgButton::Action : Kestmar::MsgButton::Alternate;
        };
        tempFiles = Kestmar::TempFiles;
        printCommand = Kestmar::PrintCommand();
    }
    void TearDown() override
    {
        CaseWindowTest::TearDown();
        ToolbarPages::reset();
        FormsPage::resetServices();
        Forms::resetFormWriters();
        MyDynapdfMBS::setFeedbackHandler(previousFeedback);
        Kestmar::TempFiles = tempFiles;
        Kestmar::PrintCommand() = printCommand;
    }

    Main* open(std::optional<Dictionary> record)
    {
        return openWindow(std::move(record), QString(), false);
    }
    // Picks a toolbar item of the case window, as a click on it does.
    template <class Page>
    Page* show(QAction* KIToolbar::*item)
    {
        window->KIToolbar_Action(window->toolbar()->*item);
        return qobject_cast<Page*>(window->CCShown.data());
    }
    template <class W>
    W* control(const char* name)
    {
        return pageControl<W>(QLatin1String(name));
    }
    // A print command that records its arguments, one a line, in printed.txt.
    QString recordingCommand()
    {
        const QString script = dir.filePath(QStringLiteral("print.sh"));
        QFile f(script);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/printed.txt\"\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return script;
    }
    QStringList printedArguments()
    {
        QFile f(dir.filePath(QStringLiteral("printed.txt")));
        if (!QTest::qWaitFor([&] { return f.exists() && f.size() > 0; }, 5000) || !f.open(QIODevice::ReadOnly))
            return {};
        (void)QTest::qWaitFor([] { return !Kestmar::MyShell || Kestmar::MyShell->state() == QProcess::NotRunning; }, 5000);
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    Kestmar::FixedClock clock{testsupport::at(2026, 12, 17, 12)};
    QTemporaryDir dir;
    ToolbarPages::PageAnalysis analysis;
    int analysisRuns = 0;
    Kestmar::MessageCapture capture;
    QString saveAs; // the file the save dialog chooses; empty: the dialog is cancelled
    QStringList proposed;
    QStringList reports;
    MyDynapdfMBS::FeedbackHandler previousFeedback;
    QStringList tempFiles;
    QString printCommand;
};
