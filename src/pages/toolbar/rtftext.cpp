#include "pages/toolbar/rtftext.h"

#include <QColor>
#include <QList>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace RtfText {

namespace {

struct State {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = 0;      // index into the colour table; 0 is the automatic colour
    bool skip = false;   // inside a destination that shows nothing
    bool colours = false; // inside the colour table
    int unicodeSkip = 1; // characters that stand in for a \u character
};

class Reader {
public:
    Reader(QTextDocument& document, const QString& rtf) : rtf_(rtf), cursor_(&document)
    {
        document.clear();
        cursor_ = QTextCursor(&document);
    }

    void run()
    {
        while (pos_ < rtf_.size()) {
            const QChar c = rtf_.at(pos_);
            if (c == u'{') {
                stack_.append(state_);
                ++pos_;
            } else if (c == u'}') {
                flush();
                if (!stack_.isEmpty())
                    state_ = stack_.takeLast();
                ++pos_;
            } else if (c == u'\\') {
                controlSymbol();
            } else if (c == u'\r' || c == u'\n') {
                ++pos_; // line ends of the file itself are no text
            } else {
                text(c);
                ++pos_;
            }
        }
        flush();
    }

private:
    void text(QChar c)
    {
        if (state_.colours) {
            if (c == u';') {
                table_.append(current_);
                current_ = QColor(0, 0, 0);
            }
            return;
        }
        if (state_.skip)
            return;
        pendingFormat();
        pending_.append(c);
    }

    // The text gathered so far goes out in the format it was read in.
    void pendingFormat()
    {
        const bool same = !pending_.isEmpty() && pendingState_.bold == state_.bold
                          && pendingState_.italic == state_.italic && pendingState_.underline == state_.underline
                          && pendingState_.colour == state_.colour;
        if (!same) {
            flush();
            pendingState_ = state_;
        }
    }

