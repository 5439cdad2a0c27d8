#pragma once
// The program's Blowfish cipher (ECB mode, OpenSSL's implementation).
#include <QByteArray>
#include <stdexcept>

namespace BlowfishHelper {

// Raised for data the cipher cannot take (a length that is not a multiple of
// the block size) and for a key or cipher that cannot be set up.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Deciphers data block by block (8 bytes, no chaining, no padding removed)
// under a key of 4 to 56 bytes. Empty data gives empty data; a length that is
// not a multiple of 8 raises CipherError with the message
// "The input should be a multiple of 8 bytes. The data has been corrupted!".
QByteArray DecryptECB(const QByteArray& key, const QByteArray& data);

// The inverse, for tests and tools: the length must be a multiple of 8 too.
QByteArray EncryptECB(const QByteArray& key, const QByteArray& data);

} // namespace BlowfishHelper
