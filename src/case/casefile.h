#pragma once
// The case-file store: reads and writes a Dictionary in the case-file format
// (see docs/case-file-format.md). The preferences file uses the same format.
#include "case/dictionary.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace Kestmar {

// Reads the case file at filePath, or, when filePath is empty, the given text.
// Sets kerror: 0 when all is well; 2 and no record for an empty text (or a file
// that cannot be read); 3, with every entry read, when the digest entry is
// missing or does not match, or the text holds no entries.
std::optional<Dictionary> readfile(const QString& filePath, const QByteArray& text = {});

// Writes the record to filePath: 0 when written, 2 when it could not be (the
// old file, if any, is then left whole). The file is replaced atomically and
// readable by its owner only.
int writefile(const QString& filePath, const Dictionary& record);

// The bytes writefile writes for the record (keys in lower case, the digest
// entry last). A data key "checksum" is left out.
QByteArray casefiletext(const Dictionary& record);

// Files larger than this are not read (kerror 2).
constexpr qint64 kMaxCaseFileSize = 256 * 1024 * 1024;

} // namespace Kestmar
