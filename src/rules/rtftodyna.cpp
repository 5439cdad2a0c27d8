#include "rules/advicepdf.h"

#include <QRegularExpression>

namespace Kestmar {

namespace {

// Replaces every match, left to right, with what `with` makes of it.
template <typename F>
QString replaceAll(const QString& text, const QRegularExpression& re, F with)
{
    QString out;
    qsizetype last = 0;
    auto it = re.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += with(m);
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

QString replaceAll(const QString& text, const QRegularExpression& re, const QString& with)
{
    return replaceAll(text, re, [&](const QRegularExpressionMatch&) { return with; });
}

QString plain(QString text, const QString& before, const QString& after)
{
    return text.replace(before, after, Qt::CaseInsensitive);
}

// Lazy quantifiers unless asked otherwise; letter case ignored.
QRegularExpression pattern(const QString& p, bool greedy = false)
{
    QRegularExpression::PatternOptions options = QRegularExpression::CaseInsensitiveOption;
    if (!greedy)
        options |= QRegularExpression::InvertedGreedinessOption;
    return QRegularExpression(p, options);
}

} // namespace

QString RTFToDyna(const QString& rtf, int regular, int bold, int italic)
{
    Q_UNUSED(italic) // the advice texts use no italics
    const QString cr(QChar(13));
    QString t = rtf;
    // Line ends after the final brace (as a saved RTF file has) are no body text.
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);

    // Drop the header groups: everything up to the last brace before the final one.
    while (t.contains(u'}') && t.indexOf(u'}') != t.size() - 1)
        t = t.mid(t.indexOf(u'}') + 1);
    if (!t.isEmpty() && t.indexOf(u'}') == t.size() - 1)
        t.chop(1);

    t = replaceAll(t, pattern(QStringLiteral(R"(\\tx\d\d\d\d|\\tx\d\d\d)")), QString());
    // View-size words, with five digits or with four ("\vieww9000" of the
    // advice texts): window settings, never text to print.
    t = replaceAll(t, pattern(QStringLiteral(R"(\\view\w\d\d\d\d\d|\\view\w\d\d\d\d)")), QString());
    t = plain(t, QStringLiteral("\\margl1440"), QString());
    t = plain(t, QStringLiteral("\\margr1440"), QString());
    t = plain(t, QStringLiteral("\\viewkind0"), QString());
    t = plain(t, QStringLiteral("\\qnatural"), QString());
    t = plain(t, QStringLiteral("\\f0"), QString());
    t = plain(t, QStringLiteral("\\'92"), QStringLiteral("'"));
    // A page break of the RTF becomes a line break: the flowed text goes on.
    t = plain(t, QStringLiteral("\\page "), cr);
    t = replaceAll(t, pattern(QStringLiteral(
                          R"(\\pardirnatural\s+|\\pard|\\cf0\s|\\cf0|\\ulc0\s|\\ulc0|\\fs24\s|\\fs24)")),
                   QString());
    t = replaceAll(t, pattern(QStringLiteral(R"(\\ulnone\s+|\\ul\s+)")), QStringLiteral("\\ul#"));
    t = replaceAll(t, pattern(QStringLiteral(R"(\\ql)")), QStringLiteral("\\le#"));
    t = replaceAll(t, pattern(QStringLiteral(R"(\\qr)")), QStringLiteral("\\re#"));
    t = replaceAll(t, pattern(QStringLiteral(R"(\\qc)")), QStringLiteral("\\ce#"));
    t = replaceAll(t, pattern(QStringLiteral(R"(\\qj)")), QStringLiteral("\\ju#"));
    while (!t.isEmpty() && (t[0] == QChar(13) || t[0] == QChar(10) || t[0] == QChar(32)))
        t.remove(0, 1);
    t = replaceAll(t, pattern(QStringLiteral(R"(\\b0 |\\b0)")),
                   QStringLiteral("\\FT[%1]").arg(regular));
    t = replaceAll(t, pattern(QStringLiteral(R"(\\b |\\b)")), QStringLiteral("\\FT[%1]").arg(bold));
    t = replaceAll(t, pattern(QStringLiteral(R"(\\[\r\n\s\f]+)")), cr);
    t.replace(QChar(10), QChar(13));
    for (const char* word : {"\\le", "\\re", "\\ce", "\\ju"})
        t = plain(t, cr + QLatin1String(word), QLatin1String(word));
    t = replaceAll(t, pattern(QStringLiteral(R"(((ht|f)tps?://|mailto:)[\S]+)"), true),
                   [](const QRegularExpressionMatch& m) {
                       return QStringLiteral("\\ul#\\FC[16711680]") + m.captured(0)
                              + QStringLiteral("\\FC[0]\\ul#");
                   });
    t = plain(t, cr + QStringLiteral("\\FT"), QStringLiteral("\\FT"));
    return t;
}

} // namespace Kestmar
