#pragma once
// One answer of a case record: absent, a text or a date (a date carries a
// time of day; typed dates are stored at midnight).
#include <QDateTime>
#include <QString>
#include <variant>

class CaseValue {
public:
    CaseValue() = default;                       // absent
    CaseValue(const QString& text) : v_(text) {} // NOLINT: implicit by design, like the record's values
    CaseValue(const char* text) : v_(QString::fromUtf8(text)) {}
    CaseValue(const QDateTime& date) : v_(date) {}
    CaseValue(const QDate& date) : v_(QDateTime(date, QTime(0, 0))) {}

    bool isAbsent() const { return std::holds_alternative<std::monostate>(v_); }
    bool isText() const { return std::holds_alternative<QString>(v_); }
    // A date value. A text never counts as a date, whatever it holds.
    bool isDate() const { return std::holds_alternative<QDateTime>(v_); }

    // The text form: the text itself, a date as "YYYY-MM-DD HH:MM:SS",
    // and the empty text when absent.
    QString text() const;
    // The date, or an invalid QDateTime when the value is no date.
    QDateTime date() const;

    // True when the whole trimmed text reads as a number (a date is no number).
    bool isNumeric() const;
    // The text read as a number, truncated toward zero; 0 when not numeric.
    qint64 toInt() const;
    double toDouble() const;

    // Compares the text form without regard to case, as every answer test does.
    bool is(const QString& text) const { return this->text().compare(text, Qt::CaseInsensitive) == 0; }
    bool isEmpty() const { return text().isEmpty(); }

    // Exact equality: same kind and same value.
    bool operator==(const CaseValue& other) const { return v_ == other.v_; }

private:
    std::variant<std::monostate, QString, QDateTime> v_;
};

// The "YYYY-MM-DD HH:MM:SS" form of a date, and its reading (invalid on any other text).
QString sqlDateTime(const QDateTime& date);
QDateTime parseSqlDateTime(const QString& text);
