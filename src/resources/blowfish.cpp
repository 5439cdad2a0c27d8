#include "resources/blowfish.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>

namespace BlowfishHelper {
namespace {

// Blowfish lives in OpenSSL's legacy provider. It is loaded into a library
// context of our own so that the default context (TLS of the network layer)
// stays as the system configured it.
struct LegacyBlowfish {
    OSSL_LIB_CTX* context = nullptr;
    OSSL_PROVIDER* provider = nullptr;
    EVP_CIPHER* cipher = nullptr;

    LegacyBlowfish()
    {
        context = OSSL_LIB_CTX_new();
        if (!context)
            return;
        provider = OSSL_PROVIDER_load(context, "legacy");
        if (provider)
            cipher = EVP_CIPHER_fetch(context, "BF-ECB", nullptr);
    }
    ~LegacyBlowfish()
    {
        EVP_CIPHER_free(cipher);
        if (provider)
            OSSL_PROVIDER_unload(provider);
        OSSL_LIB_CTX_free(context);
    }
};

const EVP_CIPHER* blowfish()
{
    static LegacyBlowfish bf;
    if (!bf.cipher)
        throw CipherError("The Blowfish cipher is not available (OpenSSL legacy provider missing).");
    return bf.cipher;
}

QByteArray run(const QByteArray& key, const QByteArray& data, bool encipher)
{
    if (data.isEmpty())
        return {};
    if (data.size() % 8 != 0)
        throw CipherError("The input should be a multiple of 8 bytes. The data has been corrupted!");
    if (key.size() < 4 || key.size() > 56)
        throw CipherError("The cipher key must be 4 to 56 bytes long.");

    const EVP_CIPHER* cipher = blowfish();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(),
                                                                       &EVP_CIPHER_CTX_free);
    const int enc = encipher ? 1 : 0;
    // The key length is variable: set it between choosing the cipher and the key.
    if (!ctx || EVP_CipherInit_ex2(ctx.get(), cipher, nullptr, nullptr, enc, nullptr) != 1
        || EVP_CIPHER_CTX_set_key_length(ctx.get(), static_cast<int>(key.size())) != 1
        || EVP_CipherInit_ex2(ctx.get(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                              nullptr, enc, nullptr) != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw CipherError("The cipher could not be set up.");

    QByteArray out(data.size() + 8, Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int n = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(data.constData()),
                         static_cast<int>(data.size())) != 1
        || EVP_CipherFinal_ex(ctx.get(), o + n, &tail) != 1)
        throw CipherError("The data could not be deciphered.");
    out.resize(n + tail);
    return out;
}

} // namespace

QByteArray DecryptECB(const QByteArray& key, const QByteArray& data) { return run(key, data, false); }
QByteArray EncryptECB(const QByteArray& key, const QByteArray& data) { return run(key, data, true); }

} // namespace BlowfishHelper
