/*
 * Turns save data into Base64 text and back through AES-128-CBC, with one process-wide settings
 * and key state behind a mutex. Encrypt pads with zeros, runs the cipher and encodes; Decrypt goes
 * the other way and strips the zeros. Both get the key through RunCipher, which asks KeyAndIv for
 * copies, so the derivation happens on the first use after the start or after SetSettings. Encrypt
 * reports a cipher failure by throwing, while malformed text given to Decrypt yields nullopt.
 */
#include "saving/Storage/AesEncryption.h"

#include <array>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <stdexcept>

namespace Vorn::Saving {
namespace {

// Guarded by StateMutex(). Key and Iv are usable only while Derived is true; SetSettings clears
// the flag, which makes the next KeyAndIv call fill them again from Settings.
struct CipherState {
    SaveCipherSettings Settings;
    std::array<unsigned char, 16> Key{};
    std::array<unsigned char, 16> Iv{};
    bool Derived = false;
};

std::mutex& StateMutex() {
    static std::mutex mutex;
    return mutex;
}

CipherState& State() {
    static CipherState state;
    return state;
}

// CBC needs an initialization vector of exactly one 16-byte AES block, and KeyAndIv relies on this
// size when it copies VIKey into the fixed array Iv.
void Validate(const SaveCipherSettings& settings) {
    if (settings.VIKey.size() != 16) {
        throw std::invalid_argument("The initialization vector must be 16 bytes");
    }
    if (settings.SaltKey.size() < 8) {
        throw std::invalid_argument("The salt must be at least 8 bytes");
    }
}

// The key costs 1000 HMAC rounds; derive it once per settings, not once per save.
void KeyAndIv(std::array<unsigned char, 16>& key, std::array<unsigned char, 16>& iv) {
    std::lock_guard lock(StateMutex());
    CipherState& state = State();
    if (!state.Derived) {
        Validate(state.Settings);
        const auto& s = state.Settings;
        if (PKCS5_PBKDF2_HMAC_SHA1(s.Password.data(), static_cast<int>(s.Password.size()),
                                   reinterpret_cast<const unsigned char*>(s.SaltKey.data()),
                                   static_cast<int>(s.SaltKey.size()), AesEncryption::Iterations,
                                   static_cast<int>(state.Key.size()), state.Key.data()) != 1) {
            throw std::runtime_error("Key derivation failed");
        }
        std::copy(s.VIKey.begin(), s.VIKey.end(), state.Iv.begin());
        state.Derived = true;
    }
    // The caller gets copies, so the cipher runs without the lock and a concurrent SetSettings
    // cannot change a key in mid-use.
    key = state.Key;
    iv = state.Iv;
}

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// Runs AES-128-CBC without OpenSSL's padding over whole blocks.
bool RunCipher(bool encrypt, const unsigned char* in, std::size_t length, unsigned char* out) {
    std::array<unsigned char, 16> key{};
    std::array<unsigned char, 16> iv{};
    KeyAndIv(key, iv);
    CtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1) {
        return false;
    }
    // Encrypt has already filled the last block with zeros. With OpenSSL's padding on, 16 input
    // bytes would give 32 output bytes, more than `out` holds, and decryption would look for
    // padding bytes that are not there.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    int written = 0;
    if (length > 0 && EVP_CipherUpdate(ctx.get(), out, &written, in, static_cast<int>(length)) != 1) {
        return false;
    }
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1) {
        return false;
    }
    return static_cast<std::size_t>(written + tail) == length;
}

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<bool, 256> AlphabetTable() {
    std::array<bool, 256> table{};
    for (const char c : Alphabet) {
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}
constexpr std::array<bool, 256> InAlphabet = AlphabetTable();

} // namespace

const SaveCipherSettings& AesEncryption::Settings() {
    std::lock_guard lock(StateMutex());
    return State().Settings;
}

void AesEncryption::SetSettings(SaveCipherSettings settings) {
    // Checked before anything is replaced, so rejected settings leave the current ones and their
    // key in force.
    Validate(settings);
    std::lock_guard lock(StateMutex());
    State().Settings = std::move(settings);
    State().Derived = false;
}

std::string AesEncryption::Encrypt(std::string_view value) {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(value.data()), value.size()));
}

std::string AesEncryption::Encrypt(std::span<const std::uint8_t> value) {
    // Zero padding up to a whole block, none when the length is already one.
    const std::size_t padded = (value.size() + 15) / 16 * 16;
    // 20 bytes give (20 + 15) / 16 * 16 = 32, so 12 NULs follow the text; 16 bytes stay 16.
    std::string plain(padded, '\0');
    std::copy(value.begin(), value.end(), plain.begin());
    std::string cipher(padded, '\0');
    if (!RunCipher(true, reinterpret_cast<const unsigned char*>(plain.data()), padded,
                   reinterpret_cast<unsigned char*>(cipher.data()))) {
        throw std::runtime_error("Encryption failed");
    }
    return EncodeBase64(std::span(reinterpret_cast<const std::uint8_t*>(cipher.data()), cipher.size()));
}

std::optional<std::string> AesEncryption::Decrypt(std::string_view value) {
    std::optional<std::string> cipher = DecodeBase64(value);
    if (!cipher || cipher->size() % 16 != 0) {
        return std::nullopt;
    }
    std::string plain(cipher->size(), '\0');
    if (!RunCipher(false, reinterpret_cast<const unsigned char*>(cipher->data()), cipher->size(),
                   reinterpret_cast<unsigned char*>(plain.data()))) {
        return std::nullopt;
    }
    const std::size_t end = plain.find_last_not_of('\0');
    plain.resize(end == std::string::npos ? 0 : end + 1);
    return plain;
}

std::string AesEncryption::EncodeBase64(std::span<const std::uint8_t> bytes) {
    // Four characters per started group of three bytes, plus one because EVP_EncodeBlock ends its
    // output with a NUL: 5 bytes need 8 + 1, and the resize below cuts the NUL off.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::optional<std::string> AesEncryption::DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
    }
    // EVP_DecodeBlock tolerates whitespace around the text, so the strict form is enforced here.
    // '=' is not in the table, which rejects padding anywhere but in the last one or two places.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!InAlphabet[static_cast<unsigned char>(text[i])]) {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::string();
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int n =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0 || static_cast<std::size_t>(n) != out.size()) {
        return std::nullopt;
    }
    // EVP_DecodeBlock treats '=' as zero bits and still reports three bytes per group: "TWE="
    // decodes to 3 bytes with padding 1, which leaves the 2 real ones.
    out.resize(out.size() - padding);
    return out;
}

} // namespace Vorn::Saving
