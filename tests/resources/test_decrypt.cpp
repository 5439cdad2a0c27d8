#include "case/prefs.h"
#include "resources/blowfish.h"
#include "resources/decrypt.h"

#include <gtest/gtest.h>

namespace {

QByteArray hex(const char* digits) { return QByteArray::fromHex(digits); }

// Published Blowfish ECB vectors: key, plain block, cipher block.
struct Vector {
    const char* key;
    const char* plain;
    const char* cipher;
};
const Vector kVectors[] = {
    {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
    {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
    {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
    {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
    {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "59C68245EB05282B"},
    // Variable key lengths (4, 8, 16 and 24 bytes of the same key stream).
    {"F0E1D2C3", "FEDCBA9876543210", "BE1E639408640F05"},
    {"F0E1D2C3B4A59687", "FEDCBA9876543210", "E87A244E2CC85E82"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F", "FEDCBA9876543210", "93142887EE3BE15C"},
    {"F0E1D2C3B4A5968778695A4B3C2D1E0F0011223344556677", "FEDCBA9876543210", "05044B62FA52D080"},
};

class DecryptTest : public ::testing::Test {
protected:
    void TearDown() override { Kestmar::kprefs().Remove(Kestmar::kResourceKeyPref); }
    static void useKey(const char* k) { Kestmar::kprefs().SetValue(Kestmar::kResourceKeyPref, k); }
};

} // namespace

TEST(Blowfish, PublishedVectorsBothWays)
{
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.key);
        EXPECT_EQ(BlowfishHelper::DecryptECB(hex(v.key), hex(v.cipher)).toHex().toUpper(), v.plain);
        EXPECT_EQ(BlowfishHelper::EncryptECB(hex(v.key), hex(v.plain)).toHex().toUpper(), v.cipher);
    }
}

TEST(Blowfish, EcbDeciphersEveryBlockOnItsOwn)
{
    // Two equal cipher blocks give two equal plain blocks (no chaining), nothing is stripped.
    const QByteArray twice = hex("4EF997456198DD784EF997456198DD78");
    EXPECT_EQ(BlowfishHelper::DecryptECB(hex("0000000000000000"), twice), QByteArray(16, '\0'));
}

TEST_F(DecryptTest, DeciphersUnderThePreferenceKey)
{
    useKey("0123456789abcdef");
    EXPECT_EQ(Kestmar::Decrypt(hex("61F9C3802281B096")), hex("1111111111111111"));

    // Round trip of a text under the default key (preference absent).
    Kestmar::kprefs().Remove(Kestmar::kResourceKeyPref);
    EXPECT_EQ(Kestmar::resourceKey(), QByteArray::fromHex(Kestmar::kResourceKeyDefault));
    const QByteArray text = "Some advice, padded to 32 bytes.";
    ASSERT_EQ(text.size() % 8, 0);
    const QByteArray stored = BlowfishHelper::EncryptECB(Kestmar::resourceKey(), text);
    ASSERT_FALSE(Kestmar::isPlainResource(stored));
    EXPECT_EQ(Kestmar::Decrypt(stored), text);
}

TEST_F(DecryptTest, PlainDataWithAMarkerComesBackUnchanged)
{
    const char* plain[] = {
        "%PDF-1.4 << /Filter /FlateDecode >>",
        "<< /Type /Catalog /Metadata 3 0 R >>",
        "/DESCRIPTION of a thing",
        "{\\rtf1\\ansi\\ANSICPG1252 hello}",
        "{\\rtf1\\ansi\\cocoaRTF1038 x}",
        "Kestmar Dovavezurov agreement",
        "kestmar",  // not a multiple of 8, yet never deciphered
    };
    for (const char* p : plain) {
        SCOPED_TRACE(p);
        EXPECT_EQ(Kestmar::Decrypt(QByteArray(p)), QByteArray(p));
    }
    EXPECT_EQ(Kestmar::Decrypt(QByteArray()), QByteArray());
}

TEST_F(DecryptTest, LengthNotAMultipleOfEightRaisesTheCorruptionMessage)
{
    for (const QByteArray& data : {QByteArray("x"), QByteArray("%PDF-1.4 no marker here"), QByteArray(9, '\0')}) {
        try {
            Kestmar::Decrypt(data);
            ADD_FAILURE() << "no exception for " << data.constData();
        } catch (const BlowfishHelper::CipherError& e) {
            EXPECT_STREQ(e.what(), "The input should be a multiple of 8 bytes. The data has been corrupted!");
        }
    }
}

TEST_F(DecryptTest, InvalidKeyPreferenceIsReported)
{
    for (const char* bad : {"xyz", "0123456", "abc", "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"
                                                   "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"}) {
        SCOPED_TRACE(bad);
        useKey(bad);
        EXPECT_THROW(Kestmar::Decrypt(hex("4EF997456198DD78")), BlowfishHelper::CipherError);
    }
}
