#include "resources/decrypt.h"

#include "case/prefs.h"
#include "resources/blowfish.h"

#include <QRegularExpression>

namespace Kestmar {

bool isPlainResource(const QByteArray& text)
{
    static const char* const markers[] = {"flatedecode", "metadata",     "description",
                                          "ansicpg1252", "cocoartf1038", "kestmar"};
    const QByteArray folded = text.toLower(); // ASCII-only folding: bytes stay bytes
    for (const char* m : markers)
        if (folded.contains(m))
            return true;
    return false;
}

QByteArray resourceKey()
{
    QString hex = kprefs().Value(QString::fromLatin1(kResourceKeyPref)).text().trimmed();
    if (hex.isEmpty())
        hex = QString::fromLatin1(kResourceKeyDefault);
    static const QRegularExpression hexDigits(QStringLiteral("^([0-9A-Fa-f]{2}){4,56}$"));
    if (!hexDigits.match(hex).hasMatch())
        throw BlowfishHelper::CipherError("The preference \"ResourceKey\" does not hold a valid key "
                                          "(8 to 112 hexadecimal digits).");
    return QByteArray::fromHex(hex.toLatin1());
}

QByteArray Decrypt(const QByteArray& text)
{
    if (text.isEmpty() || isPlainResource(text))
        return text;
    return BlowfishHelper::DecryptECB(resourceKey(), text);
}

} // namespace Kestmar
