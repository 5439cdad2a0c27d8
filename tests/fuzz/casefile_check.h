#pragma once
// What must hold for readfile on any input whatever. Shared by the fuzz
// target and by the test that replays the seed files; returns the first
// broken rule, or an empty text when all hold.
#include "case/casefile.h"
#include "case/kestmar.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace casefilecheck {

inline std::string check(const QByteArray& bytes)
{
    Kestmar::kerror = -1;
    const std::optional<Dictionary> record = Kestmar::readfile(QString(), bytes);
    const int kerror = Kestmar::kerror;
    if (bytes.isEmpty())
        return (!record && kerror == 2) ? std::string() : "empty text must give no record and kerror 2";
    if (!record)
        return "a text that is not empty must give a record";
    if (kerror != 0 && kerror != 3)
        return "kerror must be 0 or 3, got " + std::to_string(kerror);
    if (record->HasKey(QStringLiteral("checksum")))
        return "the digest entry was returned as an entry";
    for (const QString& key : record->Keys())
        if (key != Dictionary::fold(key))
            return "key not in lower case: " + key.toStdString();

    // Whatever was read writes out and reads back the same, with a good digest.
    const QByteArray written = Kestmar::casefiletext(*record);
    const std::optional<Dictionary> again = Kestmar::readfile(QString(), written);
    if (Kestmar::kerror != 0 || !again)
        return "the record read does not read back from its own file (kerror "
            + std::to_string(Kestmar::kerror) + ")";
    if (!(*again == *record))
        return "the record read changed on a round trip";
    if (Kestmar::casefiletext(*again) != written)
        return "writing the record twice gives different files";
    return {};
}

} // namespace casefilecheck
