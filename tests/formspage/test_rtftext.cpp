// RTF advice shown as styled text on screen.
#include "pages/toolbar/rtftext.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(RtfText, TextParagraphsAndCharacters)
{
    const struct {
        const char* rtf;
        const char* plain;
    } cases[] = {
        {"{\\rtf1{\\fonttbl\\f0 Helvetica;}{\\info{\\title T}}\\f0 One\\par Two}", "One\nTwo"},
        {"{\\rtf1 A\\\nB\n C}\n", "A\nB C"},
        {"{\\rtf1 caf\\'e9 \\u8364? x\\tab y \\{z\\}}", "caf\u00e9 \u20ac x\ty {z}"},
        {"{\\rtf1{\\*\\expandedcolortbl;;}Shown}", "Shown"},
        {"Plain words", "Plain words"},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        RtfText::load(doc, QString::fromUtf8(c.rtf));
        EXPECT_EQ(doc.toPlainText().replace(QChar::ParagraphSeparator, u'\n'), QString::fromUtf8(c.plain)) << c.rtf;
    }
}

TEST(RtfText, BoldUnderlineAndTableColours)
{
    QTextDocument doc;
    RtfText::load(doc, QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;\\red200\\green0\\blue0;}"
                                      "a\\b b\\b0 {\\ul\\cf1 c}\\cf2 d\\plain e}"));
    ASSERT_EQ(doc.toPlainText(), "abcde"); // the blank after a control word belongs to it
    const auto at = [&](int pos) {
        QTextCursor cursor(&doc);
        cursor.setPosition(pos + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(at(0).fontWeight(), QFont::Normal);
    EXPECT_EQ(at(1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(at(2).fontUnderline());
    EXPECT_EQ(at(2).foreground().color(), QColor(0, 0, 255));
    EXPECT_FALSE(at(3).fontUnderline());
    EXPECT_EQ(at(3).foreground().color(), QColor(200, 0, 0));
    EXPECT_NE(at(4).foreground().color(), QColor(200, 0, 0));
}

} // namespace
