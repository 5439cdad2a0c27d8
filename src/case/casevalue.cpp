#include "case/casevalue.h"

QString sqlDateTime(const QDateTime& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QDateTime parseSqlDateTime(const QString& text)
{
    if (text.size() != 19)
        return {};
    QDateTime d = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return d.isValid() ? d : QDateTime();
}

QString CaseValue::text() const
{
    if (const auto* s = std::get_if<QString>(&v_))
        return *s;
    if (const auto* d = std::get_if<QDateTime>(&v_))
        return sqlDateTime(*d);
    return {};
}

QDateTime CaseValue::date() const
{
    if (const auto* d = std::get_if<QDateTime>(&v_))
        return *d;
    return {};
}

bool CaseValue::isNumeric() const
{
    if (!isText())
        return false;
    bool ok = false;
    std::get<QString>(v_).trimmed().toDouble(&ok);
    return ok;
}

double CaseValue::toDouble() const
{
    if (!isText())
        return 0;
    bool ok = false;
    double d = std::get<QString>(v_).trimmed().toDouble(&ok);
    return ok ? d : 0;
}

qint64 CaseValue::toInt() const
{
    double d = toDouble();
    if (d >= 9.2e18 || d <= -9.2e18)
        return 0;
    return static_cast<qint64>(d);
}
