// The twelve advice texts as shipped: plain RTF that passes the decipherment
// unchanged, with paired section markers whose numbers are those the rules
// keep for the outcomes that show each text.
#include "resources/decrypt.h"
#include "resources/resources.h"
#include "rules/analysis/advicecustomizer.h"
#include "support/testsupport.h"
#include "printers.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace Kestmar;

namespace {

struct Text {
    const char* name;
    QByteArray (*item)();
    QList<int> sections; // the numbers the text holds, as the analysis keeps them
    bool slot0, slot1;   // "^A0^", "^A1^"
};

QList<int> numbers(const QString& text, QChar kind)
{
    QSet<int> found;
    const QRegularExpression marker(QStringLiteral("\\^%1(\\d+)\\^").arg(kind));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1).toInt());
    QList<int> sorted(found.begin(), found.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

TEST(AdviceTexts, MarkersPairAndMatchTheKeptSections)
{
    const Text texts[] = {
        {"VerificationFailedAdvice", &Resources::VerificationFailedAdvice, {}, false, false},
        {"CantHelpAdvice", &Resources::CantHelpAdvice, {}, true, true},
        {"FianceAdvice", &Resources::FianceAdvice, {}, false, false},
        {"I751Advice", &Resources::I751Advice, {}, false, false},
        {"GotoLawyerAdvice", &Resources::GotoLawyerAdvice, {1, 2, 8}, true, true},
        {"DS11Advice", &Resources::DS11Advice, {1, 2, 3, 4, 5}, false, false},
        {"N400Advice", &Resources::N400Advice, {1, 2}, false, false},
        {"N400Advice2", &Resources::N400Advice2, {1, 2}, false, false},
        {"ImmRelAdvice", &Resources::ImmRelAdvice, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, true, true},
        {"I485Advice", &Resources::I485Advice, {1, 3, 5, 7, 8, 9, 11}, true, false},
        {"DS230Advice", &Resources::DS230Advice, {1, 5, 7, 10, 11}, true, false},
        {"PrefRelAdvice", &Resources::PrefRelAdvice, {12, 13, 14, 15}, false, true},
    };
    const Dictionary anna = testsupport::record({{"FirstName", "Anna"}, {"Gender", "F"}});
    QList<int> all;
    for (int n = 0; n <= 20; ++n)
        all << n;

    for (const Text& t : texts) {
        SCOPED_TRACE(t.name);
        const QByteArray raw = t.item();
        ASSERT_FALSE(raw.isEmpty());
        EXPECT_EQ(Decrypt(raw), raw);
        const QString text = QString::fromUtf8(raw);
        EXPECT_TRUE(text.startsWith("{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038"));
        EXPECT_TRUE(text.trimmed().endsWith('}'));

        EXPECT_EQ(numbers(text, 'S'), t.sections);
        EXPECT_EQ(numbers(text, 'E'), t.sections);
        // Every section closes after it opens, so keeping or cutting leaves no marker.
        for (int n : t.sections) {
            const QString start = QStringLiteral("^S%1^").arg(n), end = QStringLiteral("^E%1^").arg(n);
            EXPECT_EQ(text.count(start), text.count(end)) << n;
            EXPECT_LT(text.indexOf(start), text.indexOf(end)) << n;
        }
        for (const QList<int>& keep : {QList<int>{}, all}) {
            const QString out = AdviceCustomizer(anna, text, keep, {"", ""}, false);
            EXPECT_FALSE(out.contains("^S") || out.contains("^E")) << out.toStdString();
        }

        EXPECT_EQ(text.contains("^A0^"), t.slot0);
        EXPECT_EQ(text.contains("^A1^"), t.slot1);
        // Only the placeholders the customiser fills.
        static const QRegularExpression other(QStringLiteral("\\^[13468]\\^"));
        EXPECT_FALSE(other.match(text).hasMatch());
    }
}

} // namespace
