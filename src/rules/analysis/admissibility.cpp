// Admissibility and route: which of adjustment of status and consular
// processing stay open for an immediate-relative petition, and the cases
// that go to an attorney.
#include "case/keyresolver.h"
#include "case/texthelpers.h"
#include "resources/resources.h"
#include "rules/analysis/analysisstate.h"

namespace Kestmar::analysis {

namespace {

const QStringList& AdjustableVisaTypes()
{
    static const QStringList list{"B1", "B2", "B1/B2", "BBBCC", "BBBCV", "F1",  "F2", "H1B", "H1B1",
                                  "H1C", "H2A", "H2B", "H2R", "H3", "H4", "I", "J1", "J2",
                                  "L1", "L2", "M1", "M2", "O1", "O2", "O3", "P1", "P2",
                                  "P3", "P4", "Q1", "Q2", "Q3", "R1", "R2", "TD", "TN"};
    return list;
}

const QStringList& HLVisaTypes()
{
    static const QStringList list{"H1B", "H1B1", "H1C", "H2A", "H2B", "H2R", "H3", "H4", "L1", "L2"};
    return list;
}

} // namespace

void admissibility(State& s)
{
    auto yes = [&](const char* key) { return s.is(QString::fromLatin1(key), "1"); };

    if (!s.eligibleImRelPets.isEmpty()) {
        s.aosOpen = true;
        s.cpOpen = true;
        const QString lawyer = adviceText(&Resources::GotoLawyerAdvice);

        if (yes("proceedings")) {
            s.aosOpen = s.cpOpen = false;
            s.outcome(0,
                      QStringLiteral("^0^ has been under immigration proceedings before and Kestmar Dovavezurov can not "
                                     "assist individuals in these circumstances. ^0^ should consult with an "
                                     "experienced immigration attorney to make sure that ^2^ is eligible to apply for "
                                     "permanent resident status or an immigrant visa."),
                      lawyer);
        } else if (yes("Inadmissible") && yes("DS230Q41")) {
            s.aosOpen = s.cpOpen = false;
            s.outcome(0,
                      QStringLiteral("^0^ needs professional assistance to verify whether there are any issues that "
                                     "can render ^7^ inadmissible or deportable from the United States."),
                      lawyer);
        }

        if (yes("ThreeYearBar") || yes("TenYearBar")) {
            s.keep(8);
            s.cpOpen = false;
        } else {
            s.keep(10);
        }
        if (yes("DS230Q42"))
            s.cpOpen = false;
        if (yes("DS230QA"))
            s.cpOpen = false;
        const bool niv = s.is(QStringLiteral("DovavezurovStatus"), "NIV");
        if (!niv)
            s.aosOpen = false;
        if (yes("I485QA"))
            s.aosOpen = false;
        if (yes("I485Q17"))
            s.aosOpen = false;

        const CaseValue i94 = s.value(QStringLiteral("I94"));
        if (i94.is(QStringLiteral("2")))
            s.keep(6);
        else if (i94.is(QStringLiteral("0")) && s.is(QStringLiteral("HaveProofOfEntry"), "0"))
            s.aosOpen = false;
        else if (i94.is(QStringLiteral("3")))
            s.aosOpen = false;

        if ((i94.is(QStringLiteral("1")) || i94.is(QStringLiteral("0"))) && niv) {
            const QString visa = yes("ChangedStatus") ? s.text(QStringLiteral("newstatus"))
                                                      : s.text(QStringLiteral("VisaType"));
            if (IsInArray(AdjustableVisaTypes(), visa, false).toInt() >= 0) {
                if (IsInArray(HLVisaTypes(), visa, false).toInt() >= 0)
                    s.keep(9);
            } else if (IsInArray(QStringList{"K1", "K2", "K3", "K4"}, visa, false).toInt() >= 0) {
                s.cpOpen = false;
                if (!yes("K1")) {
                    s.aosOpen = false;
                    s.outcome(0,
                              QStringLiteral("^0^ is not married to the K visa petitioner. ^0^ should consult with an "
                                             "experienced immigration attorney to make sure that ^2^ is eligible to "
                                             "apply for permanent resident status or an immigrant visa."),
                              lawyer);
                }
            } else {
                s.aosOpen = false;
            }
        }
    }

    if (!s.is(QStringLiteral("RomanAlph"), "0"))
        s.keep(7);
}

} // namespace Kestmar::analysis
