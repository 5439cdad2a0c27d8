#pragma once
// Reading a written PDF back: the text of each page (pdftotext).
#include <QProcess>
#include <QString>
#include <QStringList>

namespace formspagetest {

// The text of every page, in order; empty when the file cannot be read.
inline QStringList pageTexts(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    if (p.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}

} // namespace formspagetest
