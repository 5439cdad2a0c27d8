// The pages of a permanent resident: the card, trips abroad, and either the
// removal of conditions on residence or the naturalization questions.
#include "case/dates.h"
#include "case/texthelpers.h"
#include "rules/pagelist/pagelistbuilder.h"

namespace Kestmar::pagelist {

bool Builder::conditionalCategory(const QString& category)
{
    static const QStringList codes = {"C21", "C26", "CB6", "CF1", "CR1", "CR6", "CX1", "CX6"};
    return IsInArray(codes, category, false).toInt() != -1;
}

bool Builder::shortCard() const
{
    // The difference of the two ages is the card's span; a missing date
    // counts as the present moment.
    return age(value("LPRDate"), false) - age(value("LPRExpirydate"), false) < 2.5;
}

void Builder::residentPages()
{
    addRow("Disabilities", "BDisabilities");
    addRow("Resident Alien Info", "LPRStatus");
    addRow("Visits Outside the US", "BN400CountriesVisitedInfo");

    const QString category = text("LPRCategory");
    const bool conditionRemoval = statusIs("LPR") && is("AppliedI751", "0") && shortCard() && !category.isEmpty();
    if (conditionRemoval) {
        if (conditionalCategory(category)) {
            addRow("Removal Of Conditions", "BI751Info");
            if (is("I751Q7", "1")) {
                addRow("List of Arrests", "BListOfArrests");
                addRow("Impact of Crimes", "BImpactOfCrimes");
            }
        }
    } else {
        addRow("Criminal Records Search", "BN400CrimRecordsSearch");
        addRow("Naturalization Questions", "BN400QA");
        addRow("Naturalization Name Change", "BN400QC");
        addRow("Criminal Arrests/Convictions", "BN400QD");
        static const char* const arrests[] = {"N400Q15", "N400Q16", "N400Q17", "N400Q18",
                                              "N400Q19", "N400Q20", "N400Q21"};
        for (const char* key : arrests) {
            if (is(key, "1")) {
                addRow("List of Arrests", "BListOfArrests");
                addRow("Impact of Crimes", "BImpactOfCrimes");
                break;
            }
        }
        addRow("More Naturalization Questions", "BN400QE");
    }
    addRow("Special Circumstances", "BN400Special");
}

} // namespace Kestmar::pagelist
