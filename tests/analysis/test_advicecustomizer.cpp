// Personalising advice templates: slots, name, pronouns, sections, wrapping.
#include "rules/analysis/advicecustomizer.h"
#include "support/testsupport.h"
#include "printers.h"

#include <gtest/gtest.h>

using namespace Kestmar;
using testsupport::record;

namespace {

struct Case {
    const char* name;
    QString text;
    QList<int> keep;
    QStringList subs;
    QString expected;
};

const Dictionary kAnna = record({{"FirstName", "Anna"}, {"Gender", "f"}});

TEST(AdviceCustomizer, FillsAndTrims)
{
    const Case cases[] = {
        {"no markers", "Plain text.", {}, {}, "Plain text."},
        {"name and pronouns", "^0^ said ^2^ took ^5^ card; give ^7^ time.", {}, {},
         "Anna said she took her card; give her time."},
        {"slots filled first, markers inside them too", "[^A0^|^A1^|^A2^]", {}, {"^0^ ^S1^x^E1^", "b"},
         "[Anna |b|^A2^]"},
        {"kept section loses every marker", "a^S3^b^E3^c^S3^d^E3^e", {3}, {}, "abcde"},
        {"two cut sections keep the text between", "a^S3^b^E3^c^S3^d^E3^e", {}, {}, "ace"},
        {"markers ignore case", "a^s2^b^e2^c", {}, {}, "ac"},
        {"section 1 does not match inside 10", "^S10^x^E10^^S1^y^E1^", {1}, {}, "y"},
        {"nested: cutting the outer cuts the inner", "a^S1^b^S2^c^E2^d^E1^e", {2}, {}, "ae"},
        {"nested: keeping the outer, cutting the inner", "a^S1^b^S2^c^E2^d^E1^e", {1}, {}, "abde"},
        {"a lone marker stays", "a^S4^b", {}, {}, "a^S4^b"},
        {"kept number without text changes nothing", "abc", {9}, {}, "abc"},
        {"beyond 20 the walk stops at the first gap", "^S21^a^E21^^S22^b^E22^^S24^c^E24^", {22}, {},
         "b^S24^c^E24^"},
        {"end marker before its start marker ends", "a^E5^b^S5^c", {}, {}, "a^E5^b^S5^c"},
        {"stray end marker, then a whole section", "a^E5^b^S5^c^E5^d", {}, {}, "a^E5^bd"},
        {"other placeholders pass through", "^1^ ^3^ ^4^ ^6^", {}, {}, "^1^ ^3^ ^4^ ^6^"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdviceCustomizer(kAnna, c.text, c.keep, c.subs, false), c.expected) << c.name;
}

TEST(AdviceCustomizer, DefaultsWithoutNameOrGender)
{
    const Dictionary none;
    EXPECT_EQ(AdviceCustomizer(none, "^0^: ^2^ ^5^ ^7^"), "Beneficiary: he/she his/her him/her");
    EXPECT_EQ(AdviceCustomizer(record({{"Gender", "m"}, {"FirstName", ""}}), "^0^ ^2^"), "Beneficiary he");
}

TEST(AdviceCustomizer, WrapsPlainTextOnly)
{
    const QString wrapped = AdviceCustomizer(kAnna, "Hello ^0^", {}, {}, true);
    EXPECT_TRUE(wrapped.startsWith("{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038\\cocoasubrtf320\r"));
    EXPECT_TRUE(wrapped.endsWith("\\f0\\fs24 \\cf0 Hello Anna}"));
    EXPECT_EQ(wrapped.count(QChar(13)), 6);

    const QString rtf = "{\\rtf1 ^0^}";
    EXPECT_EQ(AdviceCustomizer(kAnna, rtf, {}, {}, true), "{\\rtf1 Anna}");
    EXPECT_EQ(AdviceCustomizer(kAnna, "plain", {}, {}, false), "plain");
}

} // namespace
