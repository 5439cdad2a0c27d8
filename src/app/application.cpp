#include "app/application.h"

#include "app/app.h"

#include <QApplication>
#include <QFileOpenEvent>
#include <exception>

namespace {
// Errors that nobody caught end in the application's error report instead of
// ending the program.
class KApplication : public QApplication {
public:
    KApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            if (App* app = App::instance())
                return app->Event_UnhandledException(error);
            throw;
        } catch (...) {
            if (App* app = App::instance())
                return app->Event_UnhandledException(0, QString());
            throw;
        }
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
    if (!app.Event_Open())
        return 0;

    // Files handed over at start (by the desktop) arrive as open-document
    // events; without any, the program starts with a new case.
    const QStringList arguments = QApplication::arguments().mid(1);
    for (const QString& file : arguments)
        QCoreApplication::postEvent(&qtApp, new QFileOpenEvent(file));
    if (arguments.isEmpty())
        app.Event_NewDocument();
    return qtApp.exec();
}
