#include "forms/offered.h"

#include "case/dates.h"
#include "case/kestmar.h"
#include "case/keyresolver.h"
#include "rules/naturalization.h"
#include "rules/relations.h"

namespace Forms {

namespace {

CaseValue answer(const Dictionary& info, const QString& key)
{
    return Kestmar::keyvalue(info, key, false);
}

bool isAny(const CaseValue& value, std::initializer_list<const char*> codes)
{
    for (const char* code : codes)
        if (value.is(QLatin1String(code)))
            return true;
    return false;
}

const QString kAdviceTitle = QStringLiteral("Kestmar Dovavezurov Instructions");
const QString kInstructionsHeader = QStringLiteral("Government Instructions");
const QString kOptionalHeader = QStringLiteral("Optional Forms");
const QString kPhotoTitle = QStringLiteral("Photo Specifications");
const QString kPhotoTag = QStringLiteral("PhotoGuideInstructions");
const QString kG1145Title = QStringLiteral("G-1145 E-Notification of Application");
const QString kG1145Tag = QStringLiteral("G1145,");

class Rows {
public:
    explicit Rows(QList<DocumentRow>& rows) : rows_(rows) {}
    Rows& ticked(const QString& title, const QString& tag) { return add(title, tag, RowKind::Ticked); }
    Rows& offered(const QString& title, const QString& tag) { return add(title, tag, RowKind::Offered); }
    Rows& header(const QString& title) { return add(title, QStringLiteral("ignore"), RowKind::Header); }

private:
    Rows& add(const QString& title, const QString& tag, RowKind kind)
    {
        rows_.append({title, tag, kind});
        return *this;
    }
    QList<DocumentRow>& rows_;
};

void citizenChild(PackageOffer& offer)
{
    Rows(offer.rows)
        .ticked(kAdviceTitle, QStringLiteral("Advice"))
        .ticked(QStringLiteral("DS-2029 Consular Report Of Birth Abroad"), QStringLiteral("DS2029"))
        .ticked(QStringLiteral("DS-11 US Passport Book and Card Application"), QStringLiteral("DS11,1"))
        .offered(QStringLiteral("DS-11 US Passport Book Application"), QStringLiteral("DS11,0"))
        .header(kInstructionsHeader)
        .offered(QStringLiteral("DS-2029 Report Of Birth Instructions"), QStringLiteral("DS2029Instructions"))
        .offered(kPhotoTitle, kPhotoTag);
}

void passport(PackageOffer& offer)
{
    Rows(offer.rows)
        .ticked(kAdviceTitle, QStringLiteral("Advice"))
        .ticked(QStringLiteral("DS-11 US Passport Book and Card Application"), QStringLiteral("DS11,1"))
        .offered(QStringLiteral("DS-11 US Passport Book Application"), QStringLiteral("DS11,0"))
        .offered(kPhotoTitle, kPhotoTag)
        .header(kOptionalHeader)
        .offered(QStringLiteral("I-9 Employment Eligibility Form"), QStringLiteral("I9"))
        .offered(QStringLiteral("I-9 Employment Eligibility Instructions"), QStringLiteral("I9Instructions"));
}

void naturalization(const Dictionary& info, PackageOffer& offer)
{
    Rows rows(offer.rows);
    rows.ticked(kAdviceTitle, QStringLiteral("Advice"))
        .ticked(QStringLiteral("Naturalization Cover Letter"), QStringLiteral("COVER"));
    if (WantsENotification(info)) {
        offer.coverLetterForms.append(kG1145Tag);
        rows.ticked(kG1145Title, kG1145Tag);
    }
    // Only the reason matters: 1 when the three-year rule for a resident
    // married to a citizen gives the earlier date.
    Kestmar::NaturalizationDate(info, false);
    const QString n400 = Kestmar::kIntegerMessage == 1 ? QStringLiteral("N400,1") : QStringLiteral("N400,0");
    offer.coverLetterForms.append(n400);
    rows.ticked(QStringLiteral("N-400 Application for Naturalization"), n400)
        .header(kInstructionsHeader)
        .offered(QStringLiteral("N-400 Naturalization Instructions"), QStringLiteral("N400Instructions"))
        .offered(QStringLiteral("A Guide to Naturalization"), QStringLiteral("M476Instructions"))
        .offered(QStringLiteral("Pathway to U.S. Citizenship"), QStringLiteral("M685Instructions"))
        .offered(kPhotoTitle, kPhotoTag)
        .header(QStringLiteral("Interview Questions"))
        .offered(QStringLiteral("English Reading Vocabulary"), QStringLiteral("READINGVOCABInstructions"))
        .offered(QStringLiteral("English Writing Vocabulary"), QStringLiteral("WRITINGVOCABInstructions"))
        .offered(QStringLiteral("Civics Questions (in English)"), QStringLiteral("Q100EnglishInstructions"))
        .offered(QStringLiteral("Civics Questions (in Spanish)"), QStringLiteral("Q100SpanishInstructions"))
        .offered(QStringLiteral("Civics Questions (in Chinese)"), QStringLiteral("Q100ChineseInstructions"))
        .offered(QStringLiteral("Civics Questions (in Tagalog)"), QStringLiteral("Q100TagalogInstructions"))
        .offered(QStringLiteral("Civics Questions (in Vietnamese)"), QStringLiteral("Q100VietnameseInstructions"))
        .offered(QStringLiteral("Naturalization - List to Get Ready"), QStringLiteral("G1151Instructions"))
        .offered(QStringLiteral("Declaration of Independence & US Constitution"), QStringLiteral("M654Instructions"))
        .header(kOptionalHeader)
        .offered(QStringLiteral("I-9 Employment Eligibility Form"), QStringLiteral("I9"))
        .offered(QStringLiteral("I-9 Employment Eligibility Instructions"), QStringLiteral("I9Instructions"));
}

void conditionRemoval(const Dictionary& info, PackageOffer& offer)
{
    Rows rows(offer.rows);
    rows.ticked(kAdviceTitle, QStringLiteral("Advice"));
    // The spouse the residence was based on: the last spouse entry at the
    // date residence began (a residence date kept as text, such as "Present",
    // asks for the present). Without a spouse entry the petition names none.
    const CaseValue lprDate = answer(info, QStringLiteral("LPRDate"));
    const QVector<int> spouses = Kestmar::SpouseList(info, QString(), lprDate.isDate() ? lprDate : CaseValue());
    const QString i751 = spouses.isEmpty() ? QStringLiteral("I751,")
                                           : QStringLiteral("I751,Spouse ") + QString::number(spouses.constLast());
    offer.coverLetterForms.append(i751);
    rows.ticked(QStringLiteral("Removal of Conditions Cover Letter"), QStringLiteral("COVER"))
        .ticked(QStringLiteral("I-751 Petition to Remove Conditions"), i751)
        .header(kInstructionsHeader)
        .offered(QStringLiteral("I-751 Petition to Remove Conditions Instructions"), QStringLiteral("I751Instructions"))
        .offered(kPhotoTitle, kPhotoTag)
        .header(kOptionalHeader)
        .offered(QStringLiteral("I-9 Employment Eligibility Verification Form"), QStringLiteral("I9"))
        .offered(QStringLiteral("I-9 Employment Eligibility Instructions"), QStringLiteral("I9Instructions"))
        .offered(QStringLiteral("Pathway to U.S. Citizenship"), QStringLiteral("M685Instructions"));
}

void travelAndWork(const Dictionary& info, PackageOffer& offer)
{
    Rows rows(offer.rows);
    rows.ticked(QStringLiteral("Advance Parole/Employment Authorization Cover Letter"), QStringLiteral("COVER"));
    if (WantsENotification(info)) {
        offer.coverLetterForms.append(kG1145Tag);
        rows.ticked(kG1145Title, kG1145Tag);
    }
    offer.coverLetterForms.append(QStringLiteral("I131,"));
    rows.ticked(QStringLiteral("I-131 Application for Travel Document"), QStringLiteral("I131,"));
    const bool workAge = Kestmar::age(answer(info, QStringLiteral("DOB")), true) >= 14;
    if (workAge) {
        const QString i765 = answer(info, QStringLiteral("EverAppliedForEAD")).is(QStringLiteral("4"))
                                 ? QStringLiteral("I765,,2")
                                 : QStringLiteral("I765,,0");
        rows.ticked(QStringLiteral("I-765 Application for Employment Authorization"), i765);
        offer.coverLetterForms.append(i765);
    }
    rows.header(kInstructionsHeader)
        .offered(QStringLiteral("I-131 Travel Document App Instructions"), QStringLiteral("I131Instructions"));
    if (workAge)
        rows.offered(QStringLiteral("I-765 Employment Authorization Instructions"), QStringLiteral("I765Instructions"));
    rows.offered(kPhotoTitle, kPhotoTag);
}

} // namespace

bool WantsENotification(const Dictionary& info)
{
    const bool reachable = !answer(info, QStringLiteral("SMSphone")).isEmpty()
                           || !answer(info, QStringLiteral("email")).isEmpty();
    return reachable && answer(info, QStringLiteral("Previous Address 0-country")).is(QStringLiteral("USA"));
}

Package ChoosePackage(const Dictionary& info)
{
    const CaseValue status = answer(info, QStringLiteral("DovavezurovStatus"));
    const bool citizen = status.is(QStringLiteral("USC"));
    const bool neverAppliedForPassport = answer(info, QStringLiteral("AppliedForPassport")).is(QStringLiteral("0"));

    if (citizen && neverAppliedForPassport
        && Kestmar::age(answer(info, QStringLiteral("DOB")), true) < 18
        && !answer(info, QStringLiteral("Previous Employment 0-country")).is(QStringLiteral("USA"))
        && !answer(info, QStringLiteral("LPRBefore18")).is(QStringLiteral("1"))
        && !isAny(answer(info, QStringLiteral("CountryOfBirth")), {"USA", "VI", "GUAM", "MNP"})
        && !answer(info, QStringLiteral("IssuedNatzCertOrBirthRep")).is(QStringLiteral("1")))
        return Package::CitizenChild;
    if (citizen && neverAppliedForPassport)
        return Package::Passport;

    const bool resident = status.is(QStringLiteral("LPR"));
    const CaseValue lprDate = answer(info, QStringLiteral("LPRDate"));
    if (resident && Kestmar::age(lprDate, false) > 2.5)
        return Package::Naturalization;
    if (resident && !lprDate.isEmpty())
        return Package::ConditionRemoval;
    if (answer(info, QStringLiteral("EverAppliedForLPR")).is(QStringLiteral("3"))
        && !isAny(status, {"LPR", "USC", "USN", "ALIEN"}))
        return Package::TravelAndWork;
    if (!isAny(status, {"LPR", "USC", "USN"}))
        return Package::FamilyRoute;
    return Package::None;
}

PackageOffer OfferedDocuments(const Dictionary& info)
{
    PackageOffer offer;
    offer.package = ChoosePackage(info);
    switch (offer.package) {
    case Package::CitizenChild:
        citizenChild(offer);
        break;
    case Package::Passport:
        passport(offer);
        break;
    case Package::Naturalization:
        naturalization(info, offer);
        offer.hasCoverLetter = true;
        break;
    case Package::ConditionRemoval:
        conditionRemoval(info, offer);
        offer.hasCoverLetter = true;
        break;
    case Package::TravelAndWork:
        travelAndWork(info, offer);
        offer.hasCoverLetter = true;
        break;
    case Package::FamilyRoute:
    case Package::None:
        break;
    }
    return offer;
}

QString PetitionerEntryText(const Dictionary& info, const QString& petitionerRecord)
{
    const QString person = petitionerRecord.section(u',', 0, 0);
    return answer(info, person + QStringLiteral("-firstName")).text() + QLatin1Char(' ')
           + answer(info, person + QStringLiteral("-LastName")).text();
}

} // namespace Forms
