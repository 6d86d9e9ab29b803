/*
 * Builds the record a new game starts from and puts it in place of one that has too little play or
 * cannot be read. The text overload decrypts if asked, parses, then passes the result to the
 * record overload, which applies the play time limit; a failed step leads to GetDefaultData
 * instead. Each default is built anew, with its own Guid and the current time.
 */
#include "saving/Storage/StartingSavedData.h"

#include "engine/time/Clock.h"
#include "saving/Json/SaveJson.h"
#include "saving/Storage/AesEncryption.h"

#include <array>
#include <cstdio>
#include <openssl/rand.h>
#include <random>

namespace Game::Core::Saving {

std::string StartingSavedData::NewGuid() {
    std::array<unsigned char, 16> bytes{};
    // Any result but 1 means OpenSSL did not deliver the random bytes, so all 16 are drawn from
    // random_device instead.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& b : bytes) {
            b = static_cast<unsigned char>(device());
        }
    }
    // The mask keeps the low four bits and the high four become 4, so 0xAB turns into 0x4B.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40); // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    // 32 hex digits, 4 hyphens and the closing null make 37.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

Game::Core::Data::GameInfoStateData StartingSavedData::GetData() const {
    Game::Core::Data::GameInfoStateData data;
    // GameInfo::Init measures no time away for a record with this flag, even though DateSaved is
    // set below.
    data.IsNew = true;
    auto& system = data.SystemInfo;
    system.IsNew = true;
    system.BundleVersionCode = 1;
    system.Guid = NewGuid();
    const Engine::DateTime now = Engine::Clock::Now();
    system.DateSaved = Engine::Clock::ToFileTime(now);
    system.IsGameRated = false;
    system.LastUniqueId = 1;
    system.TotalPlayTime = 0;
    system.FPS = 0;
    data.Settings.IsAutoLanguage = true;
    const Engine::DateTime noon = Engine::DateTime::FromParts(now.Year(), now.Month(), now.Day(), 12, 30, 0,
                                                              0, Engine::DateTimeKind::Local);
    data.World.WorldTime.Value = Engine::Clock::ToFileTime(noon);
    return data;
}

const StartingSavedData& SaveLoadDataConvertor::StartingData() {
    // Created on the first call and shared afterwards; it has no fields, so sharing it carries no
    // Guid or date from one record to the next.
    static const StartingSavedData startingData;
    return startingData;
}

Game::Core::Data::GameInfoStateData
SaveLoadDataConvertor::GetData(const Game::Core::Data::GameInfoStateData& data) {
    // The limit itself counts as a saved game: 1 is replaced, 2 is kept.
    if (data.SystemInfo.TotalPlayTime < MinimumPlayTime) {
        return GetDefaultData();
    }
    return data;
}

Game::Core::Data::GameInfoStateData SaveLoadDataConvertor::GetDefaultData() {
    return StartingData().GetData();
}

Game::Core::Data::GameInfoStateData SaveLoadDataConvertor::GetData(std::string_view data, bool isEncrypted) {
    try {
        std::string plain(data);
        if (isEncrypted) {
            auto decrypted = Vorn::Saving::AesEncryption::Decrypt(data);
            if (!decrypted) {
                return GetDefaultData();
            }
            plain = std::move(*decrypted);
        }
        Game::Core::Data::GameInfoStateData record;
        if (!Vorn::Saving::FromJsonText(plain, record)) {
            return GetDefaultData();
        }
        return GetData(record);
    } catch (const std::exception&) {
        return GetDefaultData();
    }
}

} // namespace Game::Core::Saving
