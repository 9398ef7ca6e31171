/*
 * Checks that encryption turns text into base64 cipher text and back, and that unusable keys,
 * cipher text or ciphers end in a CryptoError. The managers take their key as base64 text, and a
 * bad one shows only when encrypt or decrypt is called. The second half drives EncryptedString
 * through its static random source, which is shared by all instances and so is reset after each
 * test.
 */
#include "core/crypto/EcryptionManager.h"
#include "core/crypto/utils/EncryptedString.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/CryptoError.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using core::crypto::EcryptionManager;
using core::crypto::utils::EncryptedString;
using platform::crypto::Base64;
using platform::crypto::Bytes;
using platform::crypto::CryptoError;

namespace {

// A fresh key for each run; none is kept anywhere.
std::string makeKey(size_t length = 32)
{
    std::random_device device;
    Bytes key(length);
    for (auto& byte : key) byte = static_cast<uint8_t>(device());
    return Base64::encode(key);
}

}  // namespace

TEST(EcryptionManager, CipherTextIsWholeBlocksWithAtLeastOneZeroBytePadded)
{
    EcryptionManager manager;
    manager.setKey(makeKey());
    // The padded size is (n / 16 + 1) * 16 bytes, so a text of exactly whole blocks gains one
    // more: 16 characters become 32 bytes, which base64 writes as 44 characters, and 32 become 48
    // bytes or 64 characters.
    const std::pair<size_t, size_t> lengths[] = {{0, 24}, {1, 24}, {15, 24}, {16, 44}, {31, 44}, {32, 64}};
    for (auto [plain, encoded] : lengths) EXPECT_EQ(manager.encrypt(std::string(plain, 'a')).size(), encoded) << plain;
}

TEST(EcryptionManager, DecryptGivesTheTextBack)
{
    EcryptionManager manager;
    manager.setKey(makeKey());
    for (const std::string& text :
         std::vector<std::string>{"", "a", "exactly16bytes!!", "Dr.Lee is thinking... \xc3\xa9", std::string(100, 'x')})
        EXPECT_EQ(manager.decrypt(manager.encrypt(text)), text);

    EcryptionManager other;
    other.setKey(makeKey());
    // A wrong key is not reported: decrypt must return some other text here, since a throw would
    // fail the test.
    EXPECT_NE(other.decrypt(manager.encrypt("secret")), "secret");
}

TEST(EcryptionManager, RefusesAKeyOfTheWrongLengthOrNoKeyAtAll)
{
    EcryptionManager manager;
    EXPECT_THROW(manager.encrypt("text"), CryptoError);  // no key set
    for (size_t length : {16u, 31u, 33u, 64u}) {
        manager.setKey(makeKey(length));
        EXPECT_THROW(manager.encrypt("text"), CryptoError) << length;
        EXPECT_THROW(manager.decrypt("AAAAAAAAAAAAAAAAAAAAAA=="), CryptoError) << length;
    }
    manager.setKey("not base64!");
    EXPECT_THROW(manager.encrypt("text"), CryptoError);
}

TEST(EcryptionManager, RefusesCipherTextThatIsNotWholeBlocks)
{
    EcryptionManager manager;
    manager.setKey(makeKey());
    EXPECT_THROW(manager.decrypt(Base64::encode(Bytes(15))), CryptoError);
    EXPECT_THROW(manager.decrypt("%%%%"), CryptoError);
}

TEST(EcryptionManager, OnlyCiphersWithoutAnIvAreAccepted)
{
    EcryptionManager manager;
    manager.setKey(makeKey());
    // The 32-byte key has the right length for this cipher too, so the refusal can only come from
    // its mode.
    manager.setType("aes-256-cbc");
    EXPECT_THROW(manager.encrypt("text"), CryptoError);
    manager.setType("aes-128-ecb");
    manager.setKey(makeKey(16));
    EXPECT_EQ(manager.decrypt(manager.encrypt("short key")), "short key");
}

class EncryptedStringTest : public ::testing::Test {
protected:
    // The second test's source refers to a local variable, which must not be reachable once that
    // test has ended.
    void TearDown() override { EncryptedString::random = nullptr; }
};

TEST_F(EncryptedStringTest, GivesTheTextBackWhateverDigitsItHolds)
{
    for (double draw : {0.0, 0.0122, 0.5, 0.99999}) {
        EncryptedString::random = [draw] { return draw; };
        for (const std::string text : {"", "7", "123", "1221", "x123y", "key=="}) {
            EncryptedString scrambled(text);
            EXPECT_EQ(scrambled.value(), text) << draw << " " << text;
        }
    }
}

TEST_F(EncryptedStringTest, EverySetDrawsANewNumber)
{
    int draws = 0;
    EncryptedString::random = [&draws] { return ++draws * 0.1; };
    EncryptedString scrambled("abc");
    scrambled.setValue("abcd");
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(scrambled.value(), "abcd");
}
