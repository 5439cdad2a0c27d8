// The case-file store. The layout, the escapes and the digest are described
// in docs/case-file-format.md; keep the two in step.
#include "case/casefile.h"

#include "case/kestmar.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <new>

namespace Kestmar {

namespace {

const QString kDigestKey = QStringLiteral("checksum");
constexpr char kRootName[] = "casefile";

// ---- text helpers -----------------------------------------------------------

// Replaces unpaired surrogates (text that is no valid Unicode and has no UTF-8
// form) with U+FFFD, so that the UTF-8 written reads back to the same text.
QString wellFormed(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            break;
    }
    if (i >= n)
        return text;
    QString out = text;
    for (; i < n; ++i) {
        const QChar c = out.at(i);
        if (c.isHighSurrogate() && i + 1 < n && out.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            out[i] = QChar(QChar::ReplacementCharacter);
    }
    return out;
}

// True when XML 1.0 cannot carry the text, not even as a character
// reference: control characters other than TAB, LF and CR, U+FFFE and U+FFFF.
bool needsBase64(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) || u == 0xFFFE || u == 0xFFFF)
            return true;
    }
    return false;
}

// Markup escapes for attribute values and element text alike. Works on UTF-8
// bytes: every byte below 0x80 is an ASCII character.
void appendEscaped(QByteArray& out, const QByteArray& utf8)
{
    for (const char ch : utf8) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\t': out += "&#9;"; break;
        case '\n': out += "&#10;"; break;
        case '\r': out += "&#13;"; break;
        default: out += ch; break;
        }
    }
}

// ---- dates ------------------------------------------------------------------

// "YYYY-MM-DD HH:MM:SS" in local time; the empty text for a date that is not
// valid or lies outside the years 1 to 9999.
QString dateText(const QDateTime& date)
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.timeSpec() == Qt::LocalTime ? date : date.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    if (d.year() < 1 || d.year() > 9999)
        return {};
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
}

// Reads exactly "YYYY-MM-DD HH:MM:SS" as a local time. A time that the local
// clock skips (a daylight-saving change) moves forward past the change, so the
// calendar date is kept. Returns false for any other text.
bool parseDateText(const QString& text, QDateTime& result)
{
    if (text.size() != 19)
        return false;
    int parts[6] = {};
    static constexpr int starts[6] = {0, 5, 8, 11, 14, 17};
    static constexpr int lengths[6] = {4, 2, 2, 2, 2, 2};
    for (int p = 0; p < 6; ++p) {
        int v = 0;
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            const char16_t u = text.at(i).unicode();
            if (u < u'0' || u > u'9')
                return false;
            v = v * 10 + (u - u'0');
        }
        parts[p] = v;
    }
    if (text.at(4) != u'-' || text.at(7) != u'-' || text.at(10) != u' ' || text.at(13) != u':'
        || text.at(16) != u':')
        return false;
    const QDate d(parts[0], parts[1], parts[2]);
    const QTime t(parts[3], parts[4], parts[5]);
    if (parts[0] < 1 || !d.isValid() || !t.isValid())
        return false;
    QDateTime local(d, t);
    if (!local.isValid()) {
        const QDateTime wall(d, t, Qt::UTC);
        for (int minutes = 30; minutes <= 180 && !local.isValid(); minutes += 30) {
            const QDateTime later = wall.addSecs(minutes * 60);
            local = QDateTime(later.date(), later.time());
        }
        if (!local.isValid())
            return false;
    }
    result = local;
    return true;
}

// ---- the digest ---------------------------------------------------------------

// MD5 over the canonical form of the entries: for each entry in file order,
// 's' or 'd', the key's UTF-8 length, ':', the key, the value's UTF-8 length,
// ':', the value, LF. Keys are in lower case, values with escapes undone.
class Digest {
public:
    void add(char kind, const QByteArray& key, const QByteArray& value)
    {
        QByteArray line;
        line.reserve(key.size() + value.size() + 24);
        line += kind;
        line += QByteArray::number(key.size());
        line += ':';
        line += key;
        line += QByteArray::number(value.size());
        line += ':';
        line += value;
        line += '\n';
        hash_.addData(line);
    }
    QByteArray hex() const { return hash_.result().toHex(); }

private:
    QCryptographicHash hash_{QCryptographicHash::Md5};
};

