#include "online/lookupwindows.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
void setUp(QWidget* window, const QString& name, const QString& title)
{
    window->setObjectName(name);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(new QLabel(QObject::tr("This lookup is not available in this version."), window));
    window->resize(360, 120);
    window->show();
}
} // namespace

Status::Status(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setUp(this, QStringLiteral("Status"), tr("Check Status of Pending Case"));
}

CivilSurgeon::CivilSurgeon(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setUp(this, QStringLiteral("CivilSurgeon"), tr("Find Civil Surgeon"));
}
