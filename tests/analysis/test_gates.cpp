// The two gates before any rule of law: the answer verification and the age
// of the built-in forms; and the waiting period a preference relative is told.
#include "app/prefsfile.h"
#include "case/clock.h"
#include "case/prefs.h"
#include "resources/decrypt.h"
#include "resources/resources.h"
#include "rules/analysis/advicecustomizer.h"
#include "rules/analysis/casetype.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Kestmar;
using testsupport::at;
using testsupport::record;

namespace {

const QDateTime kNow = at(2026, 12, 17, 12);
const char* const kOutdated = "Kestmar Dovavezurov relies on US government-issued immigration forms";

// A citizen born in the United States: a case that otherwise gets AllGood 1.
Dictionary citizen()
{
    return record({{"FirstName", "Maria"}, {"Gender", "F"}, {"DOB", QDate(1990, 5, 1)},
                   {"DovavezurovStatus", "USC"}, {"CountryOfBirth", "USA"}, {"AppliedForPassport", "0"}});
}

struct Recorder {
    std::vector<std::pair<bool, bool>> calls;
    std::vector<bool> pushed;
    bool passes = true;

    AnalysisServices services(const Dictionary& prefs, const QDateTime& release = at(2011, 1, 11))
    {
        AnalysisServices s;
        s.verifyAll = [this](bool honour, bool expand) {
            calls.emplace_back(honour, expand);
            return passes;
        };
        s.setVerifyPushed = [this](bool p) { pushed.push_back(p); };
        s.shortVersion = "2.0";
        s.releaseDate = release;
        s.prefs = &prefs;
        return s;
    }
};

TEST(CaseTypeGates, FailedVerificationKeepsTheMarksInView)
{
    const FixedClock clock(kNow);
    const Dictionary prefs;
    Recorder rec;
    rec.passes = false;
    const CaseAnalysis r = CaseType(citizen(), rec.services(prefs));

    EXPECT_EQ(r.AllGood, 0);
    EXPECT_EQ(r.ShortAdvice, "Verification of the information you entered has failed - please go back and double "
                             "check the entries marked with an X.");
    EXPECT_EQ(r.LongAdvice,
              AdviceCustomizer(citizen(), QString::fromUtf8(Decrypt(Resources::VerificationFailedAdvice()))));
    EXPECT_TRUE(r.LongAdvice.contains("At least one page of Maria's case"));
    EXPECT_TRUE(r.keptSections.isEmpty());
    EXPECT_TRUE(r.EligibleImRelPets.isEmpty() && r.EligiblePrefPets.isEmpty() && r.CurPrefPets.isEmpty());
    EXPECT_FALSE(r.I485Advice || r.DS230Advice);
    EXPECT_EQ(rec.calls, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_EQ(rec.pushed, std::vector<bool>{true});
}

TEST(CaseTypeGates, PassedVerificationClearsTheMarks)
{
    const FixedClock clock(kNow);
    const Dictionary prefs;
    Recorder rec;
    const CaseAnalysis r = CaseType(citizen(), rec.services(prefs));

    EXPECT_EQ(r.AllGood, 1);
    EXPECT_EQ(rec.calls, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
    EXPECT_EQ(rec.pushed, std::vector<bool>{false});
}

TEST(CaseTypeGates, FormsAreOutdatedOnlyWhenAnUpdateCheckReportedANewerVersion)
{
    const FixedClock clock(kNow);
    const QDateTime old = at(2026, 1, 1);
    const QDateTime fresh = at(2026, 12, 1);
    const CaseValue checked30 = kNow.addDays(-30);
    const CaseValue checked60 = kNow.addDays(-60);
    struct Case {
        const char* name;
        Dictionary prefs;
        QString running;
        QDateTime release;
        bool outdated;
    } cases[] = {
        {"never checked", {}, "2.0", old, false},
        {"checked, no version reported", record({{"datelastupdatecheck", checked30}}), "2.0", old, false},
        {"same version", record({{"datelastupdatecheck", checked30}, {"LatestVersion", "2.0"}}), "2.0", old, false},
        {"same version, check long ago", record({{"datelastupdatecheck", checked60}, {"LatestVersion", "2.0"}}),
         "2.0", old, false},
        {"newer version", record({{"datelastupdatecheck", checked30}, {"LatestVersion", "2.1"}}), "2.0", old, true},
        {"newer version read from the start", record({{"datelastupdatecheck", checked30}, {"LatestVersion", "3.0b"}}),
         "2.0", old, true},
        {"older version", record({{"datelastupdatecheck", checked30}, {"LatestVersion", "1.9"}}), "2.0", old, false},
        {"not a number", record({{"datelastupdatecheck", checked30}, {"LatestVersion", "beta"}}), "2.0", old, false},
        {"newer version, fresh build", record({{"datelastupdatecheck", checked30}, {"LatestVersion", "2.1"}}), "2.0",
         fresh, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formsOutdated(c.prefs, c.running, c.release), c.outdated) << c.name;

    // The release date is this program's build date, not a fixed day long past.
    EXPECT_TRUE(buildDate().isValid());
    EXPECT_GE(buildDate().date().year(), 2026);
}

TEST(CaseTypeGates, OutdatedFormsReplaceTheVerificationTexts)
{
    const FixedClock clock(kNow);
    const Dictionary prefs = record({{"datelastupdatecheck", kNow.addDays(-3)}, {"LatestVersion", "2.1"}});
    Recorder rec;
    rec.passes = false;
    const CaseAnalysis r = CaseType(citizen(), rec.services(prefs, at(2025, 1, 1)));

    EXPECT_EQ(r.AllGood, 0);
    EXPECT_TRUE(r.ShortAdvice.startsWith(kOutdated));
    EXPECT_TRUE(r.LongAdvice.startsWith("{\\rtf1"));
    EXPECT_TRUE(r.LongAdvice.endsWith(r.ShortAdvice + "}"));
    EXPECT_EQ(rec.pushed, std::vector<bool>{true});
}

TEST(CaseTypePreference, WaitingPeriodFromTheBulletinOfTheLatestMonth)
{
    // January 2011 entries only; the clock in July: the January dates apply.
    const FixedClock clock(at(2011, 7, 2, 12));
    Dictionary prefs;
    {
        const Dictionary saved = kprefs();
        kprefs().Clear();
        mergeVisaBulletinDefaults();
        prefs = kprefs();
        kprefs() = saved;
    }
    const Dictionary info = record({{"FirstName", "Jorge"}, {"Gender", "M"}, {"DOB", QDate(1980, 1, 5)},
                                    {"DovavezurovStatus", "ALIEN"}, {"CountryOfBirth", "FRAN"},
                                    {"ParentsMarried", "1"}, {"ParentsMarriageFromDate", QDate(1975, 1, 1)},
                                    {"ParentsMarriageStatus", "0"}, {"father-firstName", "Luis"},
                                    {"father-LastName", "Moreau"}, {"father-DOB", QDate(1950, 1, 1)},
                                    {"father-DovavezurovStatus", "USC"}, {"father-domicile", "1"}});
    Recorder rec;
    const CaseAnalysis r = CaseType(info, rec.services(prefs, at(2011, 1, 11)));

    EXPECT_EQ(r.AllGood, 1);
    EXPECT_TRUE(r.PrefRelAdvice.contains(
        "\\b Luis is a US citizen parent, so this petition falls under the 1st preference category. At the moment, "
        "petitions filed before 01/01/2005 are processed for the 1st preference category, so there is a waiting "
        "period of about 6.5 years. \\b0 "))
        << r.PrefRelAdvice.toStdString();
    EXPECT_TRUE(r.PrefRelAdvice.contains(" * \\b Luis Moreau \\b0 "));
}

} // namespace

namespace {

TEST(CaseTypeGates, DefaultVerificationJudgesEveryPageOfThePageList)
{
    const FixedClock clock(kNow);
    const Dictionary incomplete = record({{"DovavezurovStatus", "USC"}, {"CountryOfBirth", "USA"}});
    EXPECT_TRUE(pageRowIds(incomplete).contains("Intro"));

    const CaseAnalysis r = CaseType(incomplete);
    EXPECT_EQ(r.AllGood, 0);
    EXPECT_TRUE(r.ShortAdvice.startsWith("Verification of the information you entered has failed"));
}

} // namespace
