#pragma once
// The relatives of a case who could petition for the beneficiary.
#include "case/dictionary.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace Kestmar {

// One petitioner: six comma-separated fields, written as text by
// ListOfPetitioners ("father,C,0,true,false,false").
struct PetitionerRecord {
    QString relative;      // person prefix without trailing "-": "father", "mother-Spouse 0", "Child 1", ...
    QString category;      // "C" immediate relative, or "1st", "2A", "2B", "3rd", "4th"
    QString affidavitCode; // "0" affidavit needed; "1" child becomes a citizen; "2" forty quarters of work
    bool domiciled = false;        // the relative is domiciled in the United States
    bool earlierPetition = false;  // the under-21 category holds only through a petition filed before 21
    bool needsAttorney = false;    // a relationship the analysis leaves to an attorney

    QString toText() const;
    // The record of a text of six fields; nothing when the text has another shape.
    static std::optional<PetitionerRecord> parse(const QString& text);
    bool operator==(const PetitionerRecord&) const = default;
};

// Whether the beneficiary's parents were married to each other at the birth.
bool bornInWedlock(const Dictionary& info);

// The beneficiary's affidavit code: "1" when a citizen parent with custody
// makes the unmarried minor a citizen on immigrating, else "2" with forty
// quarters of work, else "0".
QString affidavitCode(const Dictionary& info);

// Every relative of the case who could petition, as record texts in the order
// father, mother, the mother's husbands, the father's wives, the spouse, the
// children, the siblings. Empty when nobody qualifies.
QStringList ListOfPetitioners(const Dictionary& info);

} // namespace Kestmar
