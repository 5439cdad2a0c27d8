#pragma once
// The file types the program knows: case files (also used for the
// preferences file) and PDF documents.
#include <QString>

struct FileType {
    QString name;       // shown in file dialogs
    QString extensions; // with the dot: ".7zi"
    QString macType;
    QString macCreator;

    // The filter for a file dialog: "dovavezurov file (*.7zi)".
    QString filter() const;
};

namespace FileTypes {
const FileType& KestmarDovavezurovFile();
const FileType& PDF();
} // namespace FileTypes
