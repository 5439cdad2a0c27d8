// The letterhead of advice output and the stand-ins of the official instruction documents.
#include "resgen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace resgen {

int makeLetterhead(const QString& outFile)
{
    // The advice text is flowed into the rectangle x 71, y 125, 472 x 572 pt;
    // the heading stays above y = 125 and the footer below y = 697.
    PdfPages pdf(outFile, "Kestmar Dovavezurov advice letterhead");
    if (!pdf.ok())
        return 1;
    pdf.box(0, 0, PdfPages::kPageWidth, 12, 0, kBlue);
    pdf.text(71, 36, "Kestmar Dovavezurov", 22, true, 0, kDarkBlue);
    pdf.text(71, 66, "Family immigration and citizenship paperwork, step by step", 11, false, 0, kInk);
    pdf.text(543, 42, "Personal advice", 10, true, 0, kBlue, Qt::AlignRight);
    pdf.text(543, 56, "prepared from your answers", 8, false, 0, kInk, Qt::AlignRight);
    pdf.line(71, 100, 543, 100, 1.5, kBlue);
    pdf.line(71, 712, 543, 712, 0.5, kBlue);
    pdf.text(71, 718,
             "This advice is general information that a computer program prepared from the answers you gave. "
             "It is not legal advice. For advice on your own case, consult an immigration attorney or an "
             "accredited representative.",
             7.5, false, 472, QColor(0x55, 0x55, 0x55), Qt::AlignHCenter);
    return pdf.finish() ? 0 : 1;
}

int makeDocuments(const QString& listFile, const QString& outDir)
{
    QTextStream err(stderr);
    QFile in(listFile);
    if (!in.open(QIODevice::ReadOnly)) {
        err << listFile << ": cannot read\n";
        return 1;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
    if (!doc.isArray()) {
        err << listFile << ": expected a JSON list of documents\n";
        return 1;
    }
    for (const QJsonValue& v : doc.array()) {
        const QJsonObject d = v.toObject();
        const QString name = d.value("name").toString();
        const QString title = d.value("title").toString();
        const QString agency = d.value("agency").toString();
        const QString site = d.value("site").toString();
        if (name.isEmpty() || title.isEmpty() || agency.isEmpty() || site.isEmpty()) {
            err << listFile << ": every document needs name, title, agency and site\n";
            return 1;
        }
        const QString out = QDir(outDir).filePath(name + ".pdf");
        PdfPages pdf(out, title);
        if (!pdf.ok())
            return 1;
        pdf.box(0, 0, PdfPages::kPageWidth, 12, 0, kBlue);
        pdf.text(72, 60, agency.toUpper(), 10, true, 0, kBlue);
        double y = 84;
        y += pdf.text(72, y, title, 20, true, 468, kDarkBlue) + 24;
        pdf.line(72, y, 540, y, 1.0, kBlue);
        y += 18;
        y += pdf.text(72, y,
                      "This page stands in for the official publication named above, which is not shipped with "
                      "this program.",
                      12, false, 468) + 12;
        y += pdf.text(72, y,
                      "Get the current edition free of charge from " + agency + " at " + site +
                          " and read it before you file. Agencies revise their forms and instructions often; "
                          "use the edition they publish on the day you file.",
                      12, false, 468) + 12;
        pdf.text(72, 740, "Kestmar Dovavezurov", 8, false, 0, QColor(0x77, 0x77, 0x77));
        if (!pdf.finish()) {
            err << out << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}

} // namespace resgen
