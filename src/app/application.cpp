#include "app/application.h"

#include "app/app.h"

#include <QApplication>
#include <QFileOpenEvent>

namespace {
// Errors that nobody caught end in the application's error report instead of
// ending the program.
class KApplication : public QApplication {
public:
    KApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        return App::guarded([&] { return QApplication::notify(receiver, event); });
    }
};
} // namespace

int runApplication(int argc, char** argv)
{
    KApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovavezurov"));
    QApplication::setApplicationVersion(App::ShortVersion());
    QApplication::setDesktopFileName(QStringLiteral("dovavezurov"));

    App app;
    bool declined = false;
    App::guarded([&] {
        declined = !app.Event_Open();
        return true;
    });
    if (declined)
        return 0;

    // Files handed over at start (by the desktop) arrive as open-document
    // events; without any, the program starts with a new case.
    const QStringList arguments = QApplication::arguments().mid(1);
    for (const QString& file : arguments)
        QCoreApplication::postEvent(&qtApp, new QFileOpenEvent(file));
    if (arguments.isEmpty()) {
        App::guarded([&] {
            app.Event_NewDocument();
            return true;
        });
    }
    return qtApp.exec();
}
