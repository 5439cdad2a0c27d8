#include "rules/petitioners.h"

#include "case/clock.h"
#include "case/dates.h"
#include "case/keyresolver.h"
#include "rules/relations.h"
#include "rules/ruleutil.h"

namespace Kestmar {

QString PetitionerRecord::toText() const
{
    auto tf = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
    return QStringList{relative, category, affidavitCode, tf(domiciled), tf(earlierPetition), tf(needsAttorney)}.join(
        QLatin1Char(','));
}

std::optional<PetitionerRecord> PetitionerRecord::parse(const QString& text)
{
    const QStringList f = text.split(QLatin1Char(','));
    if (f.size() != 6)
        return std::nullopt;
    auto flag = [](const QString& s) { return s.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0; };
    return PetitionerRecord{f[0], f[1], f[2], flag(f[3]), flag(f[4]), flag(f[5])};
}

namespace {

using ruleutil::pointOf;

bool isAny(const CaseValue& v, std::initializer_list<const char*> codes)
{
    for (const char* c : codes)
        if (v.is(QLatin1String(c)))
            return true;
    return false;
}

// Everything one run of the list works with.
class PetitionerWalk {
public:
    explicit PetitionerWalk(const Dictionary& info)
        : info_(info), now_(Kestmar::now()), wedlock_(bornInWedlock(info)), code_(affidavitCode(info)),
          married_(MaritalStatus(info, QString()) == QLatin1String("M"))
    {
    }

    QStringList run()
    {
        parent(QStringLiteral("father"));
        parent(QStringLiteral("mother"));
        stepParents(QStringLiteral("mother"));
        stepParents(QStringLiteral("father"));
        spouse();
        children();
        siblings();
        return list_;
    }

private:
    CaseValue read(const QString& key, bool follow = false) const { return keyvalue(info_, key, follow); }
    CaseValue read(const QString& prefix, const char* field, bool follow = false) const
    {
        return keyvalue(info_, prefix + QLatin1Char('-') + QLatin1String(field), follow);
    }
    QDateTime point(const CaseValue& v) const { return pointOf(v, now_); }

    void append(const QString& relative, const QString& category, bool domiciled, bool earlier, bool attorney)
    {
        list_.append(PetitionerRecord{relative, category, code_, domiciled, earlier, attorney}.toText());
    }

    bool aliveAndAdult(const QString& p) const
    {
        return !read(p, "Deceased").is(QStringLiteral("1")) && age(read(p, "DOB", true), false) >= 18.0;
    }
    bool under21() const { return age(read(QStringLiteral("DOB"), true), false) < 21.0; }
    // A petition still pending that was filed strictly before the 21st
    // birthday (which carries the time of day of the check, so one dated on
    // the birthday itself counts).
    bool earlierPetitionBefore21(const QString& p) const
    {
        if (!read(p, "EverFiledPetition").is(QStringLiteral("1")))
            return false;
        return AddXYears(read(QStringLiteral("DOB")), 21) > point(read(p, "DatePetFiled"));
    }
    bool domiciled(const QString& p) const
    {
        const CaseValue d = read(p, "domicile");
        return !d.isEmpty() && !d.is(QStringLiteral("4"));
    }
    bool countsAsFathersChild() const
    {
        return wedlock_ || isAny(read(QStringLiteral("Legitimated")), {"1", "2", "3"});
    }

    struct Category {
        QString name;
        bool earlier = false;
    };
    // A parent's or step-parent's category by status, the beneficiary's
    // marriage and age, and an earlier petition.
    std::optional<Category> parentCategory(const QString& p) const
    {
        const CaseValue status = read(p, "DovavezurovStatus");
        const bool usc = status.is(QStringLiteral("USC"));
        if (!usc && !status.is(QStringLiteral("LPR")))
            return std::nullopt;
        if (married_)
            return usc ? std::optional<Category>(Category{QStringLiteral("3rd")}) : std::nullopt;
        if (under21())
            return Category{usc ? QStringLiteral("C") : QStringLiteral("2A")};
        if (earlierPetitionBefore21(p))
            return Category{usc ? QStringLiteral("C") : QStringLiteral("2A"), true};
        return Category{usc ? QStringLiteral("1st") : QStringLiteral("2B")};
    }

    void parent(const QString& p)
    {
        const bool father = p == QLatin1String("father");
        if (read(p, "Deceased").is(QStringLiteral("1")))
            return;
        if (age(read(p, "DOB", true), false) < 18.0)
            return;
        const CaseValue legitimated = read(QStringLiteral("Legitimated"));
        if (father && !countsAsFathersChild())
            return;
        const auto category = parentCategory(p);
        if (!category)
            return;
        bool attorney = read(p, "adoptive").is(QStringLiteral("1"));
        if (father && !attorney && !wedlock_)
            attorney = legitimated.is(QStringLiteral("1"));
        append(p, category->name, domiciled(p), category->earlier, attorney);
    }

