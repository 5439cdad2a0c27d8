#pragma once
// Styled text of an RTF advice document for showing on screen: paragraphs,
// line breaks, tabs, bold, italic, underline and the colours of the colour
// table. Font tables, style sheets, document information and other
// destinations are skipped; unknown control words are ignored.
#include <QString>

class QTextDocument;

namespace RtfText {

// Replaces the document's content with the styled text of the RTF.
void load(QTextDocument& document, const QString& rtf);

} // namespace RtfText
