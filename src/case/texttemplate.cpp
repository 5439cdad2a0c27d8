#include "case/texttemplate.h"

#include "case/dates.h"

#include <algorithm>

namespace Kestmar {

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool begins(const QString& text, const QString& start) { return text.startsWith(start, Qt::CaseInsensitive); }
bool ends(const QString& text, const QString& end) { return text.endsWith(end, Qt::CaseInsensitive); }

// Every word (a run after the start or a blank) begins with a capital; the
// other letters stay as written, so "McKenzie" keeps its inner capital.
QString titleCase(const QString& text)
{
    QString out = text;
    bool wordStart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace()) {
            wordStart = true;
            continue;
        }
        if (wordStart && c.isLower() && !c.isSurrogate())
            out[i] = c.toUpper();
        wordStart = false;
    }
    return out;
}

// The answers one text is filled from.
class Filler {
public:
    Filler(const Dictionary& info, const QString& person) : info_(info), person_(person) {}

    QString value(int placeholder) const
    {
        switch (placeholder) {
        case 0: return beneficiary();
        case 1: return firstName();
        case 2: return pronoun("he", "she", "he/she");
        case 3: return owner();
        case 4: return relation();
        case 5: return pronoun("his", "her", "his/her");
        case 6: return info_.HasKey("DOB") ? textfromdate(info_.Value("DOB")) : QStringLiteral("DOB");
        case 7: return pronoun("him", "her", "him/her");
        }
        return {};
    }

private:
    QString text(const QString& key) const { return info_.Value(key).text(); }

    // The beneficiary's first name; an empty answer counts as none.
    QString beneficiary() const
    {
        const QString name = text("firstname");
        return name.isEmpty() ? QStringLiteral("Beneficiary") : name;
    }

    // A spouse of the beneficiary, as the relation and pronoun rules see it.
    bool isSpouse() const { return begins(person_, "Spouse") && person_.size() < 10; }
    int fieldCount() const { return static_cast<int>(person_.count('-')) + 1; }

    QString firstName() const
    {
        if (person_.isEmpty())
            return beneficiary();
        const QString name = text(person_ + "-firstname");
        return name.isEmpty() ? relation() : name;
    }

    QString byGender(const QString& gender, const char* male, const char* female, const char* other) const
    {
        if (same(gender, "M"))
            return QString::fromLatin1(male);
        if (same(gender, "F"))
            return QString::fromLatin1(female);
        return QString::fromLatin1(other);
    }

    QString spouseWord() const { return byGender(text("gender"), "'s wife", "'s husband", "'s spouse"); }

    QString relation() const
    {
        const QString b = beneficiary();
        if (person_.isEmpty())
            return QStringLiteral("Beneficiary");
        if (same(person_, "father"))
            return b + "'s father";
        if (same(person_, "mother"))
            return b + "'s mother";
        if (isSpouse()) {
            // The entry's own answer: a former spouse is no fiance because the
            // present one is.
            if (info_.Value(person_ + "-IsAFiance").is("1"))
                return b + "'s fiance";
            return b + spouseWord();
        }
        if (same(person_, "Spouse 0-father") || same(person_, "Spouse 0-mother")) {
            const bool father = ends(person_, "father");
            if (!info_.Value("Spouse 0-IsAFiance").is("1"))
                return b + (father ? "'s father-in-law" : "'s mother-in-law");
            const QString fiance = text("Spouse 0-FirstName");
            if (fiance.isEmpty())
                return father ? QStringLiteral("Fiance's father") : QStringLiteral("Fiance's mother");
            return fiance + (father ? "'s father" : "'s mother");
        }
        // A relative's joint sponsor is a joint sponsor, not the relative.
        if (ends(person_, "Joint 0"))
            return QStringLiteral("Joint Sponsor");
        if (ends(person_, "Joint 0-Spouse 0"))
            return QStringLiteral("Joint Sponsor Spouse");
        if (begins(person_, "Sibling"))
            return b + byGender(text(person_ + "-gender"), "'s brother", "'s sister", "'s sibling");
        if (begins(person_, "Child"))
            return b + byGender(text(person_ + "-gender"), "'s son", "'s daughter", "'s child");
        if (fieldCount() == 2 && (begins(person_, "father-Spouse") || begins(person_, "mother-Spouse"))) {
            const CaseValue id = info_.Value(person_ + "-Unique");
            if (id.isEmpty() || id.is("see elsewhere"))
                return {};
            return b + (begins(person_, "father") ? "'s stepmother" : "'s stepfather");
        }
        return {};
    }

    QString gender() const
    {
        if (person_.isEmpty())
            return text("gender");
        if (isSpouse()) {
            const QString b = text("gender");
            return same(b, "M") ? QStringLiteral("F") : same(b, "F") ? QStringLiteral("M") : QString();
        }
        if (same(person_, "father"))
            return QStringLiteral("M");
        if (same(person_, "mother"))
            return QStringLiteral("F");
        // A parent's spouse; a step-parent's own former spouses answer for themselves.
        if (fieldCount() == 2 && begins(person_, "mother-Spouse"))
            return QStringLiteral("M");
        if (fieldCount() == 2 && begins(person_, "father-Spouse"))
            return QStringLiteral("F");
        return text(person_ + "-gender");
    }

    QString pronoun(const char* male, const char* female, const char* other) const
    {
        return byGender(gender(), male, female, other);
    }

    // The person one level above the person of the prefix.
    QString owner() const
    {
        const QStringList fields = person_.split('-');
        if (fields.size() == 1)
            return beneficiary();
        if (fields.size() == 2) {
            const QString& first = fields.first();
            const QString name = text(first + "-firstname");
            if (!name.isEmpty())
                return name;
            if (same(first, "father"))
                return beneficiary() + "'s father";
            if (same(first, "mother"))
                return beneficiary() + "'s mother";
            if (begins(first, "Spouse"))
                return beneficiary() + spouseWord();
            return {};
        }
        if (ends(person_, "Joint 0")) {
            const QString name = text(person_.left(person_.size() - 8) + "-firstname");
            return name.isEmpty() ? QStringLiteral("Petitioner") : name;
        }
        if (ends(person_, "Joint 0-Spouse 0"))
            return QStringLiteral("Joint Sponsor's");
        return {};
    }

    const Dictionary& info_;
    const QString person_;
};

// The owner of an address shown on an address page: the prefix less its
// address part ("-Previous Address 0", 19 characters); a one-field prefix
// stands for the beneficiary.
QString addressOwner(const QString& person)
{
    const QString last = person.section('-', -1);
    static const char* const addressFields[] = {"Lawyer", "Previous Address 0", "USAddress", "AddressAbroad"};
    for (const char* f : addressFields)
        if (same(last, QString::fromLatin1(f)))
            return person.left(std::max<qsizetype>(0, person.size() - 19));
    return person;
}

} // namespace

QString stringcustomizer(const Dictionary& info, const QString& aboutwho, const QString& text, bool capitalise,
                         const QString& person)
{
    QString who = person == QLatin1String("-") ? aboutwho : person;
    if (begins(who, "Trip") || !text.contains(QLatin1Char('^')))
        return text;
    who = addressOwner(who);

    const Filler filler(info, who);
    QString out = text;
    for (int p = 0; p <= 7; ++p) {
        const QString placeholder = QStringLiteral("^%1^").arg(p);
        if (!out.contains(placeholder))
            continue;
        QString value = filler.value(p);
        if (capitalise || out.startsWith(placeholder))
            value = titleCase(value);
        out.replace(placeholder, value);
    }
    return out;
}

} // namespace Kestmar
