#pragma once
// The save cipher: PBKDF2-HMAC-SHA1 (1000 iterations) key, AES-128-CBC with zero padding, Base64 text.
//
// Supports: encrypting text or bytes to one line of standard Base64 (with '=' padding), decrypting it
// back with the trailing NULs of the zero padding removed; settings of the cipher (password, salt,
// initialization vector) that a caller may replace, the key derived once per settings and kept.
// Does not support: authentication of the cipher text (a wrong key gives garbage, which the JSON read
// then rejects); the settings are never logged.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Vorn::Saving {

struct SaveCipherSettings {
    // Defaults of every save file written so far; changing them makes those files unreadable.
    std::string Password = "Tulm";
    std::string SaltKey = "pR4t~Lw9Zk2#Qx7d"; // used as its UTF-8 bytes
    std::string VIKey = "Jb3&vN8q^Tm1Yc6e";   // the initialization vector, 16 UTF-8 bytes
};

class AesEncryption {
public:
    static constexpr int KeyLength = 128; // bits
    static constexpr int Iterations = 1000;

    static const SaveCipherSettings& Settings();
    // Replaces the settings for the rest of the process. The initialization vector must be 16 bytes
    // and the salt at least 8 ("The initialization vector must be 16 bytes" otherwise).
    static void SetSettings(SaveCipherSettings settings);

    static std::string Encrypt(std::string_view value);
    static std::string Encrypt(std::span<const std::uint8_t> value);
    // None on any failure: invalid Base64, a length that is not a whole number of blocks.
    static std::optional<std::string> Decrypt(std::string_view value);

    // Strict standard Base64 (no whitespace, padding only at the end); none when the text is not that.
    static std::optional<std::string> DecodeBase64(std::string_view text);
    static std::string EncodeBase64(std::span<const std::uint8_t> bytes);
};

} // namespace Vorn::Saving
