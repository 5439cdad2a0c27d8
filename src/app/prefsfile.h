#pragma once
// Loading and saving the preference record Kestmar::kprefs() as the file
// "Kestmar Dovavezurov Preferences.7zi" in the user's configuration folder.
#include "case/dictionary.h"

#include <QString>

namespace Kestmar {

// The folder that holds the preferences file: the application's standard
// configuration location, unless a test set another one.
QString prefsFolder();
void setPrefsFolder(const QString& folder); // empty: back to the standard place
QString prefsFilePath();

// The values a new preference record starts with.
Dictionary defaultPrefs();

// Reads the preferences into kprefs() at start: creates the folder, and
// creates the file from the defaults when it is missing. A damaged file is
// kept as far as it could be read; missing keys get their defaults, and the
// file is rewritten at the next save. Returns the kerror of the read (0 when
// the file was missing and has been created).
int loadprefs();

// Writes kprefs() to the preferences file when the folder exists; shows
// "Preferences could not be saved due to an error." when writing fails.
void saveprefs();

// Merges the built-in visa-bulletin cut-off dates into kprefs().
void mergeVisaBulletinDefaults();

} // namespace Kestmar
