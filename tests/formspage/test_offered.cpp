// Which documents the Forms page offers, by the beneficiary's status, and
// what each offered document's description says.
#include "case/clock.h"
#include "case/kestmar.h"
#include "forms/formtag.h"
#include "forms/offered.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using testsupport::at;
using testsupport::record;
using Forms::Package;

namespace {

QStringList tags(const Forms::PackageOffer& offer)
{
    QStringList out;
    for (const Forms::DocumentRow& row : offer.rows)
        out << row.tag;
    return out;
}

QStringList tickedTags(const Forms::PackageOffer& offer)
{
    QStringList out;
    for (const Forms::DocumentRow& row : offer.rows)
        if (row.kind == Forms::RowKind::Ticked)
            out << row.tag;
    return out;
}

class OfferedTest : public ::testing::Test {
protected:
    Kestmar::FixedClock clock{at(2026, 12, 17, 12)};
};

// A citizen child born abroad who qualifies for the report of birth.
Dictionary citizenChild()
{
    return record({{"DovavezurovStatus", "USC"},
                   {"AppliedForPassport", "0"},
                   {"DOB", at(2015, 3, 1)},
                   {"Previous Employment 0-country", "MEX"},
                   {"LPRBefore18", "0"},
                   {"CountryOfBirth", "MEX"},
                   {"IssuedNatzCertOrBirthRep", "0"}});
}

TEST_F(OfferedTest, OutcomesInTheirOrder)
{
    struct Case {
        const char* what;
        Dictionary info;
        Package expected;
    };
    auto with = [](Dictionary d, const char* key, const CaseValue& v) {
        d.SetValue(QString::fromUtf8(key), v);
        return d;
    };
    const Case cases[] = {
        {"citizen child", citizenChild(), Package::CitizenChild},
        {"born in PR counts as abroad", with(citizenChild(), "CountryOfBirth", "PR"), Package::CitizenChild},
        {"report of birth answer 2 passes", with(citizenChild(), "IssuedNatzCertOrBirthRep", "2"), Package::CitizenChild},
        {"no date of birth counts as a child", with(citizenChild(), "DOB", CaseValue()), Package::CitizenChild},
        {"born in GUAM", with(citizenChild(), "CountryOfBirth", "guam"), Package::Passport},
        {"naturalization certificate", with(citizenChild(), "IssuedNatzCertOrBirthRep", "1"), Package::Passport},
        {"17, school entry 0 in the USA", with(with(citizenChild(), "DOB", at(2009, 6, 1)), "Previous Employment 0-country", "USA"), Package::Passport},
        {"18 years old", with(citizenChild(), "DOB", at(2008, 12, 17)), Package::Passport},
        {"resident before 18", with(citizenChild(), "LPRBefore18", "1"), Package::Passport},
        {"citizen who applied for a passport", with(citizenChild(), "AppliedForPassport", "1"), Package::None},
        {"US national", record({{"DovavezurovStatus", "USN"}}), Package::None},
        {"resident without a residence date", record({{"DovavezurovStatus", "LPR"}}), Package::None},
        {"resident of exactly 2.5 years", record({{"DovavezurovStatus", "LPR"}, {"LPRDate", at(2026, 12, 17, 12).addSecs(-qint64(2.5 * 31556926))}}), Package::ConditionRemoval},
        {"resident one day more", record({{"DovavezurovStatus", "LPR"}, {"LPRDate", at(2026, 12, 16, 12).addSecs(-qint64(2.5 * 31556926))}}), Package::Naturalization},
        {"resident since a text date", record({{"DovavezurovStatus", "lpr"}, {"LPRDate", "Present"}}), Package::ConditionRemoval},
        {"pending adjustment", record({{"DovavezurovStatus", "EWI"}, {"EverAppliedForLPR", "3"}}), Package::TravelAndWork},
        {"pending adjustment without status", record({{"EverAppliedForLPR", "3"}}), Package::TravelAndWork},
        {"pending adjustment while abroad", record({{"DovavezurovStatus", "ALIEN"}, {"EverAppliedForLPR", "3"}}), Package::FamilyRoute},
        {"non-immigrant", record({{"DovavezurovStatus", "NIV"}, {"EverAppliedForLPR", "2"}}), Package::FamilyRoute},
        {"nothing answered", Dictionary(), Package::FamilyRoute},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Forms::ChoosePackage(c.info), c.expected) << c.what;
}

TEST_F(OfferedTest, CitizenAndPassportPackages)
{
    const auto child = Forms::OfferedDocuments(citizenChild());
    EXPECT_EQ(tags(child), QStringList({"Advice", "DS2029", "DS11,1", "DS11,0", "ignore", "DS2029Instructions",
                                        "PhotoGuideInstructions"}));
    EXPECT_EQ(tickedTags(child), QStringList({"Advice", "DS2029", "DS11,1"}));
    EXPECT_EQ(child.rows[4].kind, Forms::RowKind::Header);
    EXPECT_EQ(child.rows[4].title, "Government Instructions");
    EXPECT_FALSE(child.hasCoverLetter);
    EXPECT_TRUE(child.coverLetterForms.isEmpty());

    Dictionary adult = citizenChild();
    adult.SetValue(QStringLiteral("DOB"), at(1980, 1, 1));
    const auto passport = Forms::OfferedDocuments(adult);
    EXPECT_EQ(tags(passport), QStringList({"Advice", "DS11,1", "DS11,0", "PhotoGuideInstructions", "ignore", "I9",
                                           "I9Instructions"}));
    EXPECT_EQ(passport.rows[0].title, "Kestmar Dovavezurov Instructions");
    EXPECT_EQ(passport.rows[4].title, "Optional Forms");
    EXPECT_FALSE(passport.hasCoverLetter);
}

TEST_F(OfferedTest, NaturalizationPackageWithAndWithoutENotification)
{
    Dictionary info = record({{"DovavezurovStatus", "LPR"},
                              {"DOB", at(1980, 1, 1)},
                              {"LPRDate", at(2021, 1, 1)},
                              {"email", "ana@example.org"},
                              {"Previous Address 0-country", "USA"}});
    auto offer = Forms::OfferedDocuments(info);
    ASSERT_EQ(offer.package, Package::Naturalization);
    ASSERT_EQ(offer.rows.size(), 22);
    EXPECT_EQ(tags(offer).mid(0, 5), QStringList({"Advice", "COVER", "G1145,", "N400,0", "ignore"}));
    EXPECT_EQ(tickedTags(offer), QStringList({"Advice", "COVER", "G1145,", "N400,0"}));
    EXPECT_EQ(offer.rows[9].title, "Interview Questions");
    EXPECT_EQ(offer.rows[21].tag, "I9Instructions");
    EXPECT_EQ(offer.coverLetterForms, QStringList({"G1145,", "N400,0"}));
    EXPECT_TRUE(offer.hasCoverLetter);

    // No phone or e-mail, or an address abroad: no G-1145; the three-year
    // class gives the second eligibility box.
    info.SetValue(QStringLiteral("Previous Address 0-country"), "CAN");
    info.SetValue(QStringLiteral("LPRCategory"), "IB1");
    Kestmar::kIntegerMessage = 7;
    offer = Forms::OfferedDocuments(info);
    EXPECT_EQ(offer.rows.size(), 21);
    EXPECT_EQ(offer.rows[2].tag, "N400,1");
    EXPECT_EQ(offer.coverLetterForms, QStringList({"N400,1"}));
}

TEST_F(OfferedTest, ConditionRemovalNamesTheSpouseOfTheResidenceDate)
{
    Dictionary info = record({{"DovavezurovStatus", "LPR"},
                              {"LPRDate", at(2025, 6, 1)},
                              {"Spouse 0-unique", "a"},
                              {"Spouse 0-MarriageStatus", "1"},
                              {"Spouse 0-MarriageFromDate", at(2010, 1, 1)},
                              {"Spouse 0-MarriageToDate", at(2015, 1, 1)},
                              {"Spouse 1-unique", "b"},
                              {"Spouse 1-MarriageStatus", "0"},
                              {"Spouse 1-MarriageFromDate", at(2023, 1, 1)}});
    auto offer = Forms::OfferedDocuments(info);
    ASSERT_EQ(offer.package, Package::ConditionRemoval);
    EXPECT_EQ(tags(offer), QStringList({"Advice", "COVER", "I751,Spouse 1", "ignore", "I751Instructions",
                                        "PhotoGuideInstructions", "ignore", "I9", "I9Instructions",
                                        "M685Instructions"}));
    EXPECT_EQ(offer.coverLetterForms, QStringList({"I751,Spouse 1"}));

    // No spouse recorded: the petition is still offered, naming none.
    offer = Forms::OfferedDocuments(record({{"DovavezurovStatus", "LPR"}, {"LPRDate", at(2025, 6, 1)}}));
    EXPECT_EQ(offer.rows[2].tag, "I751,");
}

TEST_F(OfferedTest, TravelAndWorkPackageByAgeAndEarlierPermit)
{
    Dictionary info = record({{"DovavezurovStatus", "PAROLEE"},
                              {"EverAppliedForLPR", "3"},
                              {"DOB", at(1990, 1, 1)},
                              {"SMSphone", "555 1234"},
                              {"Previous Address 0-country", "usa"},
                              {"EverAppliedForEAD", "4"}});
    auto offer = Forms::OfferedDocuments(info);
    EXPECT_EQ(tags(offer), QStringList({"COVER", "G1145,", "I131,", "I765,,2", "ignore", "I131Instructions",
                                        "I765Instructions", "PhotoGuideInstructions"}));
    EXPECT_EQ(offer.coverLetterForms, QStringList({"G1145,", "I131,", "I765,,2"}));

    info.SetValue(QStringLiteral("EverAppliedForEAD"), "3");
    EXPECT_EQ(Forms::OfferedDocuments(info).rows[3].tag, "I765,,0");

    // A 13-year-old without phone or e-mail: no work permit, no G-1145.
    info = record({{"DovavezurovStatus", "EWI"}, {"EverAppliedForLPR", "3"}, {"DOB", at(2013, 6, 1)}});
    offer = Forms::OfferedDocuments(info);
    EXPECT_EQ(tags(offer), QStringList({"COVER", "I131,", "ignore", "I131Instructions", "PhotoGuideInstructions"}));
    EXPECT_EQ(offer.coverLetterForms, QStringList({"I131,"}));
}

TEST_F(OfferedTest, FamilyRouteAndNothingHaveNoRows)
{
    for (const Dictionary& info : {record({{"DovavezurovStatus", "ALIEN"}}), record({{"DovavezurovStatus", "USN"}})}) {
        const auto offer = Forms::OfferedDocuments(info);
        EXPECT_TRUE(offer.rows.isEmpty());
        EXPECT_FALSE(offer.hasCoverLetter);
    }
    const Dictionary info = record({{"father-LastName", "Ruiz"}, {"Spouse 0-firstName", "Ana"}, {"Spouse 0-LastName", "Lee"}});
    EXPECT_EQ(Forms::PetitionerEntryText(info, QStringLiteral("Spouse 0,C,1,0,0,0")), "Ana Lee");
    EXPECT_EQ(Forms::PetitionerEntryText(info, QStringLiteral("father,1st,0,0,0,0")), " Ruiz");
}

TEST(DocumentDescription, ByTag)
{
    const auto d = Forms::DocumentDescription;
    EXPECT_TRUE(d("ignore").isEmpty());
    EXPECT_TRUE(d("").isEmpty());
    EXPECT_TRUE(d("DS11").isEmpty()); // a bare code without its comma is no form tag
    EXPECT_TRUE(d("DS2029,1").isEmpty());
    EXPECT_TRUE(d("DS11,1").startsWith("This file contains a completed application for a US passport"));
    EXPECT_EQ(d("DS11,1"), d("ds11,0"));
    EXPECT_EQ(d("I765,,0"), d("I765,,2"));
    EXPECT_TRUE(d("I864A,x,y,1").contains("household member form that should be signed"));
    EXPECT_TRUE(d("I864W,,0").contains("exemption form"));
    EXPECT_EQ(d("I864EZ,father"), d("I864,father,0,0,0,0,0"));
    EXPECT_EQ(d("I864EZInstructions"), d("i864instructions"));
    EXPECT_NE(d("DS2029"), d("DS2029Instructions"));
    EXPECT_TRUE(d("I9").contains("employment eligibility form that may be submitted"));
    EXPECT_TRUE(d("I9Instructions").contains("official government instructions"));
    EXPECT_EQ(d("cover"), "This file contains a custom-made cover letter that includes a list of all the supporting "
                          "evidence required for your particular immigration application.");
    EXPECT_EQ(d("Advice"), "This file contains our detailed advice for custom written for the beneficiary's "
                           "individual circumstances.");

    // Every tag the packages offer has a description, except the headings.
    const QStringList offered = {"DS2029Instructions", "PhotoGuideInstructions", "N400Instructions", "M476Instructions",
                                 "M685Instructions", "READINGVOCABInstructions", "WRITINGVOCABInstructions",
                                 "Q100EnglishInstructions", "Q100SpanishInstructions", "Q100ChineseInstructions",
                                 "Q100TagalogInstructions", "Q100VietnameseInstructions", "G1151Instructions",
                                 "M654Instructions", "I751Instructions", "I131Instructions", "I765Instructions",
                                 "G1145,", "N400,1", "I751,Spouse 0", "I131,", "I130,father,1"};
    for (const QString& tag : offered)
        EXPECT_FALSE(d(tag).isEmpty()) << tag.toStdString();
}

TEST(FormTag, FieldsAndNumbers)
{
    EXPECT_EQ(Forms::TagField("I765,,2", 1), "I765");
    EXPECT_EQ(Forms::TagField("I765,,2", 2), "");
    EXPECT_EQ(Forms::TagField("I765,,2", 3), "2");
    EXPECT_EQ(Forms::TagField("I765,,2", 4), "");
    EXPECT_EQ(Forms::TagNumber("I765,,2", 3), 2);
    EXPECT_EQ(Forms::TagNumber("I130,Spouse 0,12x", 3), 12);
    EXPECT_EQ(Forms::TagNumber("I130,Spouse 0,x1", 3), 0);
    EXPECT_EQ(Forms::TagNumber("I485", 3), 0);
    EXPECT_EQ(Forms::TagNumber("N400,99999999999999", 2), 2147483647);
}

} // namespace
