#include "case/keyresolver.h"

namespace Kestmar {

namespace {

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
bool begins(const QString& text, const QString& start) { return text.startsWith(start, Qt::CaseInsensitive); }

bool isMarriageField(const QString& field)
{
    static const char* const fields[] = {"IsAFiance",      "marriagefromdate", "marriageTodate",
                                         "PlaceOfMarriage", "MarriageStatus",   "PlaceOfMarriageTermination"};
    for (const char* f : fields)
        if (same(field, QString::fromLatin1(f)))
            return true;
    return false;
}

CaseValue plain(const Dictionary& info, const QString& key) { return info.Value(key); }

// The value of a key whose person is recorded under another prefix.
CaseValue redirected(const Dictionary& info, const QStringList& fields)
{
    const QString& field = fields.last();
    const bool marriage = isMarriageField(field);
    const QString& first = fields.first();
    const bool parent = same(first, "father") || same(first, "mother");

    if (fields.size() == 3 && parent) {
        // A parent's spouse entry that is the other parent.
        if (marriage)
            return plain(info, "Parents" + field);
        return plain(info, (same(first, "father") ? QStringLiteral("mother-") : QStringLiteral("father-")) + field);
    }
    if (fields.size() == 4 && parent) {
        // An entry of a step-parent's own history that is the parent.
        if (marriage)
            return plain(info, first + '-' + fields.at(1) + '-' + field);
        return keyvalue(info, first + '-' + field, true);
    }
    if (fields.size() == 3 && begins(first, "Spouse")) {
        // An entry of a spouse's own history that is the beneficiary.
        if (marriage)
            return plain(info, first + '-' + field);
        return keyvalue(info, field, true);
    }
    return {};
}

// The value of a key through its person's "-unique" mark.
CaseValue followed(const Dictionary& info, const QString& key, const QStringList& fields)
{
    if (fields.size() < 2)
        return plain(info, key);
    const QString person = fields.mid(0, fields.size() - 1).join('-');
    const QString mark = person + QStringLiteral("-unique");
    if (!info.HasKey(mark) || same(key, mark) || !info.Value(mark).is("see elsewhere"))
        return plain(info, key);
    return redirected(info, fields);
}

QString opposite(const CaseValue& gender)
{
    if (gender.is("M"))
        return QStringLiteral("F");
    if (gender.is("F"))
        return QStringLiteral("M");
    return {};
}

} // namespace

CaseValue keyvalue(const Dictionary& info, const QString& key, bool follow)
{
    if (!follow)
        return plain(info, key);

    const QStringList fields = key.split('-');
    if (!same(fields.last(), "Gender"))
        return followed(info, key, fields);

    // A recorded gender always wins over what a role implies.
    if (info.HasKey(key))
        return plain(info, key);
    // A parent's spouse (a step-parent, or the other parent); only the
    // person's own gender key, not those of the step-parent's former spouses.
    if ((fields.size() == 3 && begins(key, "father-Spouse")) || same(key, "mother-Gender"))
        return CaseValue(QStringLiteral("F"));
    if ((fields.size() == 3 && begins(key, "mother-Spouse")) || same(key, "father-Gender"))
        return CaseValue(QStringLiteral("M"));
    if (begins(key, "Spouse") && fields.size() == 2) {
        const QString g = opposite(plain(info, "Gender"));
        return g.isEmpty() ? CaseValue() : CaseValue(g);
    }
    if (begins(key, "Spouse") && fields.size() == 3) {
        if (same(fields.at(1), "Mother"))
            return CaseValue(QStringLiteral("F"));
        if (same(fields.at(1), "Father"))
            return CaseValue(QStringLiteral("M"));
        return plain(info, "Gender");
    }
    // Anyone else: the person's own answer, or where the person is recorded.
    return followed(info, key, fields);
}

} // namespace Kestmar
