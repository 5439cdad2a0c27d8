#pragma once
// Shared setup of the page tests: a case window whose page list offers the
// pages under test for several persons, a way to show a page by its row id,
// and the user's ways of answering (typing into a field, choosing a row).
#include "app/msgbox.h"
#include "case/clock.h"
#include "support/windowtest.h"
#include "window/specialeditfield.h"
#include "window/specialpopupmenu.h"

#include <QApplication>

class PageTest : public testsupport::CaseWindowTest {
protected:
    // The rows of the page list: one flat row per page and person.
    static inline const QStringList kRowIds{
        "Intro", "Intro_Spouse 0", "Intro_father", "Intro_mother", "Intro_father-Spouse 0",
        "Intro_mother-Spouse 0", "Intro_Spouse 0-father", "Intro_Spouse 0-mother", "Intro_Child 0",
        "Intro_Sibling 1", "OtherNamesInfo", "OtherNamesInfo_Spouse 0", "BUSPassport",
    };

    void SetUp() override
    {
        CaseWindowTest::SetUp();
        WindowServices::containerListItems = [](const Dictionary&) {
            QStringList names;
            for (const QString& id : kRowIds)
                names << QString(id).replace(QLatin1Char(','), QLatin1Char(' '));
            return QStringList{names.join(QLatin1Char(',')), kRowIds.join(QLatin1Char(',')), QString(), QString()};
        };
        WindowServices::saveFileDialog = [](QWidget*, const QString&, const QString&) { return QString(); };
        WindowServices::addtorecent = [](const QString&) {};
        WindowServices::openDocument = [](const QString&) {};
    }
    // Opens the case window on a record and makes it the active window.
    Main* open(Dictionary record = Dictionary())
    {
        return openWindow(std::move(record), QString(), true);
    }

    // Selects the page-list row with the id, as a click on it does, and
    // returns the page shown.
    template <class Page>
    Page* show(const QString& id)
    {
        int found = -1;
        for (int row = 0; row < window->ListCount(); ++row) {
            if (window->Cell(row, 1) == id)
                found = row;
        }
        EXPECT_GE(found, 0) << qPrintable(id);
        window->setListIndex(found);
        auto* page = qobject_cast<Page*>(window->CCShown.data());
        EXPECT_NE(page, nullptr) << qPrintable(id);
        return page;
    }

    template <class T>
    T* control(const QString& name)
    {
        T* found = pageControl<T>(name);
        EXPECT_NE(found, nullptr) << qPrintable(name);
        return found;
    }

    // Types into a field as a user does: click into it, type over its text, leave it.
    void typeInto(const QString& name, const QString& text, bool leave = true)
    {
        auto* field = control<SpecialEditField>(name);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, text);
        if (leave)
            window->ClearFocus();
    }

    // Chooses the row of a pop-up with the text, as a pick from its menu does.
    void choose(const QString& name, const QString& row)
    {
        auto* popup = control<SpecialPopUpMenu>(name);
        const int index = popup->findText(row, Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << qPrintable(row);
        popup->setCurrentIndex(index);
    }

    QString stored(const QString& key) const
    {
        return window->immigrationinfo.HasKey(key) ? window->immigrationinfo.Value(key).text()
                                                   : QStringLiteral("<absent>");
    }

    // Whether a control would be seen if the page were (hidden controls stay hidden).
    bool shown(const QString& name) { return !control<QWidget>(name)->isHidden(); }

    Kestmar::MessageCapture messages{Kestmar::MsgButton::Alternate};
    Kestmar::FixedClock clock{testsupport::at(2026, 12, 17, 9, 0, 42)};
};
