#pragma once
// The record behind a case (`immigrationinfo`) and the preferences (`kprefs`):
// keys compare without regard to case, values are CaseValues, and the keys
// keep the order in which they were first stored (and the spelling of that
// first store).
#include "case/casevalue.h"

#include <QHash>
#include <QStringList>
#include <vector>

class Dictionary {
public:
    bool HasKey(const QString& key) const { return index_.contains(fold(key)); }
    // The value under the key, or an absent value.
    CaseValue Value(const QString& key) const;
    // Stores under the key, replacing the value held under any spelling of it.
    void SetValue(const QString& key, const CaseValue& value);
    // Removes the key (any spelling); nothing happens when it is absent.
    void Remove(const QString& key);
    void Clear();

    int Count() const { return static_cast<int>(index_.size()); }
    bool isEmpty() const { return index_.isEmpty(); }
    // The keys in their order of first storing.
    QStringList Keys() const;

    bool operator==(const Dictionary& other) const;

    static QString fold(const QString& key) { return key.toLower(); }

private:
    struct Entry {
        QString key;
        CaseValue value;
        bool removed = false;
    };
    void compact();

    std::vector<Entry> entries_;
    QHash<QString, int> index_;
    int removed_ = 0;
};
