#include "rules/analysis/advicecustomizer.h"

#include "case/keyresolver.h"

namespace Kestmar {

namespace {

QString marker(char kind, int n)
{
    return QStringLiteral("^%1%2^").arg(QLatin1Char(kind)).arg(n);
}

struct Pronouns {
    const char* subject;
    const char* possessive;
    const char* object;
};

Pronouns pronounsFor(const CaseValue& gender)
{
    if (gender.is(QStringLiteral("M")))
        return {"he", "his", "him"};
    if (gender.is(QStringLiteral("F")))
        return {"she", "her", "her"};
    return {"he/she", "his/her", "him/her"};
}

// Keeps or cuts every section numbered n. Returns false when the text holds
// no start marker of n.
bool applySection(QString& text, int n, bool kept)
{
    const QString start = marker('S', n);
    const QString end = marker('E', n);
    bool anyStart = text.contains(start, Qt::CaseInsensitive);
    if (!anyStart)
        return false;
    if (kept) {
        if (text.contains(end, Qt::CaseInsensitive)) {
            text.remove(start, Qt::CaseInsensitive);
            text.remove(end, Qt::CaseInsensitive);
        }
        return true;
    }
    // Each cut removes a start marker, so the loop ends on any text, also
    // when an end marker stands before its start marker.
    for (;;) {
        const qsizetype s = text.indexOf(start, 0, Qt::CaseInsensitive);
        if (s < 0)
            break;
        const qsizetype e = text.indexOf(end, s + start.size(), Qt::CaseInsensitive);
        if (e < 0)
            break; // a start marker without an end after it stays as text
        text.remove(s, e + end.size() - s);
    }
    return true;
}

} // namespace

QString wrapInRtf(const QString& text)
{
    const QChar cr(13);
    QString doc;
    doc += QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\cocoartf1038\\cocoasubrtf320") + cr;
    doc += QStringLiteral("{\\fonttbl\\f0\\fswiss\\fcharset0 Helvetica;}") + cr;
    doc += QStringLiteral("{\\colortbl;\\red255\\green255\\blue255;}") + cr;
    doc += QStringLiteral("\\margl1440\\margr1440\\vieww9000\\viewh8400\\viewkind0") + cr;
    doc += QStringLiteral("\\pard\\tx720\\tx1440\\tx2160\\tx2880\\tx3600\\tx4320\\tx5040\\tx5760\\tx6480\\tx7200\\"
                          "tx7920\\tx8640\\ql\\qnatural\\pardirnatural")
           + cr;
    doc += cr;
    doc += QStringLiteral("\\f0\\fs24 \\cf0 ") + text + QLatin1Char('}');
    return doc;
}

QString AdviceCustomizer(const Dictionary& info, const QString& text, const QList<int>& keep,
                         const QStringList& substitutions, bool wrap)
{
    QString out = text;

    for (qsizetype i = 0; i < substitutions.size(); ++i)
        out.replace(QStringLiteral("^A%1^").arg(i), substitutions.at(i), Qt::CaseInsensitive);

    const QString firstName = keyvalue(info, QStringLiteral("FirstName"), false).text();
    out.replace(QStringLiteral("^0^"), firstName.isEmpty() ? QStringLiteral("Beneficiary") : firstName);

    const Pronouns p = pronounsFor(keyvalue(info, QStringLiteral("Gender"), false));
    out.replace(QStringLiteral("^2^"), QString::fromLatin1(p.subject));
    out.replace(QStringLiteral("^5^"), QString::fromLatin1(p.possessive));
    out.replace(QStringLiteral("^7^"), QString::fromLatin1(p.object));

    for (int n = 0;; ++n) {
        const bool present = applySection(out, n, keep.contains(n));
        if (!present && n > 20)
            break;
    }

    if (wrap && !out.contains(QLatin1Char('}')))
        return wrapInRtf(out);
    return out;
}

} // namespace Kestmar