void appendEntry(QByteArray& out, const char* element, const QString& key, const QString& value)
{
    const QByteArray k = key.toUtf8();
    const QByteArray v = value.toUtf8();
    out += '<';
    out += element;
    if (needsBase64(key) || needsBase64(value)) {
        out += " encoding=\"base64\" key=\"";
        out += k.toBase64();
        out += "\">";
        out += v.toBase64();
    } else {
        out += " key=\"";
        appendEscaped(out, k);
        out += "\">";
        appendEscaped(out, v);
    }
    out += "</";
    out += element;
    out += ">\r";
}

// ---- reading ------------------------------------------------------------------

// The length of the longest start of data that is well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF).
qsizetype validUtf8Prefix(const QByteArray& data)
{
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int extra = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            if (c == 0xE0)
                lo = 0xA0;
            else if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            if (c == 0xF0)
                lo = 0x90;
            else if (c == 0xF4)
                hi = 0x8F;
        } else {
            return i;
        }
        if (i + extra >= n || p[i + 1] < lo || p[i + 1] > hi)
            return i;
        for (int k = 2; k <= extra; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF)
                return i;
        i += extra + 1;
    }
    return n;
}

bool decodeUtf8Strict(const QByteArray& bytes, QString& out)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(bytes);
    return !decoder.hasError();
}

bool decodeBase64(const QString& text, QString& out)
{
    QByteArray ascii;
    ascii.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0x7F)
            return false;
        ascii += static_cast<char>(c.unicode());
    }
    const auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    return decodeUtf8Strict(*decoded, out);
}

enum class Kind { Text, Date };

struct Entry {
    QString key;
    QString raw; // the value's text with escapes undone
    Kind kind = Kind::Text;
    CaseValue value;
};

// Reads one entry at the reader's current start element. False for anything
// that is neither a string entry nor a date entry.
bool readEntry(QXmlStreamReader& xml, Entry& entry)
{
    if (xml.name() == QLatin1String("string"))
        entry.kind = Kind::Text;
    else if (xml.name() == QLatin1String("date"))
        entry.kind = Kind::Date;
    else
        return false;

    const QXmlStreamAttributes attributes = xml.attributes();
    if (!attributes.hasAttribute(QLatin1String("key")))
        return false;
    QString key = attributes.value(QLatin1String("key")).toString();
    const bool base64 = attributes.hasAttribute(QLatin1String("encoding"));
    if (base64 && attributes.value(QLatin1String("encoding")) != QLatin1String("base64"))
        return false;

    QString raw = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    if (xml.hasError())
        return false;
    if (base64) {
        QString k, v;
        if (!decodeBase64(key, k) || !decodeBase64(raw, v))
            return false;
        key = k;
        raw = v;
    }

    if (entry.kind == Kind::Date) {
        QDateTime date; // an empty date entry holds a date that is not valid
        if (!raw.isEmpty() && !parseDateText(raw, date))
            return false;
        entry.value = CaseValue(date);
    } else {
        entry.value = CaseValue(raw);
    }
    entry.key = Dictionary::fold(key);
    entry.raw = std::move(raw);
    return true;
}