    // The husbands of the mother ("mother") or the wives of the father ("father").
    void stepParents(const QString& parentWord)
    {
        const CaseValue dob = read(QStringLiteral("DOB"));
        for (int n = 0;; ++n) {
            const QString e = parentWord + QStringLiteral("-Spouse %1").arg(n);
            const CaseValue unique = read(e, "Unique");
            if (unique.isEmpty())
                return;
            if (unique.is(QStringLiteral("see elsewhere")))
                continue;
            const CaseValue from = read(e, "MarriageFromDate");
            if (from.isEmpty() || dob.isEmpty() || read(e, "DOB").isEmpty())
                continue;
            if (!aliveAndAdult(e))
                continue;
            if (!(AddXYears(dob, 18) > point(from)))
                continue; // married on or after the 18th birthday
            const bool stillMarried = read(e, "MarriageStatus").is(QStringLiteral("0"));
            const bool endedAfterBirth = point(dob) <= point(read(e, "MarriageToDate"));
            if (!((endedAfterBirth && read(e, "StepRelationship").is(QStringLiteral("1"))) || stillMarried))
                continue;
            const auto category = parentCategory(e);
            if (!category)
                continue;
            const bool attorney =
                parentWord == QLatin1String("mother") ? !stillMarried : !(stillMarried && countsAsFathersChild());
            append(e, category->name, domiciled(e), category->earlier, attorney);
        }
    }

    void spouse()
    {
        if (!married_)
            return;
        const QVector<int> spouses = SpouseList(info_, QString());
        if (spouses.isEmpty())
            return;
        const QString e = QStringLiteral("Spouse %1").arg(spouses.last());
        // A spouse recorded as deceased cannot petition.
        if (read(e, "Deceased").is(QStringLiteral("1")))
            return;
        if (!(age(read(e, "DOB", true), false) >= 18.0))
            return;
        const CaseValue status = read(e, "DovavezurovStatus");
        QString category;
        if (status.is(QStringLiteral("USC")))
            category = QStringLiteral("C");
        else if (status.is(QStringLiteral("LPR")))
            category = QStringLiteral("2A");
        else
            return;
        append(e, category, domiciled(e), false, false);
    }

    void children()
    {
        for (int n = 0;; ++n) {
            const QString c = QStringLiteral("Child %1").arg(n);
            if (read(c, "Unique").isEmpty())
                return;
            if (!read(c, "DovavezurovStatus").is(QStringLiteral("USC")))
                continue;
            if (!(age(read(c, "DOB"), false) >= 21.0))
                continue;
            if (isAny(read(c, "ChildStatus"), {"2", "3"}))
                continue;

            // The beneficiary's marriage with the child's other parent; the
            // last matching entry wins.
            const CaseValue otherParent = read(c, "ChildOtherParent");
            int other = -1;
            for (int i = 0; info_.HasKey(QStringLiteral("Spouse %1-Unique").arg(i)); ++i)
                if (read(QStringLiteral("Spouse %1").arg(i), "Unique").is(otherParent.text()))
                    other = i;
            const QString op = QStringLiteral("Spouse %1").arg(other);
            const QDateTime born = point(read(c, "DOB"));
            auto inWedlock = [&] {
                if (other < 0)
                    return false;
                return point(read(op, "MarriageFromDate")) <= born
                       && (read(op, "MarriageStatus").is(QStringLiteral("0"))
                           || born <= point(read(op, "MarriageToDate")));
            };
            auto stepRelationship = [&] {
                if (other < 0)
                    return false;
                return AddXYears(read(c, "DOB"), 18) > point(read(op, "MarriageFromDate"))
                       && (born <= point(read(op, "MarriageToDate"))
                           || read(op, "MarriageStatus").is(QStringLiteral("0")));
            };

            const CaseValue type = read(c, "TypeOfChild");
            const CaseValue gender = read(QStringLiteral("Gender"));
            const CaseValue legitimated = read(c, "Legitimated");
            std::optional<bool> attorney;
            if (type.is(QStringLiteral("0"))) {
                if (gender.is(QStringLiteral("F")))
                    attorney = false;
                else if (gender.is(QStringLiteral("M"))) {
                    if (inWedlock())
                        attorney = false;
                    else if (legitimated.is(QStringLiteral("1")))
                        attorney = true;
                    else if (!isAny(legitimated, {"0", "4", ""}))
                        attorney = false;
                }
            } else if (type.is(QStringLiteral("1"))) {
                if (stepRelationship())
                    attorney = false;
            } else if (isAny(type, {"2", "3"})) {
                attorney = true;
            }
            if (attorney)
                append(c, QStringLiteral("C"), domiciled(c), false, *attorney);
        }
    }

