#pragma once
// The page list builder: the inputs worked out once per call, the row steps
// and one section per group of pages (each section in a source of its own).
#include "case/dictionary.h"
#include "rules/affidavit.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace Kestmar::pagelist {

struct Row {
    QString caption;
    QString id;
};

struct TopRow {
    QString caption;
    QString id;
    QVector<Row> children; // empty for a plain row
};

// The kind of folder a block of sponsorship rows goes into; each kind has its
// own household-member alternative.
enum class Folder { Father, Mother, StepFather, StepMother, Spouse, Child };

// The joint sponsor mode of one folder.
enum class JointMode { None, Sponsor, SponsorAndSpouse };

class Builder {
public:
    explicit Builder(const Dictionary& info);

    // Runs every section in interview order and returns the four texts.
    QStringList build();

    // The four texts of a list of rows, captions made safe to join.
    static QStringList join(const QVector<TopRow>& rows);
    // A caption with "," and ";" replaced by look-alikes.
    static QString safeCaption(const QString& caption);

private:
    // ---- reading the record (answers compared without regard to case)
    QString text(const QString& key) const;
    CaseValue value(const QString& key) const;
    bool is(const QString& key, const char* v) const;
    bool isNonResident() const; // status neither "LPR", "USC" nor "USN" (empty included)
    bool statusIs(const char* v) const { return is(QStringLiteral("DovavezurovStatus"), v); }

    // ---- caption parts and look-ups
    QString possessive(const QString& person) const; // "^1^" capitalised + "'s "
    QString relation(const QString& person) const;   // "^4^" capitalised
    QString folderCaption(const QString& person) const;
    // The first petitioner record beginning with start, or "0".
    QString record(const QString& start) const;
    bool hasRecord(const QString& start) const { return record(start) != QLatin1String("0"); }

    // ---- row steps
    void start();
    void addRow(const QString& caption, const QString& id);
    // Adds a folder with its first child; returns its index.
    int addFolder(const QString& caption, const QString& id, const QString& firstCaption, const QString& firstId);
    void addChild(const QString& caption, const QString& id);
    void addChildTo(int folder, const QString& caption, const QString& id);

    // ---- sections, in interview order
    void ownPages();
    void nonResidentPages();
    void residentPages();
    void parentFolders();
    void stepParentFolders();
    void marriageRows();
    void childrenAndSiblings();

    // ---- sponsorship rows of a petitioning relative
    // The whole block for one folder.
    void sponsorship(Folder kind, const QString& person, const QString& rowPerson, const QString& possessive,
                     const QString& record);
    // Its first part: affidavit rows, the household-member alternative, and
    // the joint sponsor mode decided from the affidavit rules.
    JointMode sponsorshipAffidavit(Folder kind, const QString& person, const QString& rowPerson,
                                   const QString& possessive, const QString& record);
    // Its second part: the joint sponsor rows and the joint sponsor spouse rows.
    void sponsorshipJoint(const QString& person, JointMode mode);
    bool householdMember(Folder kind) const;

    // Whether the resident's card runs less than two and a half years.
    bool shortCard() const;
    static bool conditionalCategory(const QString& category);

    const Dictionary& info_;
    QStringList petitioners_;
    double age_ = 0;
    QString beneficiaryPossessive_;
    int fatherFolder_ = -1;
    int motherFolder_ = -1;
    QVector<TopRow> rows_;
};

} // namespace Kestmar::pagelist
