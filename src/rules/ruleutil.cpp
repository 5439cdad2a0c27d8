#include "rules/ruleutil.h"

#include <cmath>

namespace Kestmar::ruleutil {

double amount(const CaseValue& v)
{
    if (!v.isText())
        return 0;
    QString t = v.text();
    t.remove(QLatin1Char('$')).remove(QLatin1Char(','));
    t = t.simplified().remove(QLatin1Char(' '));
    bool ok = false;
    const double d = t.toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

qint64 wholeAmount(const CaseValue& v)
{
    const double d = amount(v);
    if (d >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

int leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        negative = t[i++] == QLatin1Char('-');
    qint64 n = 0;
    for (; i < t.size() && t[i].isDigit(); ++i) {
        n = n * 10 + t[i].digitValue();
        if (n > 1000000)
            n = 1000000;
    }
    return static_cast<int>(negative ? -n : n);
}

} // namespace Kestmar::ruleutil
