#include "case/texthelpers.h"

#include "case/prefs.h"

#include <algorithm>

namespace Kestmar {

namespace {

// Length of the first character of a text, one or two UTF-16 units.
qsizetype firstCharLength(const QString& text)
{
    return text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate() ? 2 : 1;
}

} // namespace

QString CustomTitleCase(const QString& text)
{
    if (kprefs().Value("DontAutoCap").is("1"))
        return text;
    if (text.isEmpty() || text == QLatin1String(" "))
        return {};

    QStringList words = text.split(QLatin1Char(' '));
    const QString& firstWord = words.first();
    if (firstWord.isEmpty())
        return text;
    const QString first = firstWord.left(firstCharLength(firstWord));
    if (first == first.toUpper())
        return text;

    for (QString& word : words) {
        if (word.size() <= 3) {
            word = word.toUpper();
        } else {
            const qsizetype n = firstCharLength(word);
            word = word.left(n).toUpper() + word.mid(n).toLower();
        }
    }
    return words.join(QLatin1Char(' '));
}

QString BreakPhone(const QString& phone)
{
    QString digits;
    for (QChar c : phone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    if (digits.size() == 11 && digits.startsWith(QLatin1Char('1')))
        digits.remove(0, 1);
    const qsizetype q = digits.size() == 10 ? 3 : digits.size() / 3;
    return digits.left(q) + QLatin1Char(',') + digits.mid(q, q) + QLatin1Char(',') + digits.mid(2 * q);
}

QVariant IsInArray(const QStringList& list, const QString& text, bool prefixMode)
{
    // A plain walk: nothing else runs while it looks.
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (prefixMode) {
            if (list.at(i).startsWith(text, Qt::CaseInsensitive))
                return list.at(i);
        } else if (list.at(i).compare(text, Qt::CaseInsensitive) == 0) {
            return static_cast<int>(i);
        }
    }
    return prefixMode ? QVariant(QStringLiteral("0")) : QVariant(-1);
}

QStringList& removedub(QStringList& list)
{
    std::stable_sort(list.begin(), list.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // Of a run of entries equal but for case, the last one stays.
    QStringList kept;
    kept.reserve(list.size());
    for (qsizetype i = 0; i < list.size(); ++i)
        if (i + 1 == list.size() || list.at(i).compare(list.at(i + 1), Qt::CaseInsensitive) != 0)
            kept.append(list.at(i));
    list = kept;
    return list;
}

} // namespace Kestmar
