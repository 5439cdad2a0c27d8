#include "case/texttemplate.h"
#include "case/qtprint.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

using Kestmar::stringcustomizer;
using testsupport::record;

namespace {

Dictionary family()
{
    return record({
        {"firstname", "ana"},
        {"gender", "F"},
        {"DOB", QDate(1990, 5, 1)},
        {"father-firstname", "Ion"},
        {"Spouse 0-Unique", "id1"},
        {"Spouse 0-IsAFiance", "0"},
        {"Spouse 1-Unique", "id2"},
        {"Spouse 1-IsAFiance", "1"},
        {"Child 0-gender", "M"},
        {"Child 1-gender", "F"},
        {"Child 1-firstname", "Eva"},
        {"Sibling 0-gender", "F"},
        {"father-Spouse 0-Unique", "see elsewhere"},
        {"father-Spouse 1-Unique", "id3"},
        {"mother-Spouse 0-Unique", "id4"},
        {"mother-Spouse 0-Spouse 0-Unique", "id5"},
        {"mother-Spouse 0-Spouse 0-gender", "F"},
        {"Child 0-Joint 0-Unique", "id6"},
        {"father-Joint 0-firstname", "Dan"},
        {"Spouse 0-mother-firstname", "Rada"},
    });
}

struct Case {
    const char* person;
    const char* text;
    const char* expected;
};

} // namespace

TEST(StringCustomizer, PlaceholdersPerPerson)
{
    const Dictionary info = family();
    const Case cases[] = {
        // The beneficiary.
        {"", "Is ^1^ (^0^) sure ^2^ knows ^5^ own name? Ask ^7^.", "Is ana (ana) sure she knows her own name? Ask her."},
        {"", "^1^ was born on ^6^.", "Ana was born on 05/01/1990."},
        {"", "Relation: ^4^, owner: ^3^", "Relation: Beneficiary, owner: ana"},
        // Parents.
        {"father", "Did ^1^ marry? Ask ^7^ about ^5^ wife.", "Did Ion marry? Ask him about his wife."},
        {"mother", "Is ^1^ alive? ^2^", "Is ana's mother alive? she"},
        {"mother", "^1^ lives with ^3^", "Ana's Mother lives with ana"},
        // Spouses: the present one is a spouse, the former one was engaged.
        {"Spouse 0", "^1^ / ^2^ / ^4^", "Ana's Husband / he / ana's husband"},
        {"Spouse 1", "Did ^4^ work?", "Did ana's fiance work?"},
        {"Spouse 0-father", "^4^", "Ana's Father-in-law"},
        // Children and siblings by their own gender.
        {"Child 0", "was ^1^ (^2^) adopted", "was ana's son (he) adopted"},
        {"Child 1", "was ^1^ (^4^, ^5^) adopted", "was Eva (ana's daughter, her) adopted"},
        {"Child 2", "^4^ ^2^", "Ana's Child he/she"},
        {"Sibling 0", "x ^4^", "x ana's sister"},
        // Step-parents: an id makes a step-parent, "see elsewhere" is the other parent.
        {"father-Spouse 1", "x ^4^ ^2^ ^3^", "x ana's stepmother she Ion"},
        {"father-Spouse 0", "x [^4^] ^2^", "x [] she"},
        {"mother-Spouse 0", "x ^4^ ^5^", "x ana's stepfather his"},
        // A step-father's own former wife answers for herself.
        {"mother-Spouse 0-Spouse 0", "x [^4^] ^2^", "x [] she"},
        // Joint sponsors, a relative's included.
        {"father-Joint 0", "x ^4^ for ^3^", "x Joint Sponsor for Ion"},
        {"Spouse 0-father-Joint 0", "x ^3^", "x Petitioner"},
        {"Spouse 0-mother-Joint 0", "x ^3^", "x Rada"},
        {"Child 0-Joint 0", "x ^1^", "x Joint Sponsor"},
        {"mother-Joint 0", "x ^3^", "x ana's mother"},
        {"Child 0-Joint 0-Spouse 0", "x ^4^ of ^3^", "x Joint Sponsor Spouse of Joint Sponsor's"},
        {"Spouse 0-Joint 0-Spouse 0-x", "x [^3^]", "x []"},
        // Trips are no person: the text stays as it is.
        {"Trip 3", "^1^ left", "^1^ left"},
        {"", "", ""},
        {"", "No placeholders", "No placeholders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stringcustomizer(info, "", c.text, false, c.person), QString::fromUtf8(c.expected))
            << c.person << " | " << c.text;
}

TEST(StringCustomizer, CapitalisationAndEmptyFirstName)
{
    Dictionary info = record({{"firstname", "mary ann"}, {"gender", "M"}});
    EXPECT_EQ(stringcustomizer(info, "", "^1^ and ^1^, ^2^", false, ""), "Mary Ann and Mary Ann, he");
    EXPECT_EQ(stringcustomizer(info, "", "for ^1^: ^2^", true, ""), "for Mary Ann: He");
    EXPECT_EQ(stringcustomizer(info, "", "for ^1^", false, ""), "for mary ann");
    // The text filled so far: "^0^" empty makes the text begin with "^1^".
    info.SetValue("Spouse 0-firstname", "");
    EXPECT_EQ(stringcustomizer(info, "", "^2^ knows", false, "Spouse 0"), "She knows");
    // An empty first name counts as none.
    info.SetValue("firstname", "");
    EXPECT_EQ(stringcustomizer(info, "", "x ^1^ ^0^ ^4^", false, "father"),
              "x Beneficiary's father Beneficiary Beneficiary's father");
    info.Remove("firstname");
    EXPECT_EQ(stringcustomizer(info, "", "x ^6^ ^3^", false, ""), "x DOB Beneficiary");
}

TEST(StringCustomizer, FianceOfTheEntryItselfAndInLaws)
{
    const Dictionary info = record({{"firstname", "Ana"},
                                    {"Spouse 0-IsAFiance", "1"},
                                    {"Spouse 0-FirstName", "Sam"},
                                    {"Spouse 1-IsAFiance", "0"}});
    EXPECT_EQ(stringcustomizer(info, "", "x ^4^", false, "Spouse 0"), "x Ana's fiance");
    EXPECT_EQ(stringcustomizer(info, "", "x ^4^", false, "Spouse 1"), "x Ana's spouse");
    EXPECT_EQ(stringcustomizer(info, "", "x ^4^", false, "Spouse 0-father"), "x Sam's father");
    EXPECT_EQ(stringcustomizer(record({{"Spouse 0-IsAFiance", "1"}}), "", "x ^4^", false, "Spouse 0-mother"),
              "x Fiance's mother");
}

TEST(StringCustomizer, AboutWhoAndAddressPages)
{
    const Dictionary info = record({{"firstname", "Ana"}, {"father-firstname", "Ion"}});
    const struct {
        const char* aboutwho;
        const char* expected;
    } cases[] = {
        {"father", "x Ion"},
        {"father-Previous Address 0", "x Ion"},
        {"Previous Address 0", "x Ana"},
        {"Lawyer", "x Ana"}, // shorter than the 19 characters cut
        {"USAddress", "x Ana"},
        {"AddressAbroad", "x Ana"},
        {"Trip 0", "x ^1^"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stringcustomizer(info, c.aboutwho, "x ^1^", false, "-"), c.expected) << c.aboutwho;
}
