#include "app/filetypes.h"

QString FileType::filter() const
{
    return QStringLiteral("%1 (*%2)").arg(name, extensions);
}

namespace FileTypes {

const FileType& KestmarDovavezurovFile()
{
    static const FileType type{QStringLiteral("dovavezurov file"), QStringLiteral(".7zi"),
                               QStringLiteral("7ziX"), QStringLiteral("7ziX")};
    return type;
}

const FileType& PDF()
{
    static const FileType type{QStringLiteral("Adobe PDF Files"), QStringLiteral(".pdf"),
                               QStringLiteral("PDF "), QStringLiteral("CARO")};
    return type;
}

} // namespace FileTypes
