// Immediate relatives: whether a spouse, parent or child who is a US citizen
// can sponsor the beneficiary now (domicile, tax returns, affidavit of support).
#include "case/keyresolver.h"
#include "rules/affidavit.h"
#include "rules/analysis/analysisstate.h"

namespace Kestmar::analysis {

namespace {
bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
} // namespace

void immediateRelative(State& s, const QString& record)
{
    const QStringList fields = record.split(QLatin1Char(','));
    const QString p = fields.value(0);
    const QString code = fields.value(2);
    const QString first = s.text(p + QStringLiteral("-firstName"));

    QString& arg = s.immRelArgument;
    arg += par() + QStringLiteral(" * \\b ") + first + QLatin1Char(' ') + s.text(p + QStringLiteral("-LastName"))
           + QStringLiteral(" \\b0 ");

    auto paragraph = [&](const QString& text) { arg += par2() + text; };
    auto eligible = [&](int section) {
        s.keep(section);
        s.eligibleImRelPets.append(record);
    };

    if (same(fields.value(5), "true")) {
        paragraph(QStringLiteral("\\b Kestmar Dovavezurov is unable to help ^0^ immigrate based on the relationship "
                                 "with ")
                  + first
                  + QStringLiteral(". You should contact an experienced immigration attorney for further "
                                   "assistance. \\b0 "));
    } else if (same(fields.value(3), "false")) {
        paragraph(QStringLiteral("\\b The petitioner ") + first + QStringLiteral(" ")
                  + QStringLiteral("is not domiciled in the US. For ^0^ to immigrate to the US, the petitioner needs "
                                   "to move to the US before or at the same time with ^0^. You may try again after "
                                   "changing the petitioner's domicile. \\b0 "));
    } else {
        const AffidavitResult affidavit = AffOfSupport(s.info, p);
        if (code == QLatin1String("0")) {
            const QString spouseFirst = keyvalue(s.info, p + QStringLiteral("-Spouse 0-firstName"), true).text();
            if (s.is(p + QStringLiteral("-FiledTaxReturn"), "1")) {
                paragraph(QStringLiteral("\\b The petitioner ") + first
                          + QStringLiteral(" has not filed US federal tax returns for the past three years. For ^0^ "
                                           "to immigrate to the US, the petitioner needs to first file federal tax "
                                           "returns for the last three years - better late than never! \\b0 "));
            } else if (same(affidavit[AffidavitResult::Form], "False")) {
                paragraph(QStringLiteral("\\b The petitioner ") + first
                          + QStringLiteral(" does not have sufficient assets/income to sponsor ^0^ for permanent "
                                           "residence and the joint sponsor you provided (if you did provide one) "
                                           "also does not have suffiecient assets/income. Please go back and choose "
                                           "a (different) joint sponsor before proceeding. \\b0 "));
            } else if ((same(affidavit[AffidavitResult::SpouseIncome], "True")
                        || same(affidavit[AffidavitResult::SpouseAssets], "True"))
                       && keyvalue(s.info, p + QStringLiteral("-Spouse 0-FiledTaxReturn"), true)
                              .is(QStringLiteral("1"))) {
                paragraph(QStringLiteral("\\b The petitioner's spouse ") + spouseFirst
                          + QStringLiteral(" has not filed US federal tax returns for the past three years. For ^0^ "
                                           "to immigrate to the US, ")
                          + spouseFirst
                          + QStringLiteral(" needs to first file federal tax returns for the last three years - "
                                           "better late than never! \\b0 "));
            } else {
                eligible(11);
                paragraph(QStringLiteral("\\b The petitioner ") + first
                          + QStringLiteral(" (and the joint sponsor, if applicable) has sufficient assets and income "
                                           "to satisfy the minimum poverty guidelilnes. \\b0"));
            }
        } else if (code == QLatin1String("1")) {
            eligible(5);
            paragraph(QStringLiteral("\\b ^0^ will not need an affidavit of support to become a permanent resident, "
                                     "because ^0^ will become automatically a US citizen as soon as permanent "
                                     "residence is granted. \\b0 "));
        } else if (code == QLatin1String("2")) {
            eligible(11);
            paragraph(QStringLiteral("\\b ^0^ will not need an affidavit of support to become a permanent "
                                     "resident. \\b0 "));
        }
    }
    arg += par();
}

} // namespace Kestmar::analysis
