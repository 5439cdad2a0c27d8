#pragma once
// Answer verification: whether each interview page holds the answers it asks
// for and whether they are plausible. Verification only reads the record.
#include "case/dictionary.h"

#include <QString>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace Kestmar {

// Judges one page of the page list by its row id: the page class, optionally
// followed by "_" and the person key ("Intro", "Intro_Spouse 0"). True when
// the page passes; a class without a check passes.
bool verifyOne(const Dictionary& info, const QString& rowid);

// The column of the page list that holds a row's page row id.
inline constexpr int kRowIdColumn = 1;

// Opens a closed folder row of the page list (the case window inserts its
// child rows beneath it).
using OpenFolder = std::function<void(QTreeWidgetItem* folder)>;

// Runs verifyOne over every row of the page list (the rows shown: the
// children of a closed folder are no rows) and puts a tick or a cross beside
// each (icon of column 0). With expandAll every folder is opened first, with
// openFolder (by default the item is just expanded), and the rows that
// appear are visited too. Marks when verifyPushed is true or honourToggle is
// false; otherwise removes every mark and checks nothing. False when a marked
// row failed.
bool verifyAll(QTreeWidget* list, const Dictionary& info, bool verifyPushed, bool honourToggle,
               bool expandAll, const OpenFolder& openFolder = {}, int rowIdColumn = kRowIdColumn);

} // namespace Kestmar