    void flush()
    {
        if (pending_.isEmpty())
            return;
        QTextCharFormat format;
        format.setFontWeight(pendingState_.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(pendingState_.italic);
        format.setFontUnderline(pendingState_.underline);
        if (pendingState_.colour > 0 && pendingState_.colour < table_.size())
            format.setForeground(table_.at(pendingState_.colour));
        cursor_.insertText(pending_, format);
        pending_.clear();
    }

    void paragraph()
    {
        if (state_.skip || state_.colours)
            return;
        flush();
        cursor_.insertBlock();
    }

    void controlSymbol()
    {
        ++pos_; // the backslash
        if (pos_ >= rtf_.size())
            return;
        const QChar c = rtf_.at(pos_);
        if (c.isLetter() && c.unicode() < 128) {
            controlWord();
            return;
        }
        ++pos_;
        switch (c.unicode()) {
        case '\\':
        case '{':
        case '}':
            text(c);
            break;
        case '\r':
        case '\n':
            paragraph(); // a backslash at a line end breaks the line
            break;
        case '~':
            text(QChar(0xA0));
            break;
        case '\'':
            hexCharacter();
            break;
        case '*':
            state_.skip = true; // an optional destination this reader does not know
            break;
        default:
            break; // optional hyphen and the like
        }
    }

    void hexCharacter()
    {
        const QString hex = rtf_.mid(pos_, 2);
        pos_ += hex.size();
        bool ok = false;
        const int value = hex.toInt(&ok, 16);
        if (!ok)
            return;
        const char byte = char(value);
        QStringDecoder decoder("windows-1252");
        const QString decoded = decoder.isValid() ? decoder.decode(QByteArrayView(&byte, 1)) : QString(QChar(value));
        for (const QChar c : decoded)
            text(c);
    }

    void controlWord()
    {
        const int start = pos_;
        while (pos_ < rtf_.size() && rtf_.at(pos_).isLetter() && rtf_.at(pos_).unicode() < 128)
            ++pos_;
        const QString word = rtf_.mid(start, pos_ - start);
        bool hasParameter = false;
        int parameter = 0;
        const int numberStart = pos_;
        if (pos_ < rtf_.size() && rtf_.at(pos_) == u'-')
            ++pos_;
        while (pos_ < rtf_.size() && rtf_.at(pos_).isDigit() && pos_ - numberStart < 10)
            ++pos_;
        if (pos_ > numberStart) {
            parameter = rtf_.mid(numberStart, pos_ - numberStart).toInt(&hasParameter);
        }
        if (pos_ < rtf_.size() && rtf_.at(pos_) == u' ')
            ++pos_; // the delimiting blank belongs to the word
        apply(word, hasParameter, parameter);
    }

    void apply(const QString& word, bool hasParameter, int parameter)
    {
        const bool on = !hasParameter || parameter != 0;
        if (word == QLatin1String("fonttbl") || word == QLatin1String("stylesheet") || word == QLatin1String("info")
            || word == QLatin1String("pict") || word == QLatin1String("header") || word == QLatin1String("footer")
            || word == QLatin1String("object") || word == QLatin1String("listtable")
            || word == QLatin1String("listoverridetable")) {
            state_.skip = true;
        } else if (word == QLatin1String("colortbl")) {
            state_.colours = true;
            table_.clear();
            current_ = QColor(0, 0, 0);
        } else if (word == QLatin1String("red")) {
            current_.setRed(qBound(0, parameter, 255));
        } else if (word == QLatin1String("green")) {
            current_.setGreen(qBound(0, parameter, 255));
        } else if (word == QLatin1String("blue")) {
            current_.setBlue(qBound(0, parameter, 255));
        } else if (word == QLatin1String("par") || word == QLatin1String("line") || word == QLatin1String("page")) {
            paragraph();
        } else if (word == QLatin1String("tab")) {
            text(u'\t');
        } else if (word == QLatin1String("b")) {
            state_.bold = on;
        } else if (word == QLatin1String("i")) {
            state_.italic = on;
        } else if (word == QLatin1String("ul")) {
            state_.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            state_.underline = false;
        } else if (word == QLatin1String("cf")) {
            state_.colour = parameter;
        } else if (word == QLatin1String("plain")) {
            state_.bold = state_.italic = state_.underline = false;
            state_.colour = 0;
        } else if (word == QLatin1String("uc")) {
            state_.unicodeSkip = qMax(0, parameter);
        } else if (word == QLatin1String("u") && hasParameter) {
            text(QChar(ushort(parameter < 0 ? parameter + 65536 : parameter)));
            skipFallback();
        } else if (word == QLatin1String("emdash")) {
            text(QChar(0x2014));
        } else if (word == QLatin1String("endash")) {
            text(QChar(0x2013));
        } else if (word == QLatin1String("bullet")) {
            text(QChar(0x2022));
        } else if (word == QLatin1String("lquote")) {
            text(QChar(0x2018));
        } else if (word == QLatin1String("rquote")) {
            text(QChar(0x2019));
        } else if (word == QLatin1String("ldblquote")) {
            text(QChar(0x201C));
        } else if (word == QLatin1String("rdblquote")) {
            text(QChar(0x201D));
        }
    }

    // The characters that follow a \u character for readers without Unicode.
    void skipFallback()
    {
        for (int n = state_.unicodeSkip; n > 0 && pos_ < rtf_.size(); --n) {
            if (rtf_.at(pos_) == u'\\' && pos_ + 1 < rtf_.size() && rtf_.at(pos_ + 1) == u'\'')
                pos_ += 4;
            else if (rtf_.at(pos_) == u'{' || rtf_.at(pos_) == u'}')
                break;
            else
                ++pos_;
        }
    }

    const QString rtf_;
    int pos_ = 0;
    QTextCursor cursor_;
    State state_;
    QList<State> stack_;
    QString pending_;
    State pendingState_;
    QVector<QColor> table_;
    QColor current_{0, 0, 0};
};

} // namespace

void load(QTextDocument& document, const QString& rtf)
{
    Reader(document, rtf).run();
}

} // namespace RtfText
