#pragma once
// PdfDocument: a PDF document built in memory and written at the end.
//
// Pages come from PDF data imported from memory (templates, letterhead,
// instruction documents) or are appended blank; any page can be opened again
// by number to draw on it, to write flowed text into a text rectangle or to
// place text fields. Positions are in points, x to the right from the left
// edge of the page and y downward from its top edge.
//
// The operations keep the names and the argument order the program's writers
// use; they return what the writers test (a handle, a page number, true on
// success). Problems are reported through the virtual event Event_Error;
// flowed text that fills its rectangle raises Event_PageBreak, which must open
// the page on which the text goes on (in the same rectangle).
//
// Text fields are always drawn by this layer itself when they are flattened
// (FlattenForm, or at the latest when the file is written): the output holds
// their values as page content, each value where its field was placed, in the
// field's font with the usual font fallback for characters it lacks.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <memory>

class PdfDocument {
public:
    // Error types handed to Event_Error (bits).
    enum ErrorType : int {
        ErrWarning = 0x02000000,
        ErrSyntax = 0x04000000,
        ErrValue = 0x08000000,
        ErrFont = 0x10000000,
        ErrFatal = 0x20000000,
        ErrFile = 0x40000000,
    };
    // Alignment codes of WriteFText and of the markup's alignment commands.
    enum Align { AlignLeft = 0, AlignCenter = 1, AlignRight = 2, AlignJustify = 3 };
    // Font style bits of SetFont; the weight sits in bits 20 to 29 (700 is bold).
    enum FontStyle : int { StyleItalic = 1, StyleUnderline = 4, StyleStrikeOut = 8, StyleBold = 0x2BC00000 };
    // Path modes of Rectangle.
    enum PathMode { PathFill = 0, PathStroke = 1, PathFillStroke = 2, PathFillStrokeBand = 3, PathOutline = 4 };

    PdfDocument();
    virtual ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // --- Document set-up -------------------------------------------------
    // Starts a new, empty document in memory (the file is named when it is
    // written). A document object starts with one already open.
    bool CreateNewPDF();
    // PDF version of the output: 1.(version + 1); 3 writes at least PDF 1.4.
    bool SetPDFVersion(int version);
    // Standard fonts: the 14 base names (Helvetica, Times, Courier ...) are
    // served by installed metric-compatible families. Kept for the callers.
    bool SetUseStdFonts(bool use);
    bool SetUseSystemFonts(bool use);
    // Document information: 0 Author, 1 Creator, 2 Keywords, 3 Producer,
    // 4 Subject, 5 Title, 6 Company. Other keys fail (value error).
    bool SetDocInfo(int key, const QString& value);
    bool SetViewerPreferences(int preferences, int addValue);
    // 19: US Letter (612 x 792), the size of appended pages; other formats
    // keep US Letter. Coordinates: only 1 (top-down) is offered.
    bool SetPageFormat(int format);
    bool SetPageCoords(int coords);

    // --- Pages -----------------------------------------------------------
    // Makes PDF data the import source. 0 on success, negative on failure
    // (reported as a file error).
    int OpenImportBuffer(const QByteArray& data, int flags, const QString& password);
    // Copies every page of the import source into the document, the first at
    // page `page`: a page from 1 to the page count is inserted there (later
    // pages move up), any other number appends at the end. Returns the number
    // of the last page written, or -1 without an import source.
    int ImportPDFFile(int page, double scaleX, double scaleY);
    // Opens an existing page for writing (1-based). Another open page is closed.
    bool EditPage(int page);
    // Closes the page being written.
    bool EndPage();
    // Adds a blank page at the end and opens it.
    bool Append();
    int GetPageCount() const;
    // Number of the open page, 0 when none is open.
    int GetOpenPage() const;

    // --- Fonts and text --------------------------------------------------
    // Makes a font current and returns its handle (for "\FT[handle]").
    int SetFont(const QString& family, int style, double size, bool embed, int codePage);
    // Width in points of a text in the current font.
    double GetTextWidth(const QString& text);
    // Distance of the tab stops of flowed text, in points (default 36).
    bool SetTabLen(int length);
    // Distance from baseline to baseline of flowed text; 0: the font's own.
    bool SetLeading(double leading);
    bool SetTextRect(double x, double y, double width, double height);
    // Writes flowed text in the formatted-text markup into the text rectangle
    // of the open page. Markup: CR (or LF) ends a paragraph, TAB jumps to the
    // next tab stop, "\le#", "\ce#", "\re#", "\ju#" set the alignment (and
    // start a new paragraph when the current one has text), "\ul#" switches
    // underlining, "\FT[handle]" switches the font, "\FC[colour]" the colour
    // (0xBBGGRR), "\LI[indent,number]" ... "\EL#" is an entry of a numbered
    // list (number above 1000 shows number - 1000). Anything else is text.
    // When the rectangle is full, Event_PageBreak is raised; false when the
    // event opened no new page (the rest of the text is dropped).
    bool WriteFText(int align, const QString& text);
    // Raises Event_EnumHostFont once for every installed font family.
    int EnumHostFonts();

    // --- Form fields -------------------------------------------------------
    // A text field on the open page in the current font; returns its handle,
    // or a negative number (no page open, empty name, no room). Names may repeat.
    int CreateTextField(const QString& name, int parent, bool multiLine, int maxLen, double x,
                        double y, double width, double height);
    bool SetFieldBorderWidth(int field, double width);
    bool SetTextFieldValue(int field, const QString& value, const QString& defaultValue, int align);
    // Size 0: the text is fitted into the field (shrunk, never enlarged).
    bool SetFieldFontSize(int field, double size);
    int GetFieldCount() const;
    // What a field holds, as placed: its page, rectangle, kind and size.
    struct FieldInfo {
        QString name;
        QString value;
        int page = 0;
        double x = 0, y = 0, width = 0, height = 0;
        bool multiLine = false;
        double fontSize = 0; // 0: fitted
        double borderWidth = 0;
    };
    bool GetFieldInfo(int field, FieldInfo& info) const;

    // --- Drawing on the open page ------------------------------------------
    bool SetFillColor(quint32 colour);
    bool SetStrokeColor(quint32 colour);
    bool SetColors(quint32 colour);
    bool Rectangle(double x, double y, double width, double height, int mode);
    bool MoveTo(double x, double y);
    bool LineTo(double x, double y);
    bool StrokePath();

    // --- Output --------------------------------------------------------------
    // Turns every field into page content of its page.
    bool FlattenForm();
    bool HaveOpenDoc() const;
    // Names the output file; it is written by CloseFile. The file is replaced
    // only when the whole document was written.
    bool OpenOutputFile(const QString& path);
    bool CloseFile();

    // --- Events ------------------------------------------------------------
    // Raised for every error and warning; `type` holds ErrorType bits.
    virtual int Event_Error(int number, const QString& message, int type);
    // Raised by WriteFText when the text rectangle is full.
    virtual int Event_PageBreak(double lastX, double lastY, bool pageBreak);
    // Raised by EnumHostFonts for each installed family.
    virtual int Event_EnumHostFont(const QString& family, const QString& postScriptName, int style);

protected:
    void reportError(int type, const QString& message);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
