/*
 * Holds the save file cipher to fixed cipher texts and to its rules for length, input and
 * settings. Encrypt turns plain text into Base64 text, and Decrypt gives back the plain text or no
 * value at all. Both use settings shared by the whole process, so a test that changes them has to
 * put them back.
 */
#include "SavingTestSupport.h"
#include "saving/Storage/AesEncryption.h"

#include <gtest/gtest.h>

using Vorn::Saving::AesEncryption;

namespace {

struct Vector {
    std::string plain;
    std::string cipher;
};

// Made with the openssl command line (aes-128-cbc, -nopad over zero-padded text) and Python's PBKDF2.
const Vector Vectors[] = {
    {R"({"IsNew":true})", "iV1pc3rjOrOG0MqHDMwXBQ=="},
    {"0123456789abcdef0123456789abcdef", "/ryLRby0wr5WOCTA8fxCHxEBRo6Leq2tR0lBU/OQc7g="},
    {"0123456789abcdef0123456789abcdefX", "/ryLRby0wr5WOCTA8fxCHxEBRo6Leq2tR0lBU/OQc7h+EQwp2nyarLl93T59Bu4E"},
};

TEST(AesEncryption, MatchesKnownCipherTextsBothWays) {
    for (const Vector& v : Vectors) {
        EXPECT_EQ(AesEncryption::Encrypt(v.plain), v.cipher) << v.plain;
        EXPECT_EQ(AesEncryption::Decrypt(v.cipher), v.plain) << v.plain;
    }
}

// Lengths round up to the next multiple of 16: 33 bytes become 48, while 16 stay 16 and gain no
// extra block. Empty text stays empty.
TEST(AesEncryption, PadsWithZerosOnlyUpToAWholeBlock) {
    const struct {
        std::size_t plainBytes;
        std::size_t cipherBytes;
    } cases[] = {{0, 0}, {1, 16}, {15, 16}, {16, 16}, {32, 32}, {33, 48}};
    for (const auto& c : cases) {
        const std::string cipher = AesEncryption::Encrypt(std::string(c.plainBytes, 'a'));
        EXPECT_EQ(cipher.find('\n'), std::string::npos);
        EXPECT_EQ(AesEncryption::DecodeBase64(cipher)->size(), c.cipherBytes) << c.plainBytes;
        EXPECT_EQ(AesEncryption::Decrypt(cipher), std::string(c.plainBytes, 'a'));
    }
}

TEST(AesEncryption, RefusesTextThatIsNotStrictBase64OfWholeBlocks) {
    const std::string good = Vectors[0].cipher;
    const std::string cases[] = {
        "abc",                        // not a multiple of 4
        "iV1pc3rjOrOG0MqHDMwXBQ=",    // padding cut
        "iV1pc3rjOrOG0MqH\nDMwXBQ==", // line break
        "iV1pc3rjOrOG0Mq!DMwXBQ==",   // outside the alphabet
        "iV1p=3rjOrOG0MqHDMwXBQ==",   // padding inside
        "AAAAAAA=",                   // 5 bytes: not a whole block
        AesEncryption::EncodeBase64(std::vector<std::uint8_t>(17, 1)),
    };
    // The last entry is proper Base64, yet its 17 bytes are not a multiple of 16. Bad text gives
    // an empty result rather than an exception.
    for (const std::string& text : cases) {
        EXPECT_FALSE(AesEncryption::Decrypt(text).has_value()) << text;
    }
    EXPECT_TRUE(AesEncryption::Decrypt(good).has_value());
}

TEST(AesEncryption, OtherSettingsGiveOtherTextAndRoundTrip) {
    // The guard brings the earlier settings back at the end, or the fixed cipher texts would no
    // longer match in later tests.
    SavingTests::CipherSettingsGuard guard;
    Vorn::Saving::SaveCipherSettings other;
    other.Password = "another";
    AesEncryption::SetSettings(other);
    const std::string cipher = AesEncryption::Encrypt(Vectors[0].plain);
    EXPECT_NE(cipher, Vectors[0].cipher);
    EXPECT_EQ(AesEncryption::Decrypt(cipher), Vectors[0].plain);

    // Five characters cannot fill the 16-byte block that CBC starts from, so SetSettings throws.
    other.VIKey = "short";
    EXPECT_THROW(AesEncryption::SetSettings(other), std::invalid_argument);
}

} // namespace
