#pragma once
// Answer verification: whether each interview page holds the answers it asks
// for and whether they are plausible. Verification only reads the record.
#include "case/dictionary.h"

#include <QString>

class QTreeWidget;

namespace Kestmar {

// Judges one page of the page list by its row id: the page class, optionally
// followed by "_" and the person key ("Intro", "Intro_Spouse 0"). True when
// the page passes; a class without a check passes.
bool verifyOne(const Dictionary& info, const QString& rowid);

// The column of the page list that holds a row's page row id.
inline constexpr int kRowIdColumn = 1;

// Runs verifyOne over every row of the page list (the rows shown: the
// children of a closed folder are no rows) and puts a tick or a cross beside
// each (icon of column 0). With expandAll every folder is opened first.
// Marks when verifyPushed is true or honourToggle is false; otherwise removes
// every mark and checks nothing. False when a marked row failed.
bool verifyAll(QTreeWidget* list, const Dictionary& info, bool verifyPushed, bool honourToggle,
               bool expandAll, int rowIdColumn = kRowIdColumn);

} // namespace Kestmar
