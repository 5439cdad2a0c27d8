// Whole cases through the analysis, at a fixed clock: the verdict, the kept
// advice sections, the petitioner lists and the route entries.
#include "app/prefsfile.h"
#include "case/clock.h"
#include "case/prefs.h"
#include "rules/analysis/casetype.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;

namespace {

const QDateTime kNow = at(2026, 12, 17, 12);

// The built-in bulletin entries (January 2011) as the only preferences.
Dictionary bulletinPrefs()
{
    const Dictionary saved = kprefs();
    kprefs().Clear();
    mergeVisaBulletinDefaults();
    const Dictionary dates = kprefs();
    kprefs() = saved;
    return dates;
}

// A case record built from key/value pairs, with helpers for people.
struct Case {
    Dictionary d;
    Case& set(const QString& k, const CaseValue& v)
    {
        d.SetValue(k, v);
        return *this;
    }
    Case& person(const QString& first, const char* gender, QDate dob)
    {
        return set("FirstName", first).set("LastName", "Rivera").set("Gender", gender).set("DOB", dob);
    }
    // The beneficiary's marriage to "Spouse 0", still in force.
    Case& spouse(const char* status, QDate from)
    {
        return set("Spouse 0-unique", "101")
            .set("Spouse 0-isafiance", "0")
            .set("Spouse 0-MarriageStatus", "0")
            .set("Spouse 0-MarriageFromDate", from)
            .set("Spouse 0-MarriedOrSeparated", "0")
            .set("Spouse 0-firstName", "Daniel")
            .set("Spouse 0-LastName", "Rivera")
            .set("Spouse 0-DOB", QDate(1988, 2, 2))
            .set("Spouse 0-DovavezurovStatus", status)
            .set("Spouse 0-CitizenshipAcquisition", "0")
            .set("Spouse 0-domicile", "1");
    }
    // A US-citizen father married to the mother before the birth.
    Case& citizenFather()
    {
        return set("ParentsMarried", "1")
            .set("ParentsMarriageFromDate", QDate(1990, 1, 1))
            .set("ParentsMarriageStatus", "0")
            .set("father-firstName", "Luis")
            .set("father-LastName", "Rivera")
            .set("father-DOB", QDate(1965, 1, 1))
            .set("father-DovavezurovStatus", "USC")
            .set("father-CitizenshipAcquisition", "2")
            .set("father-DateOfNaturalization", QDate(2000, 1, 1))
            .set("father-domicile", "1");
    }
    // Answers of an intending immigrant that close no route.
    Case& cleanEntry(const char* status)
    {
        return set("DovavezurovStatus", status)
            .set("CountryOfBirth", "MEX")
            .set("proceedings", "0")
            .set("ThreeYearBar", "0")
            .set("TenYearBar", "0")
            .set("I94", "1")
            .set("HaveProofOfEntry", "1")
            .set("VisaType", "B2")
            .set("ChangedStatus", "0")
            .set("RomanAlph", "1");
    }
};

struct Expect {
    const char* name;
    Dictionary info;
    int allGood;
    QList<int> kept;
    QString shortAdvice;                 // "" : not checked
    QStringList imRel, pref, curPref;    // relative prefixes of the records
    bool i485 = false, ds230 = false;
    QStringList shown = {}, cut = {}; // headings of the long advice kept and cut
};

QStringList prefixes(const QStringList& records)
{
    QStringList out;
    for (const QString& r : records)
        out << r.section(QLatin1Char(','), 0, 1);
    return out;
}

AnalysisServices quietServices(const Dictionary& prefs)
{
    AnalysisServices s;
    s.verifyAll = [](bool, bool) { return true; };
    s.setVerifyPushed = [](bool) {};
    s.shortVersion = "1.0";
    s.releaseDate = at(2011, 1, 11);
    s.prefs = &prefs;
    return s;
}

TEST(CaseType, WholeCases)
{
    const FixedClock clock(kNow);
    const Dictionary prefs = bulletinPrefs();

    const std::vector<Expect> cases = {
        {"citizen born in the United States",
         Case().person("Maria", "F", QDate(1990, 5, 1)).set("DovavezurovStatus", "USC").set("CountryOfBirth", "USA")
             .set("AppliedForPassport", "0").d,
         1, {1, 5},
         "Maria is already a US citizen and Kestmar Dovavezurov can prepare a US Passport Application to document "
         "Maria's status.",
         {}, {}, {}, false, false, {"Citizenship by birth in the United States", "Applying for the passport"},
         {"Citizenship at birth through", "Citizenship derived"}},
        {"child citizen at birth through the mother, born abroad",
         Case().person("Sofia", "F", QDate(2016, 4, 2)).set("DovavezurovStatus", "USC").set("CountryOfBirth", "MEX")
             .set("AppliedForPassport", "0").set("mother-DovavezurovStatus", "USC")
             .set("mother-CitizenshipAcquisition", "0").set("mother-LivedInUSPriorToBirthForTimeNeeded", "1").d,
         1, {2, 5},
         "Sofia is already a US citizen and Kestmar Dovavezurov can prepare a Consular Report of Birth and a US "
         "Passport Application to document Sofia's status."},
        {"child who derived citizenship as a resident",
         Case().person("Tomas", "M", QDate(2012, 3, 1)).set("DovavezurovStatus", "USC").set("CountryOfBirth", "MEX")
             .set("AppliedForPassport", "0").set("LPRDate", QDate(2015, 6, 1)).set("Custody", "1")
             .set("mother-DovavezurovStatus", "USC").set("mother-CitizenshipAcquisition", "2")
             .set("mother-DateOfNaturalization", QDate(2018, 4, 1)).d,
         1, {3, 5},
         "Tomas is already a US citizen and Kestmar Dovavezurov can prepare a US Passport Application to document "
         "Tomas's status.",
         {}, {}, {}, false, false, {"Citizenship derived as a child"}, {"Citizenship by birth"}},
        {"conditional resident in the filing window",
         Case().person("Ana", "F", QDate(1992, 7, 7)).set("DovavezurovStatus", "LPR").set("CountryOfBirth", "MEX")
             .set("LPRDate", QDate(2025, 2, 1)).set("LPRExpirydate", QDate(2027, 2, 1)).set("AppliedI751", "0")
             .set("LPRCategory", "CR1").spouse("USC", QDate(2024, 6, 1)).set("I751Q7", "0").set("N400Q25", "0").d,
         1, {}, "Kestmar Dovavezurov can help Ana remove the conditions on her residence."},
        {"conditional resident before the window",
         Case().person("Ana", "F", QDate(1992, 7, 7)).set("DovavezurovStatus", "LPR").set("CountryOfBirth", "MEX")
             .set("LPRDate", QDate(2025, 8, 1)).set("LPRExpirydate", QDate(2027, 8, 1)).set("AppliedI751", "0")
             .set("LPRCategory", "CR1").spouse("USC", QDate(2024, 6, 1)).d,
         0, {},
         "Ana has conditional permanent resident status. Before her status expires and no earlier than 90 days "
         "before expiration, Ana will need to petition to remove conditions on her residence."},
        {"immediate relative adjusting status",
         Case().person("Elena", "F", QDate(1994, 9, 9)).cleanEntry("NIV").spouse("USC", QDate(2025, 3, 3))
             .set("fourtycredits", "1").d,
         1, {11, 10, 7, 2},
         "Elena has a qualifying relative and this software can assist her to get permanent resident status.",
         {"Spouse 0,C"}, {}, {}, true, true,
         {"The route: adjustment of status in the United States", "Affidavit of support.", "No unlawful presence",
          " * \\b Daniel Rivera \\b0 ", "Elena will not need an affidavit of support"},
         {"The route: consular processing", "Unlawful presence.", "Visa Waiver"}},
        {"consular case: spouse abroad",
         Case().person("Elena", "F", QDate(1994, 9, 9)).cleanEntry("ALIEN").spouse("USC", QDate(2025, 3, 3))
             .set("fourtycredits", "1").d,
         1, {11, 10, 7, 4, 1}, "", {"Spouse 0,C"}, {}, {}, false, true, {"The route: consular processing"},
         {"The route: adjustment of status in the United States"}},
        {"inadmissible applicant",
         Case().person("Elena", "F", QDate(1994, 9, 9)).cleanEntry("NIV").spouse("USC", QDate(2025, 3, 3))
             .set("fourtycredits", "1").set("Inadmissible", "1").set("DS230Q41", "1").d,
         0, {11, 10, 7},
         "Elena needs professional assistance to verify whether there are any issues that can render her "
         "inadmissible or deportable from the United States.",
         {"Spouse 0,C"}},
        {"preference relative who can petition",
         Case().person("Jorge", "M", QDate(1995, 1, 5)).cleanEntry("ALIEN").citizenFather().d,
         1, {12, 15, 7},
         "Jorge has one or more preference-relative(s) who can sponsor him for permanent residence. (green card)",
         {}, {"father,1st"}},
        // Filed before the Mexican cut-off of the 1st category, 1993-01-08.
        {"preference relative with a current priority date",
         Case().person("Jorge", "M", QDate(1995, 1, 5)).cleanEntry("ALIEN").citizenFather()
             .set("father-EverFiledPetition", "2").set("father-DatePetFiled", QDate(1992, 6, 1)).d,
         0, {7},
         "Jorge has a current priority date and can now apply for permanent residence, but this version of Kestmar "
         "Dovavezurov can not assist Jorge at this time.",
         {}, {}, {"father,1st"}},
        {"preference relative waiting for the priority date",
         Case().person("Jorge", "M", QDate(1995, 1, 5)).cleanEntry("ALIEN").citizenFather()
             .set("father-EverFiledPetition", "1").set("father-DatePetFiled", QDate(2016, 6, 1)).d,
         0, {7}, "While Jorge has a qualifying relative, Kestmar Dovavezurov can not assist Jorge at this time."},
        {"no qualifying relative",
         Case().person("Jorge", "M", QDate(1995, 1, 5)).cleanEntry("ALIEN").set("RomanAlph", "0").d,
         0, {},
         "Jorge has no qualifying relatives and this software can not assist him to get permanent resident status."},
        {"conditional status granted in error (married over two years before residence)",
         Case().person("Ana", "F", QDate(1992, 7, 7)).set("DovavezurovStatus", "LPR").set("CountryOfBirth", "MEX")
             .set("LPRDate", QDate(2025, 8, 1)).set("LPRExpirydate", QDate(2027, 8, 1)).set("AppliedI751", "0")
             .set("LPRCategory", "CR1").spouse("USC", QDate(2022, 6, 1)).d,
         0, {},
         "Ana became a permanent resident more than two years after getting married, and was granted conditional "
         "status in error. Ana should use form I-90 to apply for a replacement permanent resident card instead of "
         "applying for removal of conditions. Kestmar Dovavezurov can not assist you any further with this "
         "procedure, as Ana's case is a result of USCIS error."},
        {"pending adjustment of status",
         Case().person("Elena", "F", QDate(1994, 9, 9)).cleanEntry("NIV").set("EverAppliedForLPR", "3").d,
         1, {},
         "Elena has an application for adjustment of status to permanent resident pending. If Elena will need to "
         "renew her employment authorization or advance parole document, Kestmar Dovavezurov can prepare an "
         "application for a renewed employment authorization and/or advance parole document."},
        {"child under two of a resident mother",
         Case().person("Lia", "F", QDate(2025, 6, 1)).cleanEntry("ALIEN").set("mother-DovavezurovStatus", "LPR")
             .set("mother-LPRDate", QDate(2020, 1, 1)).d,
         0, {}, ""},
        {"petitioner who did not file tax returns",
         Case().person("Elena", "F", QDate(1994, 9, 9)).cleanEntry("NIV").spouse("USC", QDate(2025, 3, 3))
             .set("Spouse 0-FiledTaxReturn", "1").d,
         0, {7},
         "Elena is not eligible to use Kestmar Dovavezurov for consular processing or for adjustment of status to "
         "obtain permanent residence.",
         {}, {}, {}, false, false, {"The petitioner Daniel has not filed US federal tax returns"}},
        {"K-1 entrant not married to the petitioner, also under proceedings",
         Case().person("Elena", "F", QDate(1994, 9, 9)).cleanEntry("NIV").spouse("USC", QDate(2025, 3, 3))
             .set("fourtycredits", "1").set("proceedings", "1").set("VisaType", "K1").set("K1", "0").d,
         0, {11, 10, 7},
         "Elena is not married to the K visa petitioner. Elena should consult with an experienced immigration "
         "attorney to make sure that she is eligible to apply for permanent resident status or an immigrant visa.",
         {"Spouse 0,C"}},
        {"K-3 entrant married to the petitioner: adjustment only",
         Case().person("Elena", "F", QDate(1994, 9, 9)).cleanEntry("NIV").spouse("USC", QDate(2025, 3, 3))
             .set("fourtycredits", "1").set("VisaType", "K3").set("K1", "1").d,
         1, {11, 10, 7, 2, 3}, "", {"Spouse 0,C"}, {}, {}, true, false,
         {"Consular processing is not available"}},
        {"resident with a year abroad who also owes taxes",
         Case().person("Wei", "M", QDate(1970, 3, 3)).set("DovavezurovStatus", "LPR").set("CountryOfBirth", "CHIN")
             .set("LPRDate", QDate(2015, 1, 10)).set("LPRExpirydate", QDate(2035, 1, 10)).set("LPRCategory", "IR5")
             .set("Trip 0-countrylist", "CHIN").set("Trip 0-I131orN470", "3")
             .set("Trip 0-fromdate", QDate(2018, 1, 1)).set("Trip 0-todate", QDate(2019, 2, 1))
             .set("N400QA", "1").set("N400Q5", "1").d,
         0, {1},
         "Wei owes taxes that are overdue. Wei should first pay his taxes before applying for citizenship and "
         "correct his responses accordingly or should consult with an experienced immigration attorney to make sure "
         "that he is eligible to be naturalized as a US citizen."},
        {"resident under the five-year rule",
         Case().person("Wei", "M", QDate(1970, 3, 3)).set("DovavezurovStatus", "LPR").set("CountryOfBirth", "CHIN")
             .set("LPRDate", QDate(2019, 1, 10)).set("LPRExpirydate", QDate(2029, 1, 10)).set("LPRCategory", "IR5")
             .set("N400QA", "1").d,
         1, {1},
         "Wei can apply for US Citizenship today. Kestmar Dovavezurov can assist Wei prepare all the necessary "
         "paperwork."},
        {"resident married to a citizen, three-year rule",
         Case().person("Ana", "F", QDate(1990, 3, 3)).set("DovavezurovStatus", "LPR").set("CountryOfBirth", "PHIL")
             .set("LPRDate", QDate(2023, 6, 1)).set("LPRExpirydate", QDate(2033, 6, 1)).set("LPRCategory", "IR1")
             .spouse("USC", QDate(2021, 5, 5)).set("N400QA", "1").d,
         1, {2}, "Ana can apply for US Citizenship today. Kestmar Dovavezurov can assist Ana prepare all the necessary "
                 "paperwork.",
         {}, {}, {}, false, false, {"three years as the spouse"}, {"five years as a permanent resident"}},
        {"resident who has to wait",
         Case().person("Wei", "M", QDate(1970, 3, 3)).set("DovavezurovStatus", "LPR").set("CountryOfBirth", "CHIN")
             .set("LPRDate", QDate(2023, 6, 1)).set("LPRExpirydate", QDate(2033, 6, 1)).set("LPRCategory", "IR5").d,
         0, {1},
         "Wei is not eligible to apply for citizenship at this time. Provided that all general requirements for "
         "citizenship are satisfied, Wei will be eligible to apply for citizenship on 03/03/2028."},
    };

    for (const Expect& e : cases) {
        SCOPED_TRACE(e.name);
        const CaseAnalysis r = CaseType(e.info, quietServices(prefs));
        EXPECT_EQ(r.AllGood, e.allGood);
        EXPECT_EQ(r.keptSections, e.kept);
        if (!e.shortAdvice.isEmpty())
            EXPECT_EQ(r.ShortAdvice, e.shortAdvice);
        EXPECT_EQ(prefixes(r.EligibleImRelPets), e.imRel);
        EXPECT_EQ(prefixes(r.EligiblePrefPets), e.pref);
        EXPECT_EQ(prefixes(r.CurPrefPets), e.curPref);
        EXPECT_EQ(r.I485Advice.has_value(), e.i485);
        EXPECT_EQ(r.DS230Advice.has_value(), e.ds230);
        EXPECT_TRUE(r.LongAdvice.startsWith("{\\rtf1")) << r.LongAdvice.left(80).toStdString();
        for (const QString& heading : e.shown)
            EXPECT_TRUE(r.LongAdvice.contains(heading)) << heading.toStdString();
        for (const QString& heading : e.cut)
            EXPECT_FALSE(r.LongAdvice.contains(heading)) << heading.toStdString();
        for (const QString& text : {r.LongAdvice, r.PrefRelAdvice, r.I485Advice.value_or(""), r.DS230Advice.value_or("")}) {
            EXPECT_FALSE(text.contains("^S", Qt::CaseInsensitive) || text.contains("^A", Qt::CaseInsensitive)
                         || text.contains("^0^"))
                << text.toStdString();
        }
    }
}

} // namespace
