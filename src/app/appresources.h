#pragma once
// The few resource items the shell shows: the toolbar pictures, the agreement
// text and the help book's folder.
#include <QHash>
#include <QIcon>
#include <QString>

namespace Kestmar {

// The folder "Resources" beside the folder of the executable.
QString appResourcesFolder();
// A toolbar picture by item name ("BWVerify24"); an empty icon when missing.
QIcon toolbarPicture(const QString& name);
// The text of the agreement shown at first start.
QString agreementText();

} // namespace Kestmar