// Reads every entry it can into record; true when the digest entry is present
// and matches the entries read.
bool readEntries(const QByteArray& data, Dictionary& record)
{
    // The format is UTF-8: refuse text that announces or looks like another encoding.
    const auto detected = QStringConverter::encodingForData(data, u'<');
    if (detected && *detected != QStringConverter::Utf8)
        return false;

    // The XML reader gives up on a whole block of text at a byte that is no
    // UTF-8; cut the text there instead, so the entries before it are read.
    const qsizetype valid = validUtf8Prefix(data);
    QXmlStreamReader xml(valid == data.size() ? data : data.left(valid));
    xml.setNamespaceProcessing(false);
    Digest digest;
    QString digestFound;
    bool haveDigest = false;
    bool inRoot = false;

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        switch (token) {
        case QXmlStreamReader::StartDocument:
            if (!xml.documentEncoding().isEmpty()
                && xml.documentEncoding().compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                goto done;
            continue;
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            continue;
        case QXmlStreamReader::Characters:
            if (xml.isWhitespace())
                continue;
            goto done;
        case QXmlStreamReader::StartElement:
            if (!inRoot) {
                if (xml.name() != QLatin1String(kRootName))
                    goto done;
                inRoot = true;
                continue;
            }
            {
                Entry entry;
                if (!readEntry(xml, entry))
                    goto done;
                if (entry.key == kDigestKey) {
                    haveDigest = entry.kind == Kind::Text;
                    digestFound = entry.raw;
                    continue;
                }
                digest.add(entry.kind == Kind::Date ? 'd' : 's', entry.key.toUtf8(), entry.raw.toUtf8());
                record.SetValue(entry.key, entry.value);
            }
            continue;
        default:
            // A document type declaration (never followed: no entities of any
            // kind are read), an entity reference, the root's end or an error.
            goto done;
        }
    }
done:
    return haveDigest && digestFound.compare(QString::fromLatin1(digest.hex()), Qt::CaseInsensitive) == 0;
}

} // namespace

QByteArray casefiletext(const Dictionary& record)
{
    QByteArray out;
    out.reserve(record.Count() * 64 + 128);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r<";
    out += kRootName;
    out += ">\r";
    Digest digest;
    const QStringList keys = record.Keys();
    for (const QString& original : keys) {
        const QString key = wellFormed(Dictionary::fold(original));
        if (key == kDigestKey)
            continue; // the digest entry's name is reserved
        const CaseValue value = record.Value(original);
        const bool isDate = value.isDate();
        const QString text = isDate ? dateText(value.date()) : wellFormed(value.text());
        digest.add(isDate ? 'd' : 's', key.toUtf8(), text.toUtf8());
        appendEntry(out, isDate ? "date" : "string", key, text);
    }
    appendEntry(out, "string", kDigestKey, QString::fromLatin1(digest.hex()));
    out += "</";
    out += kRootName;
    out += ">\r";
    return out;
}

std::optional<Dictionary> readfile(const QString& filePath, const QByteArray& text)
{
    kerror = 0;
    try {
        QByteArray data;
        if (!filePath.isEmpty()) {
            QFile file(filePath);
            if (!file.open(QIODevice::ReadOnly)) {
                kerror = 2;
                return std::nullopt;
            }
            // Read in chunks: a device that never ends (or a huge file) stops at the cap.
            while (!file.atEnd() && data.size() <= kMaxCaseFileSize) {
                const QByteArray chunk = file.read(1 << 20);
                if (chunk.isEmpty())
                    break;
                data += chunk;
            }
            if (data.size() > kMaxCaseFileSize || file.error() != QFileDevice::NoError) {
                kerror = 2;
                return std::nullopt;
            }
        } else {
            data = text;
        }
        if (data.isEmpty()) {
            kerror = 2;
            return std::nullopt;
        }
        Dictionary record;
        kerror = readEntries(data, record) ? 0 : 3;
        return record;
    } catch (const std::bad_alloc&) {
        kerror = 2;
        return std::nullopt;
    }
}

int writefile(const QString& filePath, const Dictionary& record)
{
    if (filePath.isEmpty())
        return 2;
    try {
        const QByteArray bytes = casefiletext(record);
        // QSaveFile writes a temporary file beside the target and renames it
        // over the target on commit; on any failure the old file stays as it was.
        QSaveFile file(filePath);
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        // Case files hold personal data: owner only. A file system without
        // permissions (a memory stick) still takes the file.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return 2;
        }
        return file.commit() ? 0 : 2;
    } catch (...) {
        return 2;
    }
}

} // namespace Kestmar
