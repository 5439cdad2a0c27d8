#include "case/dictionary.h"

CaseValue Dictionary::Value(const QString& key) const
{
    auto it = index_.constFind(fold(key));
    if (it == index_.constEnd())
        return {};
    return entries_[static_cast<size_t>(*it)].value;
}

void Dictionary::SetValue(const QString& key, const CaseValue& value)
{
    const QString folded = fold(key);
    auto it = index_.constFind(folded);
    if (it != index_.constEnd()) {
        entries_[static_cast<size_t>(*it)].value = value;
        return;
    }
    index_.insert(folded, static_cast<int>(entries_.size()));
    entries_.push_back({key, value, false});
}

void Dictionary::Remove(const QString& key)
{
    auto it = index_.find(fold(key));
    if (it == index_.end())
        return;
    Entry& e = entries_[static_cast<size_t>(*it)];
    e.removed = true;
    e.value = CaseValue();
    index_.erase(it);
    ++removed_;
    if (removed_ > 32 && removed_ * 2 > static_cast<int>(entries_.size()))
        compact();
}

void Dictionary::Clear()
{
    entries_.clear();
    index_.clear();
    removed_ = 0;
}

QStringList Dictionary::Keys() const
{
    QStringList keys;
    keys.reserve(Count());
    for (const Entry& e : entries_)
        if (!e.removed)
            keys.append(e.key);
    return keys;
}

bool Dictionary::operator==(const Dictionary& other) const
{
    if (Count() != other.Count())
        return false;
    for (const Entry& e : entries_) {
        if (e.removed)
            continue;
        if (!other.HasKey(e.key) || !(other.Value(e.key) == e.value))
            return false;
    }
    return true;
}

void Dictionary::compact()
{
    std::vector<Entry> kept;
    kept.reserve(entries_.size() - static_cast<size_t>(removed_));
    index_.clear();
    for (Entry& e : entries_) {
        if (e.removed)
            continue;
        index_.insert(fold(e.key), static_cast<int>(kept.size()));
        kept.push_back(std::move(e));
    }
    entries_ = std::move(kept);
    removed_ = 0;
}
