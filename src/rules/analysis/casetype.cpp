#include "rules/analysis/casetype.h"

#include "app/app.h"
#include "case/clock.h"
#include "case/kestmar.h"
#include "case/dates.h"
#include "case/keyresolver.h"
#include "case/prefs.h"
#include "resources/decrypt.h"
#include "resources/resources.h"
#include "rules/analysis/advicecustomizer.h"
#include "rules/analysis/analysisstate.h"
#include "rules/citizenship.h"
#include "rules/pagelist/pagelist.h"
#include "rules/verification/verification.h"

#include <QLocale>

namespace Kestmar {

namespace analysis {

CaseValue State::value(const QString& key) const
{
    return keyvalue(info, key, false);
}

QString adviceText(QByteArray (*item)())
{
    return QString::fromUtf8(Decrypt(item()));
}

} // namespace analysis

namespace {

// A text read as a decimal number from its start ("2.1" is 2.1, "1.0.3" is
// 1.0, "x" is 0).
double leadingDecimal(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+')))
        ++n;
    bool dot = false;
    while (n < t.size() && (t[n].isDigit() || (t[n] == QLatin1Char('.') && !dot))) {
        if (t[n] == QLatin1Char('.'))
            dot = true;
        ++n;
    }
    bool ok = false;
    const double v = t.left(n).toDouble(&ok);
    return ok ? v : 0.0;
}

const char* const kVerificationFailed =
    "Verification of the information you entered has failed - please go back and double check the entries "
    "marked with an X.";
const char* const kFormsOutdated =
    "Kestmar Dovavezurov relies on US government-issued immigration forms and regulations that change rapidly and "
    "with little prior notice. Please check for updates using the option available at the Kestmar "
    "Dovavezurov/Help menu to ensure that you obtain accurate forms and instructions.";

} // namespace

QDateTime buildDate()
{
    // __DATE__ is "Mmm dd yyyy" (the day padded with a blank).
    const QString text = QString::fromLatin1(__DATE__).simplified();
    const QDate day = QLocale::c().toDate(text, QStringLiteral("MMM d yyyy"));
    return QDateTime(day.isValid() ? day : QDate(2011, 1, 11), QTime(0, 0));
}

bool formsOutdated(const Dictionary& prefs, const QString& shortVersion, const QDateTime& releaseDate)
{
    if (age(CaseValue(releaseDate), false) <= 0.15)
        return false;
    // Only an update check that reported a newer version makes the forms
    // outdated; a machine that never reached the update server keeps them.
    if (!prefs.HasKey(QStringLiteral("datelastupdatecheck")) || !prefs.HasKey(QStringLiteral("LatestVersion")))
        return false;
    return leadingDecimal(shortVersion) < leadingDecimal(prefs.Value(QStringLiteral("LatestVersion")).text());
}

QStringList pageRowIds(const Dictionary& info)
{
    const QStringList outline = containerListItems(info);
    QStringList ids;
    auto add = [&](const QString& joined) {
        for (const QString& id : joined.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.append(id);
    };
    add(outline.value(1));
    for (const QString& children : outline.value(3).split(QLatin1Char(';')))
        add(children);
    return ids;
}

AnalysisServices defaultAnalysisServices(const Dictionary& info)
{
    AnalysisServices services;
    // Without a window every row of the page list is judged; there are no
    // marks to clear and no toggle to set.
    services.verifyAll = [info](bool honourToggle, bool) {
        if (honourToggle)
            return true;
        bool passed = true;
        for (const QString& id : pageRowIds(info))
            passed = verifyOne(info, id) && passed;
        return passed;
    };
    services.setVerifyPushed = [](bool) {};
    services.shortVersion = App::ShortVersion();
    services.releaseDate = buildDate();
    return services;
}

CaseAnalysis CaseType(const Dictionary& info)
{
    return CaseType(info, defaultAnalysisServices(info));
}

CaseAnalysis CaseType(const Dictionary& info, const AnalysisServices& services)
{
    using namespace analysis;
    const Dictionary& prefs = services.prefs ? *services.prefs : kprefs();
    State s(info, prefs);

    // Verification of every page; the marks stay in view only when a page failed.
    const bool verified = services.verifyAll ? services.verifyAll(false, true) : true;
    if (verified) {
        if (services.setVerifyPushed)
            services.setVerifyPushed(false);
        if (services.verifyAll)
            services.verifyAll(true, false);
    } else {
        s.outcome(0, QString::fromLatin1(kVerificationFailed), adviceText(&Resources::VerificationFailedAdvice));
        if (services.setVerifyPushed)
            services.setVerifyPushed(true);
    }

    if (formsOutdated(prefs, services.shortVersion, services.releaseDate))
        s.outcome(0, QString::fromLatin1(kFormsOutdated));

    s.citizenship = USCitizenshipCheck(info);
    s.citizenshipReason = kIntegerMessage;

    if (s.allGood != 0) {
        if (citizensAndNationals(s)) {
            // decided
        } else if (isConditionalResident(s)) {
            conditionalResidents(s);
        } else if (!s.is(QStringLiteral("DovavezurovStatus"), "LPR")) {
            intendingImmigrants(s);
        } else {
            naturalization(s);
        }
    }

    CaseAnalysis result;
    result.AllGood = s.allGood;
    const QStringList args{s.immRelArgument, s.prefRelArgument};
    result.ShortAdvice = AdviceCustomizer(info, s.shortTemplate, {}, {}, false);
    result.LongAdvice = AdviceCustomizer(info, s.longAdvice, s.kept, args, true);
    const QString pref = AdviceCustomizer(info, adviceText(&Resources::PrefRelAdvice), s.kept, args, false);
    result.PrefRelAdvice = AdviceCustomizer(info, pref, s.kept, args, true);
    result.EligiblePrefPets = s.eligiblePrefPets;
    result.CurPrefPets = s.curPrefPets;
    result.EligibleImRelPets = s.eligibleImRelPets;
    result.I485Advice = s.i485Advice;
    result.DS230Advice = s.ds230Advice;
    result.keptSections = s.kept;
    return result;
}

} // namespace Kestmar
