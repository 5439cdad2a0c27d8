// Entry point of every test program: one QApplication on the offscreen
// platform (unless the environment chose another), standard paths in test
// mode so nothing touches the user's own preferences.
#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", "/tmp/runtime-kestmar-tests");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovavezurov"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
