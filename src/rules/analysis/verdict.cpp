// The immigrant verdict: AllGood, the advice and the routes the Forms page offers.
#include "case/keyresolver.h"
#include "resources/resources.h"
#include "rules/analysis/advicecustomizer.h"
#include "rules/analysis/analysisstate.h"
#include "rules/relations.h"

namespace Kestmar::analysis {

void immigrantVerdict(State& s)
{
    if (s.allGood == 0)
        return;
    if (!s.curPrefPets.isEmpty()) {
        s.outcome(0, QStringLiteral("^0^ has a current priority date and can now apply for permanent residence, but "
                                    "this version of Kestmar Dovavezurov can not assist ^0^ at this time."));
        return;
    }
    if (!s.immRelArgument.isEmpty() && !s.aosOpen && !s.cpOpen) {
        s.outcome(0,
                  QStringLiteral("^0^ is not eligible to use Kestmar Dovavezurov for consular processing or for "
                                 "adjustment of status to obtain permanent residence."),
                  adviceText(&Resources::GotoLawyerAdvice));
        return;
    }
    if (!s.immRelArgument.isEmpty()) {
        s.outcome(1,
                  QStringLiteral("^0^ has a qualifying relative and this software can assist ^7^ to get permanent "
                                 "resident status."),
                  adviceText(&Resources::ImmRelAdvice));
        const bool visaWaiver = s.is(QStringLiteral("I94"), "2");
        const bool barred = s.is(QStringLiteral("ThreeYearBar"), "1") || s.is(QStringLiteral("TenYearBar"), "1");
        if (s.aosOpen)
            s.keep(visaWaiver && !barred ? 1 : 2);
        else
            s.keep(4);
        if (s.cpOpen && !s.aosOpen)
            s.keep(1);
        else if (!s.cpOpen && s.aosOpen)
            s.keep(3);

        const QStringList args{s.immRelArgument, s.prefRelArgument};
        if (s.aosOpen)
            s.i485Advice = AdviceCustomizer(s.info, adviceText(&Resources::I485Advice), s.kept, args, false);
        if (s.cpOpen)
            s.ds230Advice = AdviceCustomizer(s.info, adviceText(&Resources::DS230Advice), s.kept, args, false);
        return;
    }
    if (MaritalStatus(s.info, QString()) != QLatin1String("M")
        && keyvalue(s.info, QStringLiteral("Spouse 0-isafiance"), true).is(QStringLiteral("1"))
        && keyvalue(s.info, QStringLiteral("Spouse 0-DovavezurovStatus"), true).is(QStringLiteral("USC"))) {
        s.outcome(0,
                  QStringLiteral("^0^ has a US citizen fiance and may be able to obtain permanent resident status "
                                 "after marriage."),
                  adviceText(&Resources::FianceAdvice));
        return;
    }
    if (!s.eligiblePrefPets.isEmpty()) {
        s.outcome(1,
                  QStringLiteral("^0^ has one or more preference-relative(s) who can sponsor ^7^ for permanent "
                                 "residence. (green card)"),
                  adviceText(&Resources::PrefRelAdvice));
        return;
    }
    if (!s.prefRelArgument.isEmpty()) {
        s.outcome(0,
                  QStringLiteral("While ^0^ has a qualifying relative, Kestmar Dovavezurov can not assist ^0^ at this "
                                 "time."),
                  adviceText(&Resources::PrefRelAdvice));
        return;
    }
    s.outcome(0,
              QStringLiteral("^0^ has no qualifying relatives and this software can not assist ^7^ to get permanent "
                             "resident status."),
              adviceText(&Resources::CantHelpAdvice));
}

} // namespace Kestmar::analysis
