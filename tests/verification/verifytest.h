#pragma once
// Helpers of the answer-verification tests: records built from a complete
// base, and table checks of required answers.
#include "case/clock.h"
#include "case/dictionary.h"
#include "rules/verification/verification.h"
#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QStringList>
#include <initializer_list>
#include <utility>

namespace verifytest {

using Pairs = std::initializer_list<std::pair<QString, CaseValue>>;

// Every test runs at noon on 17 December 2026 unless it fixes another moment.
inline QDateTime clockMoment() { return testsupport::at(2026, 12, 17, 12, 0); }

inline CaseValue D(int y, int m, int d) { return CaseValue(QDate(y, m, d)); }

// The base record with the pairs stored over it; an absent value removes the key.
inline Dictionary with(Dictionary base, Pairs changes)
{
    for (const auto& [k, v] : changes) {
        if (v.isAbsent())
            base.Remove(k);
        else
            base.SetValue(k, v);
    }
    return base;
}

inline Dictionary without(Dictionary base, const QString& key)
{
    base.Remove(key);
    return base;
}

// The complete record passes; without any one of the required keys (or with
// it empty) the page fails; without any of the optional keys it still passes.
inline void expectRequired(const QString& rowid, const Dictionary& complete, const QStringList& required,
                           const QStringList& optional = {})
{
    SCOPED_TRACE(rowid.toStdString());
    ASSERT_TRUE(Kestmar::verifyOne(complete, rowid)) << "complete record fails";
    for (const QString& k : required) {
        EXPECT_TRUE(complete.HasKey(k)) << k.toStdString() << " missing from the complete record";
        EXPECT_FALSE(Kestmar::verifyOne(without(complete, k), rowid)) << "passes without " << k.toStdString();
        EXPECT_FALSE(Kestmar::verifyOne(with(complete, {{k, ""}}), rowid)) << "passes with empty " << k.toStdString();
    }
    for (const QString& k : optional)
        EXPECT_TRUE(Kestmar::verifyOne(without(complete, k), rowid)) << "needs " << k.toStdString();
}

struct Row {
    const char* label;
    QString rowid;
    Dictionary record;
    bool passes;
};

inline void expectRows(const std::vector<Row>& rows)
{
    for (const Row& r : rows)
        EXPECT_EQ(Kestmar::verifyOne(r.record, r.rowid), r.passes) << r.label << " (" << r.rowid.toStdString() << ")";
}

class Verify : public ::testing::Test {
protected:
    Kestmar::FixedClock clock{clockMoment()};
};

} // namespace verifytest
