#include "forms/formtag.h"

#include <QStringList>
#include <limits>

namespace Forms {

QString TagField(const QString& tag, int n)
{
    if (n < 1)
        return QString();
    const QStringList fields = tag.split(u',');
    return n <= fields.size() ? fields.at(n - 1) : QString();
}

int TagNumber(const QString& tag, int n)
{
    const QString field = TagField(tag, n);
    qint64 value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

namespace {

enum class Test { BeginsWith, Equals };

struct Description {
    Test test;
    const char* key;
    const char* text;
};

// Tested in this order; the first that holds decides. A key tested as a
// beginning ends at its only comma, so at most one test holds for any tag.
const Description kDescriptions[] = {
    {Test::BeginsWith, "DS11,", "This file contains a completed application for a US passport and the official instructions for applying for a passport issued by the State Department."},
    {Test::Equals, "Advice", "This file contains our detailed advice for custom written for the beneficiary's individual circumstances."},
    {Test::BeginsWith, "DS230,", "This file contains a completed application for an immigrant visa and should be submitted only upon request to the National Visa Center or a US embassy or consulate abroad."},
    {Test::Equals, "DS2029", "This file contains a completed application for a consular report of birth abroad and should be submitted to a US embassy or consulate abroad."},
    {Test::Equals, "DS2029Instructions", "This file contains the official government instructions for the application for a consular report of birth abroad."},
    {Test::BeginsWith, "DS3032,", "This file contains a completed choice of address and agent form and should be submitted only upon request to the National Visa Center or a US embassy or consulate abroad."},
    {Test::BeginsWith, "G325A,", "This file contains a completed biographic information form and should be submitted together with the other forms listed on the cover letter/instructions."},
    {Test::BeginsWith, "G1145,", "This file contains a completed e-notification of application/petition acceptance form and should be submitted together with the other forms listed on the cover letter."},
    {Test::Equals, "I9", "This file contains a completed employment eligibility form that may be submitted to the beneficiary's employer if requested."},
    {Test::Equals, "I9Instructions", "This file contains the official government instructions for the employment eligibility verification form."},
    {Test::BeginsWith, "I130,", "This file contains a completed immigrant petition that should be filed by the US citizen to sponsor his/her relative to immigrate to the US."},
    {Test::Equals, "I130Instructions", "This file contains the official government instructions for the petition for alien relative form."},
    {Test::BeginsWith, "I131,", "This file contains a completed application for a travel document that should be filed together with the application to adjust status to permanent resident."},
    {Test::Equals, "I131Instructions", "This file contains the official government instructions for the application for a travel document form."},
    {Test::BeginsWith, "I485,", "This file contains a completed application for adjustment of status that should be filed by the prospective immigrant to adjust status to permanent resident."},
    {Test::Equals, "I485Instructions", "This file contains the official government instructions for the application to adjust status to permanent resident form."},
    {Test::BeginsWith, "I751,", "This file contains a completed petition to remove conditions on residence that should be filed by conditional permanent residents."},
    {Test::Equals, "I751Instructions", "This file contains the official government instructions for the petition to remove conditions on residence form."},
    {Test::BeginsWith, "I765,", "This file contains a completed application for employment authorization that should be filed together with the application to adjust status to permanent resident."},
    {Test::Equals, "I765Instructions", "This file contains the official government instructions for the application for employment authorization form."},
    {Test::BeginsWith, "I864,", "This file contains a completed affidavit of support that should be signed by a sponsor and should be filed as per the instructions listed on the cover letter or our own instructions."},
    {Test::BeginsWith, "I864A,", "This file contains a completed constract between sponsor and household member form that should be signed by the sponsor's household member and should be filed as per the instructions listed on the cover letter or our own instructions."},
    {Test::Equals, "I864AInstructions", "This file contains the official government instructions for the constract between sponsor and household member form."},
    {Test::BeginsWith, "I864EZ,", "This file contains a completed affidavit of support that should be signed by a sponsor and should be filed as per the instructions listed on the cover letter or our own instructions."},
    {Test::Equals, "I864EZInstructions", "This file contains the official government instructions for the affidavit of support form."},
    {Test::Equals, "I864Instructions", "This file contains the official government instructions for the affidavit of support form."},
    {Test::Equals, "I864PInstructions", "This file contains the most recent poverty guidelines issued by the USCIS. Affidavit of support forms need to comply with these guidelines."},
    {Test::BeginsWith, "I864W,", "This file contains a completed affidavit of support exemption form that should be signed by the prospective immigrant and should be filed as per the instructions listed on the cover letter or our own instructions."},
    {Test::Equals, "I864WInstructions", "This file contains the official government instructions for the affidavit of support exemption form."},
    {Test::Equals, "M476Instructions", "This file contains the official government publication A Guide to Naturalization that lists in great detail all the requirements needed to apply for US citizenship."},
    {Test::Equals, "M617Instructions", "This file contains the short government publication Welcome to the United States - A Guide for New Immigrants that lists some basic information useful to new immigrants."},
    {Test::Equals, "M618Instructions", "This file contains the extended government publication Welcome to the United States - A Guide for New Immigrants that lists a great deal of information useful to newcomers to the United States."},
    {Test::Equals, "M685Instructions", "This file contains the official government publication Pathway to US Citizenship that lists the process to obtaining US citizenship."},
    {Test::BeginsWith, "N400,", "This file contains a completed application for naturalization that should be filed by permanent residents that are applying for citizenship."},
    {Test::Equals, "N400Instructions", "This file contains the official government instructions for the application for naturalization form."},
    {Test::Equals, "PhotoGuideInstructions", "This file contains the official government specifications for passport-style photos that are required for immigration and US passport applications."},
    {Test::Equals, "Q100ChineseInstructions", "This file contains the official list of 100 questions asked during the naturalization interview, translated in the chinese language."},
    {Test::Equals, "Q100EnglishInstructions", "This file contains the official list of 100 questions asked during the naturalization interview in the english language."},
    {Test::Equals, "Q100SpanishInstructions", "This file contains the official list of 100 questions asked during the naturalization interview, translated in the spanish language."},
    {Test::Equals, "Q100TagalogInstructions", "This file contains the official list of 100 questions asked during the naturalization interview, translated in the tagalog language."},
    {Test::Equals, "Q100VietnameseInstructions", "This file contains the official list of 100 questions asked during the naturalization interview, translated in the vietnamese language."},
    {Test::Equals, "READINGVOCABInstructions", "This file contains the official reading vocabulary that naturalization applicants are expected to be familiar with during the naturalization interview."},
    {Test::Equals, "WRITINGVOCABInstructions", "This file contains the official writing vocabulary that naturalization applicants are expected to be familiar with during the naturalization interview."},
    {Test::Equals, "COVER", "This file contains a custom-made cover letter that includes a list of all the supporting evidence required for your particular immigration application."},
    {Test::Equals, "M654Instructions", "This file contains a copy of the US Declaration of Independence and the US Constitution."},
    {Test::Equals, "G1151Instructions", "This file contains the official publication G-1151, a list to prepare you to get ready for applying for naturalization."},
};

} // namespace

QString DocumentDescription(const QString& tag)
{
    for (const Description& entry : kDescriptions) {
        const QLatin1String key(entry.key);
        const bool holds = entry.test == Test::BeginsWith ? tag.startsWith(key, Qt::CaseInsensitive)
                                                          : tag.compare(key, Qt::CaseInsensitive) == 0;
        if (holds)
            return QString::fromUtf8(entry.text);
    }
    return QString();
}

} // namespace Forms
