#pragma once
// Pages and dialogs declare their controls as data: one row per control with
// its name, class, position, size and settings, in the order of the page's
// control table (a later control lies above an earlier one). One mechanism
// builds the widgets from that table at absolute positions; see
// docs/architecture.md, "How a page is declared".
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

struct ControlSettings {
    QString caption{};            // label text, button or group title, initial text of a field
    QStringList rows{};           // rows of a pop-up menu or list
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;      // text fields
    bool multiline = false;     // a wrapping label, or a multi-line text field
    bool bold = false;
    int textSize = 0;           // points; 0 keeps the default
    bool checked = false;       // check boxes and radio buttons
    QString picture{};            // backdrop of a canvas: a file name in the Resources folder
    QString group{};              // name of the group box the control stands in (radio buttons
                                // of one group box form one choice); positions stay page positions
    QString help{};               // help tag (tool tip)
};

struct Control {
    QString name{};   // the control's name; answer controls bind to their case key through it
    QString kind{};   // "SpecialEditField", "SpecialPopUpMenu", "SpecialStaticText", "SpecialGroupBox",
                    // "StaticText", "TextField", "EditField", "PopupMenu", "PushButton", "CheckBox",
                    // "RadioButton", "GroupBox", "Canvas", "Listbox"
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    ControlSettings settings = {};
};

using ControlTable = std::vector<Control>;

namespace ControlTables {
// Makes one widget for the row, names it after the control (objectName) and
// places it on host at the row's position and size. An unknown class is a
// programming error: it is reported with qWarning and made as a plain widget.
QWidget* build(QWidget* host, const Control& control);
// Builds every row of the table, in order.
void build(QWidget* host, const ControlTable& table);
// Opens the answer and caption controls on host, in the order they were made:
// each loads its answer or fills its caption from the case window that owns it.
// Called once the host stands in its case window (or, for a detail dialog,
// once the dialog knows its case window).
void open(QWidget* host);
} // namespace ControlTables
