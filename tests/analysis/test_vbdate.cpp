// Visa-bulletin cut-off dates by category, country of birth and marriage.
#include "app/prefsfile.h"
#include "case/clock.h"
#include "case/prefs.h"
#include "rules/analysis/vbdate.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;
using testsupport::record;

namespace {

// The program's built-in bulletin entries (January 2011).
Dictionary builtInBulletin()
{
    const Dictionary saved = kprefs();
    kprefs().Clear();
    mergeVisaBulletinDefaults();
    const Dictionary dates = kprefs();
    kprefs() = saved;
    return dates;
}

Dictionary beneficiary(const QString& country, const QString& spouseCountry = QString(), bool married = false)
{
    Dictionary d = record({{"CountryOfBirth", country}});
    if (married || !spouseCountry.isEmpty()) {
        d.SetValue("Spouse 0-unique", "1");
        d.SetValue("Spouse 0-isafiance", "0");
        d.SetValue("Spouse 0-MarriageStatus", married ? "0" : "1");
        d.SetValue("Spouse 0-CountryOfBirth", spouseCountry);
    }
    return d;
}

TEST(VBDate, BuiltInDatesInTheirMonth)
{
    const FixedClock clock(at(2011, 1, 20, 12));
    const Dictionary prefs = builtInBulletin();
    struct Case {
        const char* name;
        Dictionary info;
        const char* category;
        QDate expected;
    } cases[] = {
        {"Mexico, single, 1st", beneficiary("MEX"), "1st", QDate(1993, 1, 8)},
        {"Dominican Republic, 2B", beneficiary("DOMR"), "2B", QDate(2002, 3, 1)},
        {"Dominican Republic, 1st: all areas", beneficiary("DOMR"), "1st", QDate(2005, 1, 1)},
        {"Philippines married to Mexico, 3rd: the later", beneficiary("PHIL", "MEX", true), "3rd",
         QDate(1992, 10, 22)},
        {"Mexico married to Philippines, 3rd: own is later", beneficiary("MEX", "PHIL", true), "3rd",
         QDate(1992, 10, 22)},
        {"Mexico married, spouse without entries: all areas", beneficiary("MEX", "FRAN", true), "4th",
         QDate(2002, 1, 1)},
        {"Mexico divorced from Philippines: own", beneficiary("MEX", "PHIL", false), "4th", QDate(1995, 12, 22)},
        {"2A finds 2a", beneficiary("FRAN"), "2A", QDate(2008, 1, 1)},
        {"no country", beneficiary(""), "1st", QDate(2005, 1, 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VBDate(c.info, QString::fromLatin1(c.category), prefs), QDateTime(c.expected, QTime(0, 0)))
            << c.name;
}

TEST(VBDate, MonthWithoutEntriesTakesTheLatestEarlierMonth)
{
    Dictionary prefs = builtInBulletin();
    prefs.SetValue("all_1st_202611", QDate(2017, 3, 1));
    prefs.SetValue("mex_1st_202611", QDate(2006, 1, 1));
    prefs.SetValue("all_1st_202702", QDate(2018, 1, 1)); // a bulletin ahead of the clock
    const FixedClock clock(at(2026, 12, 17, 12));

    EXPECT_EQ(bulletinMonth("1st", prefs), "202611");
    EXPECT_EQ(VBDate(beneficiary("MEX"), "1st", prefs), at(2006, 1, 1));
    EXPECT_EQ(VBDate(beneficiary("DOMR"), "1st", prefs), at(2017, 3, 1));
    // A category the newer bulletins left out keeps its own latest month.
    EXPECT_EQ(bulletinMonth("2B", prefs), "201101");
    EXPECT_EQ(VBDate(beneficiary("PHIL"), "2B", prefs), at(1999, 5, 15));
}

TEST(VBDate, NowOnlyWithoutAnyEntry)
{
    const FixedClock clock(at(2026, 12, 17, 12));
    const Dictionary none;
    EXPECT_EQ(VBDate(beneficiary("MEX"), "1st", none), at(2026, 12, 17, 12));
    // Entries only ahead of the clock: the latest of them.
    const Dictionary ahead = record({{"all_3rd_202801", QDate(2015, 1, 1)}, {"all_3rd_202712", QDate(2014, 1, 1)}});
    EXPECT_EQ(VBDate(beneficiary("MEX"), "3rd", ahead), at(2015, 1, 1));
    // An own entry while married, without a spouse or all-areas entry: now.
    const Dictionary ownOnly = record({{"mex_4th_202612", QDate(2001, 1, 1)}});
    EXPECT_EQ(VBDate(beneficiary("MEX", "FRAN", true), "4th", ownOnly), at(2026, 12, 17, 12));
}

} // namespace