    void siblings()
    {
        const bool fathersChild = countsAsFathersChild();
        for (int n = 0;; ++n) {
            const QString s = QStringLiteral("Sibling %1").arg(n);
            if (read(s, "Unique").isEmpty())
                return;
            // A sibling recorded as deceased cannot petition.
            if (read(s, "Deceased").is(QStringLiteral("1")))
                continue;
            if (!read(s, "DovavezurovStatus").is(QStringLiteral("USC")) || !(age(read(s, "DOB"), false) >= 21.0))
                continue;

            const CaseValue mother = read(s, "SiblingMother");
            const CaseValue father = read(s, "SiblingFather");
            const bool adoptedThroughResidence = read(s, "LPRThroughAdoption").is(QStringLiteral("1"));
            if (mother.is(QStringLiteral("Mother"))) {
                append(s, QStringLiteral("4th"), domiciled(s), false,
                       read(QStringLiteral("mother-adoptive")).is(QStringLiteral("1")) || adoptedThroughResidence);
                continue;
            }
            if (father.is(QStringLiteral("Father")) && fathersChild) {
                const bool attorney =
                    read(QStringLiteral("father-adoptive")).is(QStringLiteral("1")) || adoptedThroughResidence;
                if (bornInFathersMarriage(s, mother) || isAny(read(s, "Legitimated"), {"1", "2", "3"}))
                    append(s, QStringLiteral("4th"), domiciled(s), false, attorney);
                continue;
            }
            if (mother.is(QStringLiteral("Other")) && father.is(QStringLiteral("Other")))
                continue;
            append(s, QStringLiteral("4th"), domiciled(s), false, true);
        }
    }

    // Whether the sibling was born while the father was married to the wife
    // recorded as the sibling's mother (the first matching entry of his list).
    bool bornInFathersMarriage(const QString& s, const CaseValue& mother) const
    {
        int match = -1;
        for (int i = 0; info_.HasKey(QStringLiteral("father-Spouse %1-Unique").arg(i)); ++i) {
            if (read(QStringLiteral("father-Spouse %1").arg(i), "Unique").is(mother.text())) {
                match = i;
                break;
            }
        }
        if (match < 0)
            return false;
        const QString w = QStringLiteral("father-Spouse %1").arg(match);
        const QDateTime born = point(read(s, "DOB"));
        return point(read(w, "MarriageFromDate", true)) <= born
               && (read(w, "MarriageStatus", true).is(QStringLiteral("0"))
                   || born <= point(read(w, "MarriageTodate", true)));
    }

    const Dictionary& info_;
    const QDateTime now_;
    const bool wedlock_;
    const QString code_;
    const bool married_;
    QStringList list_;
};

} // namespace

bool bornInWedlock(const Dictionary& info)
{
    const CaseValue married = keyvalue(info, QStringLiteral("ParentsMarried"), false);
    if (married.isEmpty() || married.is(QStringLiteral("0")))
        return false;
    const CaseValue from = keyvalue(info, QStringLiteral("ParentsMarriageFromDate"), false);
    const CaseValue status = keyvalue(info, QStringLiteral("ParentsMarriageStatus"), false);
    if (from.isEmpty() || status.isEmpty())
        return false;
    const QDateTime now = Kestmar::now();
    const QDateTime born = pointOf(keyvalue(info, QStringLiteral("DOB"), false), now);
    if (pointOf(from, now) > born)
        return false; // married after the birth
    if (status.is(QStringLiteral("0")))
        return true;
    return born <= pointOf(keyvalue(info, QStringLiteral("ParentsMarriageTodate"), false), now);
}

QString affidavitCode(const Dictionary& info)
{
    auto read = [&](const char* key) { return keyvalue(info, QLatin1String(key), false); };
    const CaseValue dob = read("DOB");
    if (!dob.isEmpty() && age(dob, true) < 18 && MaritalStatus(info, QString()) != QLatin1String("M")) {
        const CaseValue custody = read("Custody");
        if (read("mother-DovavezurovStatus").is(QStringLiteral("USC")) && !read("mother-Deceased").is(QStringLiteral("1"))
            && isAny(custody, {"1", "2"}))
            return QStringLiteral("1");
        if (read("father-DovavezurovStatus").is(QStringLiteral("USC")) && !read("father-Deceased").is(QStringLiteral("1"))
            && (bornInWedlock(info) || read("Legitimated").is(QStringLiteral("2"))) && isAny(custody, {"0", "2"}))
            return QStringLiteral("1");
    }
    if (read("fourtycredits").is(QStringLiteral("1")))
        return QStringLiteral("2");
    return QStringLiteral("0");
}

QStringList ListOfPetitioners(const Dictionary& info)
{
    return PetitionerWalk(info).run();
}

} // namespace Kestmar
