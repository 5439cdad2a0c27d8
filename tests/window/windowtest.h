#pragma once
// Shared setup of the case-window tests: a case window with a chosen page
// list, a page of answer controls embedded in it, and the stand-ins that keep
// every dialog out of the way.
#include "app/msgbox.h"
#include "case/clock.h"
#include "support/windowtest.h"
#include "window/containercontrol.h"

#include <QApplication>
#include <memory>

// A page with one control of each answer and caption class.
class AnswerPage : public ContainerControl {
public:
    AnswerPage() : ContainerControl(QSize(490, 530))
    {
        buildControls({
            {"Question", "SpecialStaticText", 10, 0, 400, 34,
             {.caption = "Does ^1^ have a parent who is a US citizen?", .multiline = true}},
            {"StatusBox", "SpecialGroupBox", 5, 36, 470, 200, {.caption = "Forms Needed:"}},
            {"FirstName", "SpecialEditField", 10, 60, 200, 22},
            {"DOB", "SpecialEditField", 10, 90, 120, 22},
            {"LPRExpirydate", "SpecialEditField", 140, 90, 120, 22},
            {"Email", "SpecialEditField", 10, 120, 200, 22},
            {"ignoreReason", "SpecialEditField", 10, 150, 200, 22},
            {"Gender", "SpecialPopUpMenu", 10, 180, 200, 24, {.rows = {"Male", "Female"}}},
            {"HasChildren", "SpecialPopUpMenu", 220, 180, 200, 24, {.rows = {"No", "Yes"}}},
            {"IgnoreCountry", "SpecialPopUpMenu", 10, 210, 200, 24, {.rows = {"First", "Second"}}},
            {"Yes", "RadioButton", 20, 240, 80, 20, {.caption = "Yes", .group = "StatusBox"}},
        });
    }
};

class WindowTest : public testsupport::CaseWindowTest {
protected:
    void SetUp() override
    {
        CaseWindowTest::SetUp();
        WindowServices::saveFileDialog = [this](QWidget*, const QString&, const QString& proposed) {
            proposedNames << proposed;
            return nextSavePath;
        };
        WindowServices::addtorecent = [this](const QString& path) { recent << path; };
        WindowServices::openDocument = [this](const QString& path) { opened << path; };
    }
    // Makes the case window for a record (nullopt: a new case) and makes it the active window.
    Main* open(std::optional<Dictionary> record = std::nullopt, const QString& file = QString())
    {
        return openWindow(std::move(record), file, true);
    }

    // Embeds an AnswerPage for the person prefix, as the page switch would.
    AnswerPage* embedAnswers(const QString& person = QString())
    {
        window->aboutwho = person;
        if (window->CCShown)
            window->CCShown->Close();
        auto* page = new AnswerPage;
        page->setVisible(false);
        page->EmbedWithin(window, 287, 102);
        window->CCShown = page;
        return page;
    }

    template <class T>
    T* control(const QString& name)
    {
        T* found = pageControl<T>(name);
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }

    // Every message is recorded and answered (Don't Save unless a test says otherwise).
    Kestmar::MessageCapture messages{Kestmar::MsgButton::Alternate};
    Kestmar::FixedClock clock{testsupport::at(2026, 12, 17, 9, 0)};
    QString nextSavePath;
    QStringList proposedNames, recent, opened;
};
