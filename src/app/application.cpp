#include "app/application.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int runApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dovavezurov"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Dovavezurov"));
    window.setCentralWidget(new QLabel(QStringLiteral("Dovavezurov")));
    window.resize(799, 650);
    window.show();
    return app.exec();
}
