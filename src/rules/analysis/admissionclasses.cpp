// Class-of-admission codes (printed on the permanent resident card) that the
// analysis tests.
#include "case/texthelpers.h"
#include "rules/analysis/analysisstate.h"
#include "rules/relations.h"

namespace Kestmar::analysis {

namespace {
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

const QStringList& ConditionalMarriageClasses()
{
    static const QStringList list = words("C21 C26 CB6 CR1 CR6 CX1 CX6");
    return list;
}

const QStringList& ConditionRemovalClasses()
{
    static const QStringList list = words("C21 C26 CB6 CF1 CR1 CR6 CX1 CX6");
    return list;
}

// Classes whose holders had to be married when they became permanent residents.
const QStringList& MarriedAdmissionClasses()
{
    static const QStringList list = words(
        "A36 AS7 B21 B26 B31 B32 B36 BC2 BC7 BX6 C21 C26 C31 C32 C37 C52 C57 CB6 CF1 CR1 CR6 CX1 CX6 DV2 DV7 E14 "
        "E19 E22 E27 E34 E39 EW4 EW9 F21 F26 F31 F32 F36 F37 F42 F47 FX1 FX6 GA7 HA7 HB7 HC7 I52 IB1 IC7 IF1 IR1 "
        "IR6 LB1 LB6 NC7 R52 RE7 SD2 SD7 SE2 SE7 SI2 SK2 SK7 SM2 SM7 SN2 SQ2 SR2 SR7 SU2 SY7 T52 T57");
    return list;
}

// Classes whose holders had to be unmarried when they became permanent residents.
const QStringList& UnmarriedAdmissionClasses()
{
    static const QStringList list = words(
        "AR6 AS8 B11 B12 B16 B22 B23 B24 B25 B27 B28 B33 BC3 BC8 BX2 BX3 BX7 BX8 C22 C23 C24 C25 C33 C53 C58 CF2 "
        "CR2 CR7 CX2 CX3 CX7 DV3 DV8 E10 E15 E23 E28 E30 E35 EC8 EW0 EW5 F11 F12 F16 F17 F20 F22 F23 F24 F25 F27 "
        "F28 F29 F33 F38 F43 F48 FX2 FX3 FX7 FX8 GA8 HA8 HA9 HB8 HB9 HC8 I53 IB2 IB3 IB7 IB8 IF2 IR2 IR7 IW2 IW7 "
        "LB2 LB7 NC8 NC9 R53 RE8 SD3 SD8 SE3 SE8 SI3 SK3 SK8 SM3 SM8 SN3 SN8 SQ3 SR3 SR8 SU3 SY8 T53 T58");
    return list;
}

bool inList(const QStringList& list, const QString& code)
{
    return IsInArray(list, code, false).toInt() >= 0;
}

int spouseIndexAt(const Dictionary& info, const CaseValue& date)
{
    const QVector<int> list = SpouseList(info, QString(), date);
    return list.isEmpty() ? -1 : list.last();
}

} // namespace Kestmar::analysis
