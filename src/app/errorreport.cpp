#include "app/errorreport.h"

namespace Kestmar {

QString ErrorReport(const QString& shortVersion, int versionDate, int errorNumber,
                    const QString& message, const QStringList& stack)
{
    const QString none = QStringLiteral("No further details available");
    const QStringList entries{
        QStringLiteral("ERROR"),
        QStringLiteral("Version: ") + shortVersion,
        QStringLiteral("Version Date:") + QString::number(versionDate),
        QStringLiteral("Error Number: ") + QString::number(errorNumber),
        QStringLiteral("Error Message: ") + (message.isEmpty() ? none : message),
        QStringLiteral("Stack: ") + (stack.isEmpty() ? none : stack.join(QLatin1Char(','))),
        QStringLiteral("End of Error Message"),
    };
    return entries.join(QStringLiteral("\r\r"));
}

} // namespace Kestmar
