#pragma once
// Module state shared by the whole program (the `Kestmar` module).
#include <QStringList>

namespace Kestmar {

// The error code of the last file read or web lookup: 0 none, 1 no connection,
// 2 not found or invalid, 3 unexpected answer or wrong document, 4 document
// already open. Callers read it right after the call.
extern int kerror;

// Files the program made for printing or left by a cancelled download;
// deleted at quit. Entries are absolute paths.
extern QStringList TempFiles;

// The reason code the citizenship and naturalization rules leave behind.
extern int kIntegerMessage;

} // namespace Kestmar
