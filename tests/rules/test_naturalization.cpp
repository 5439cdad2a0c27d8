// Earliest naturalization filing date: five- and three-year paths, breaks of
// residence, days abroad, the 18th birthday and the present moment.
#include "case/clock.h"
#include "case/kestmar.h"
#include "rules/naturalization.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::at;

namespace {

const QDateTime kNow = at(2026, 12, 17, 10, 30);

using testsupport::Pairs;
using testsupport::make;

Pairs trip(int n, QDate from, QDate to, const char* document = "3")
{
    const QString t = QStringLiteral("Trip %1-").arg(n);
    return {{t + "countrylist", "MEXI"}, {t + "fromdate", from}, {t + "todate", to}, {t + "I131orN470", document}};
}

Pairs operator+(Pairs a, const Pairs& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

const Pairs kCitizenSpouse{{"Spouse 0-unique", "s"},
                           {"Spouse 0-MarriageStatus", "0"},
                           {"Spouse 0-DovavezurovStatus", "USC"},
                           {"Spouse 0-MarriedOrSeparated", "0"},
                           {"Spouse 0-MarriageFromDate", QDate(2020, 1, 1)},
                           {"Spouse 0-CitizenshipAcquisition", "0"}};

} // namespace

TEST(NaturalizationDate, Table)
{
    FixedClock clock(kNow);
    struct Row {
        const char* name;
        Pairs pairs;
        std::optional<QDateTime> lenient, strict;
        int reason; // kIntegerMessage after the strict call
    };
    const Pairs adult{{"DOB", QDate(1990, 5, 5)}};
    const Pairs recent = adult + Pairs{{"LPRDate", QDate(2024, 6, 1)}};
    const std::vector<Row> rows = {
        {"no date of birth", {{"LPRDate", QDate(2024, 6, 1)}}, std::nullopt, std::nullopt, 0},
        {"no residence date", adult, std::nullopt, std::nullopt, 0},
        {"residence date as text", adult + Pairs{{"LPRDate", "D/S"}}, std::nullopt, std::nullopt, 0},
        {"five years less 90 days", recent, day(2029, 3, 3), day(2029, 3, 3), 0},
        {"already eligible: the present moment", adult + Pairs{{"LPRDate", QDate(2010, 1, 1)}}, kNow, kNow, 0},
        {"not before the 18th birthday", {{"DOB", QDate(2012, 3, 1)}, {"LPRDate", QDate(2015, 1, 1)}},
         day(2030, 3, 1), day(2030, 3, 1), 0},
        {"born on 29 February: 18 on 1 March", {{"DOB", QDate(2012, 2, 29)}, {"LPRDate", QDate(2015, 1, 1)}},
         day(2030, 3, 1), day(2030, 3, 1), 0},
        // A year abroad restarts residence: N years less 364 days from the return.
        {"366 days abroad", adult + Pairs{{"LPRDate", QDate(2020, 1, 1)}} + trip(0, QDate(2022, 1, 1), QDate(2023, 1, 2)),
         day(2027, 1, 3), day(2027, 1, 3), 0},
        {"exactly 365 days abroad", adult + Pairs{{"LPRDate", QDate(2020, 1, 1)}} + trip(0, QDate(2022, 1, 1), QDate(2023, 1, 1)),
         day(2027, 1, 2), day(2027, 1, 2), 0},
        {"364 days abroad: only the strict reading breaks",
         adult + Pairs{{"LPRDate", QDate(2020, 1, 1)}} + trip(0, QDate(2022, 1, 1), QDate(2022, 12, 31)), kNow,
         day(2027, 10, 2), 0},
        {"179 days abroad breaks nothing",
         adult + Pairs{{"LPRDate", QDate(2024, 1, 1)}} + trip(0, QDate(2025, 1, 1), QDate(2025, 6, 29)),
         day(2028, 10, 3), day(2028, 10, 3), 0},
        {"180 days abroad: strict reading breaks",
         adult + Pairs{{"LPRDate", QDate(2024, 1, 1)}} + trip(0, QDate(2025, 1, 1), QDate(2025, 6, 30)),
         day(2028, 10, 3), day(2030, 4, 1), 0},
        {"an N-470 keeps residence",
         adult + Pairs{{"LPRDate", QDate(2020, 1, 1)}} + trip(0, QDate(2022, 1, 1), QDate(2023, 1, 2), "1"), kNow, kNow, 0},
        {"a reentry permit does not",
         adult + Pairs{{"LPRDate", QDate(2020, 1, 1)}} + trip(0, QDate(2022, 1, 1), QDate(2023, 1, 2), "0"),
         day(2027, 1, 3), day(2027, 1, 3), 0},
        {"a trip before residence breaks nothing",
         adult + Pairs{{"LPRDate", QDate(2021, 6, 1)}} + trip(0, QDate(2019, 1, 1), QDate(2021, 5, 1)),
         kNow, kNow, 0},
        {"trips after one without a country are not read",
         adult + Pairs{{"LPRDate", QDate(2020, 1, 1)}} + trip(1, QDate(2022, 1, 1), QDate(2023, 1, 2)), kNow, kNow, 0},
        // Married to a citizen: three years, counted also from the marriage and citizenship.
        {"citizen spouse: three years less 90 days", recent + kCitizenSpouse, day(2027, 3, 3), day(2027, 3, 3), 1},
        {"citizen spouse married recently", recent + kCitizenSpouse + Pairs{{"Spouse 0-MarriageFromDate", QDate(2026, 6, 1)}},
         day(2029, 3, 3), day(2029, 3, 3), 0},
        {"spouse naturalized recently",
         adult + Pairs{{"LPRDate", QDate(2025, 6, 1)}} + kCitizenSpouse
             + Pairs{{"Spouse 0-CitizenshipAcquisition", "3"}, {"Spouse 0-DateOfNaturalization", QDate(2026, 10, 1)}},
         day(2029, 10, 1), day(2029, 10, 1), 1},
        {"spouse's naturalization date missing",
         recent + kCitizenSpouse + Pairs{{"Spouse 0-CitizenshipAcquisition", "2"}}, std::nullopt, std::nullopt, 0},
        {"marriage date missing", recent + kCitizenSpouse + Pairs{{"Spouse 0-MarriageFromDate", CaseValue()}},
         std::nullopt, std::nullopt, 0},
        {"separated from the citizen spouse", recent + kCitizenSpouse + Pairs{{"Spouse 0-MarriedOrSeparated", "1"}},
         day(2029, 3, 3), day(2029, 3, 3), 0},
        {"resident spouse", recent + kCitizenSpouse + Pairs{{"Spouse 0-DovavezurovStatus", "LPR"}}, day(2029, 3, 3),
         day(2029, 3, 3), 0},
        {"class IB1", recent + Pairs{{"LPRCategory", "ib1"}}, day(2027, 3, 3), day(2027, 3, 3), 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Dictionary info = make(r.pairs);
        EXPECT_EQ(NaturalizationDate(info, true), r.lenient);
        EXPECT_EQ(NaturalizationDate(info, false), r.strict);
        EXPECT_EQ(kIntegerMessage, r.reason);
    }
}

TEST(NaturalizationDate, DaysAbroadBeyondTheLimitPushTheDateBack)
{
    FixedClock clock(kNow);
    // Six trips of 170 days, ten days apart: 1020 days abroad, none breaking residence.
    Pairs pairs{{"DOB", QDate(1980, 1, 1)}, {"LPRDate", QDate(2023, 1, 1)}};
    QDate from(2023, 2, 1);
    struct Span {
        QDate from, to;
    };
    std::vector<Span> spans;
    for (int n = 0; n < 6; ++n) {
        pairs = pairs + trip(n, from, from.addDays(170));
        spans.push_back({from, from.addDays(170)});
        from = from.addDays(180);
    }
    auto abroad = [&](QDate end) {
        int days = 0;
        for (QDate d = end.addYears(-5); d < end; d = d.addDays(1))
            for (const Span& s : spans)
                if (d >= s.from && d < s.to)
                    ++days;
        return days;
    };
    const auto result = NaturalizationDate(make(pairs), false);
    ASSERT_TRUE(result.has_value());
    const QDate d = result->date();
    EXPECT_GT(d, QDate(2027, 10, 3)); // later than five years less 90 days
    EXPECT_LE(abroad(d), 912);
    EXPECT_GT(abroad(d.addDays(-1)), 912); // and the first such day
}

TEST(NaturalizationDate, ThePresentMomentIsReadOnceAndCanBeShared)
{
    const Dictionary info = make({{"DOB", QDate(1980, 1, 1)}, {"LPRDate", QDate(2010, 1, 1)}});
    const QDateTime moment = at(2026, 12, 17, 23, 59, 59);
    EXPECT_EQ(NaturalizationDate(info, true, moment), moment);
    EXPECT_EQ(NaturalizationDate(info, true, moment), NaturalizationDate(info, false, moment));
}
