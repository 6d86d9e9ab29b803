// Fuzz target for everything a save file or an imported file goes through: Base64 and the cipher,
// the JSON reader, and the import check. A record that reads must write back to text that reads
// back to the same record, or the next load would reject what we saved.
//
// The first byte picks the path: even = the bytes are a save file's text (decrypt, then parse);
// odd = the bytes are plain text (our reader against the JSON library's syntax check, the import path,
// which also takes cipher text, and the same text sealed by our cipher and opened again).

#include "engine/log/Log.h"
#include "saving/Json/SaveJson.h"
#include "saving/Storage/AesEncryption.h"
#include "saving/Storage/LocalSaveLoadT.h"
#include "saving/Storage/SaveTransfer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using Game::Core::Data::GameInfoStateData;
using Store = Vorn::Saving::LocalSaveLoad<GameInfoStateData>;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void CheckWritesBack(const GameInfoStateData& record) {
    const std::string text = Vorn::Saving::ToJsonText(record);
    GameInfoStateData again;
    Check(Vorn::Saving::FromJsonText(text, again));
    Check(Vorn::Saving::ToJsonText(again) == text);
    GameInfoStateData sealed;
    Check(Store::Decrypt(Store::Encrypt(record), sealed));
    Check(Vorn::Saving::ToJsonText(sealed) == text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Log::SetConsoleLevel(Engine::Log::Level::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool asSaveFile = (data[0] & 1) == 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    GameInfoStateData record;
    if (asSaveFile) {
        if (Store::Decrypt(text, record)) {
            CheckWritesBack(record);
        } else {
            Check(record == GameInfoStateData{});
        }
        return 0;
    }
    if (Vorn::Saving::FromJsonText(text, record)) {
        // Our reader is never more lenient about the syntax than the JSON library.
        Check(nlohmann::json::accept(text));
    } else {
        Check(record == GameInfoStateData{});
    }
    if (Game::Core::Saving::ReadRecordText(text, record).empty()) {
        CheckWritesBack(record);
    }
    GameInfoStateData opened;
    const auto plain = Vorn::Saving::AesEncryption::Decrypt(Vorn::Saving::AesEncryption::Encrypt(text));
    Check(plain.has_value());
    // Zero padding drops trailing NULs, nothing else.
    std::string expected = text;
    while (!expected.empty() && expected.back() == '\0') {
        expected.pop_back();
    }
    Check(*plain == expected);
    if (Vorn::Saving::FromJsonText(*plain, opened)) {
        CheckWritesBack(opened);
    }
    return 0;
}
