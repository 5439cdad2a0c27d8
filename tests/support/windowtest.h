#pragma once
// Shared by the tests that open a case window: the window services put back
// before and after each test, making the window, finding the controls of the
// page it shows, and closing it without the close prompt at the end.
#include "support/testsupport.h"
#include "window/main.h"
#include "window/windowservices.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace testsupport {

class CaseWindowTest : public ::testing::Test {
protected:
    void SetUp() override { WindowServices::reset(); }
    void TearDown() override
    {
        closeWindow();
        WindowServices::reset();
    }

    // Makes the case window for a record (nullopt: a new case) and a file;
    // with activate, makes it the active window, so focus events happen.
    Main* openWindow(std::optional<Dictionary> record, const QString& file, bool activate)
    {
        window = new Main(std::move(record), file);
        if (activate) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }

    // Closes the window without asking about unsaved changes, and deletes it.
    void closeWindow()
    {
        if (window) {
            window->TextHasChanged = false;
            window->close();
            delete window.data();
        }
    }

    // The control of that name on the page shown; nullptr when there is none.
    template <class T>
    T* pageControl(const QString& name) const
    {
        return window && window->CCShown ? window->CCShown->findChild<T*>(name) : nullptr;
    }

    QPointer<Main> window;
};

} // namespace testsupport
