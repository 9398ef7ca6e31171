/*
 * Checks the Base64 codec, the block cipher wrapper and the id generator against fixed answers and
 * malformed input. The cipher works in place on the caller's bytes, so one buffer is encrypted,
 * compared and decrypted back. Bad input is expected to throw CryptoError, not to give a partial
 * result.
 */
#include "platform/crypto/Cipher.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"
#include "platform/crypto/Guid.h"
#include "platform/crypto/NullPad.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

using namespace platform::crypto;

namespace {

Bytes bytesOf(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardAlphabetWithPadding)
{
    // The lengths cover each padding case: one byte left over gives two signs, two give one, three
    // give none. The last pair reaches the end of the alphabet: fb ff splits into 62, 63 and 60,
    // which are +, / and 8.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(bytesOf(plain)), encoded);
        EXPECT_EQ(Base64::decode(encoded), bytesOf(plain)) << encoded;
    }
}

TEST(Base64, RefusesTextThatIsNotBase64)
{
    // Wrong lengths, white space at either end, a foreign character, and padding that is too long
    // or out of place.
    for (const std::string text : {"Zg=", "Zg", " Zg==", "Zg==\n", "Z*==", "Z===", "=Zg="})
        EXPECT_THROW(Base64::decode(text), CryptoError) << text;
}

TEST(Cipher, Aes256EcbMatchesTheKnownAnswerAndGoesBack)
{
    // FIPS-197 appendix C.3.
    Bytes key(32);
    for (int i = 0; i < 32; ++i) key[i] = static_cast<uint8_t>(i);
    Bytes data{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};
    const Bytes plain = data;
    Cipher cipher("aes-256-ecb", key, std::make_shared<NullPad>());
    EXPECT_EQ(cipher.blockSize(), 16);
    cipher.encrypt(data);
    EXPECT_EQ(data,
              (Bytes{0x8e, 0xa2, 0xb7, 0xca, 0x51, 0x67, 0x45, 0xbf, 0xea, 0xfc, 0x49, 0x90, 0x4b, 0x49, 0x60, 0x89}));
    cipher.decrypt(data);
    EXPECT_EQ(data, plain);
}

TEST(Cipher, RefusesBadKeysCiphersThatNeedAnIvAndPartialBlocks)
{
    auto pad = std::make_shared<NullPad>();
    EXPECT_THROW(Cipher("aes-256-ecb", Bytes(16), pad), CryptoError);
    EXPECT_THROW(Cipher("aes-256-ecb", Bytes(33), pad), CryptoError);
    // The key has the right length for this cipher, so the refusal is about the IV.
    EXPECT_THROW(Cipher("aes-256-cbc", Bytes(32), pad), CryptoError);
    EXPECT_THROW(Cipher("no-such-cipher", Bytes(32), pad), CryptoError);
    Cipher cipher("aes-256-ecb", Bytes(32), pad);
    // One byte short of a block, and NullPad does not fill it up.
    Bytes partial(15);
    EXPECT_THROW(cipher.encrypt(partial), CryptoError);
    EXPECT_THROW(cipher.decrypt(partial), CryptoError);
}

TEST(Guid, GivesDistinct36CharacterIds)
{
    // A dash must stand at the four listed places and nowhere else, with hex digits between. The
    // size is tested before index 14 is read; that digit is the version, 4 for random ids.
    auto wellFormed = [](const std::string& id) {
        for (size_t i = 0; i < id.size(); ++i) {
            bool dash = i == 8 || i == 13 || i == 18 || i == 23;
            if (dash != (id[i] == '-') || (!dash && !std::isxdigit(static_cast<unsigned char>(id[i])))) return false;
        }
        return id.size() == 36 && id[14] == '4';
    };
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        std::string id = Guid::create();
        EXPECT_TRUE(wellFormed(id)) << id;
        seen.insert(id);
    }
    // A set drops duplicates, so 100 entries mean that no id came twice.
    EXPECT_EQ(seen.size(), 100u);
}
