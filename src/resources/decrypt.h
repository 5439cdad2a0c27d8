#pragma once
// Plain access to resource data that may be stored enciphered.
#include <QByteArray>
#include <QString>

namespace Kestmar {

// The preference that holds the resource key, as hexadecimal digits (8 to 112
// digits: a key of 4 to 56 bytes). When the preference is absent or empty the
// default below is used; it is the one place the default lives.
inline constexpr const char* kResourceKeyPref = "ResourceKey";
inline constexpr const char* kResourceKeyDefault = "c769f9ec0d84d1535335c34b60d464e7";

// The key bytes in use: the preference when set, the default otherwise.
// Raises BlowfishHelper::CipherError when the preference is no valid key.
QByteArray resourceKey();

// Data holding any of "FlateDecode", "Metadata", "Description", "ansicpg1252",
// "cocoartf1038" or "Kestmar" (any case) is a plain PDF, RTF or text and comes
// back unchanged, as does empty data. Anything else is deciphered with
// Blowfish in ECB mode under resourceKey() and the plain bytes (UTF-8 text)
// come back. Data to decipher whose length is not a multiple of 8 raises
// BlowfishHelper::CipherError("The input should be a multiple of 8 bytes. The
// data has been corrupted!"); it is not caught here.
QByteArray Decrypt(const QByteArray& text);

// True when the data holds one of the markers of plain data.
bool isPlainResource(const QByteArray& text);

} // namespace Kestmar
