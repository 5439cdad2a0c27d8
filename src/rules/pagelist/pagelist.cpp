#include "rules/pagelist/pagelist.h"

#include "case/dates.h"
#include "case/keyresolver.h"
#include "case/texthelpers.h"
#include "case/texttemplate.h"
#include "rules/pagelist/pagelistbuilder.h"
#include "rules/petitioners.h"

namespace Kestmar {

QStringList containerListItems(const Dictionary& info)
{
    return pagelist::Builder(info).build();
}

} // namespace Kestmar

namespace Kestmar::pagelist {

Builder::Builder(const Dictionary& info) : info_(info) {}

QStringList Builder::build()
{
    // Inputs, once per call. The petitioner list is only needed (and only
    // built) for a beneficiary who is neither resident, citizen nor national.
    if (isNonResident())
        petitioners_ = ListOfPetitioners(info_);
    age_ = age(value(QStringLiteral("DOB")), true);
    beneficiaryPossessive_ = stringcustomizer(info_, QString(), QStringLiteral("^1^"), false, QString()) + "'s ";

    ownPages();
    if (isNonResident())
        nonResidentPages();
    else if (statusIs("LPR"))
        residentPages();
    parentFolders();
    if (isNonResident())
        stepParentFolders();
    marriageRows();
    childrenAndSiblings();
    return join(rows_);
}

// ------------------------------------------------------------------ reading

CaseValue Builder::value(const QString& key) const
{
    return keyvalue(info_, key, false);
}

QString Builder::text(const QString& key) const
{
    return value(key).text();
}

bool Builder::is(const QString& key, const char* v) const
{
    return value(key).is(QString::fromLatin1(v));
}

bool Builder::isNonResident() const
{
    return !statusIs("LPR") && !statusIs("USC") && !statusIs("USN");
}

QString Builder::possessive(const QString& person) const
{
    return stringcustomizer(info_, QString(), QStringLiteral("^1^"), true, person) + "'s ";
}

QString Builder::relation(const QString& person) const
{
    return stringcustomizer(info_, QString(), QStringLiteral("^4^"), true, person);
}

QString Builder::folderCaption(const QString& person) const
{
    const QString name = text(person + "-FirstName");
    const QString phrase = relation(person);
    return name.isEmpty() ? phrase : name + " (" + phrase + ")";
}

QString Builder::record(const QString& start) const
{
    return IsInArray(petitioners_, start, true).toString();
}

// ---------------------------------------------------------------- row steps

void Builder::start()
{
    rows_.clear();
    rows_.append({QStringLiteral("Intro About Beneficiary"), QStringLiteral("Intro"), {}});
}

void Builder::addRow(const QString& caption, const QString& id)
{
    rows_.append({caption, id, {}});
}

int Builder::addFolder(const QString& caption, const QString& id, const QString& firstCaption,
                       const QString& firstId)
{
    rows_.append({caption, id, {{firstCaption, firstId}}});
    return static_cast<int>(rows_.size()) - 1;
}

void Builder::addChild(const QString& caption, const QString& id)
{
    rows_.last().children.append({caption, id});
}

void Builder::addChildTo(int folder, const QString& caption, const QString& id)
{
    rows_[folder].children.append({caption, id});
}

// ------------------------------------------------------------------ joining

QString Builder::safeCaption(const QString& caption)
{
    // The list splits captions at "," and ";", and a name such as
    // "Smith, Jr." would otherwise push every later caption onto the row of
    // another page. The look-alikes read the same on screen.
    QString safe = caption;
    safe.replace(QLatin1Char(','), QChar(0x201A)); // single low-9 quotation mark
    safe.replace(QLatin1Char(';'), QChar(0x037E)); // Greek question mark
    return safe;
}

QStringList Builder::join(const QVector<TopRow>& rows)
{
    QStringList captions, ids, childCaptions, childIds;
    for (const TopRow& top : rows) {
        captions << safeCaption(top.caption);
        ids << top.id;
        QStringList cc, ci;
        for (const Row& child : top.children) {
            cc << safeCaption(child.caption);
            ci << child.id;
        }
        childCaptions << cc.join(QLatin1Char(','));
        childIds << ci.join(QLatin1Char(','));
    }
    return {captions.join(QLatin1Char(',')), ids.join(QLatin1Char(',')), childCaptions.join(QLatin1Char(';')),
            childIds.join(QLatin1Char(';'))};
}

} // namespace Kestmar::pagelist
