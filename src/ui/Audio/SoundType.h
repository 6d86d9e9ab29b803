/*
 * Ties the sound kinds to their text names; BuildAudio uses the lookup to read the configured
 * list.
 */
#pragma once
// The game's one-shot sounds, as the sound list names them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game::Sounds {

enum class SoundType : std::int32_t {
    Click = 0,
    Purchase = 1,
    Upgrade = 2,
    Collect = 3,
    Van = 4,
    BuildFinished = 5,
};

// The match is exact and case-sensitive, so "click" gives nullopt. A new kind also needs a row in
// this table, or BuildAudio skips entries that name it.
constexpr std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    constexpr std::pair<std::string_view, SoundType> Names[] = {
        {"Click", SoundType::Click},     {"Purchase", SoundType::Purchase},
        {"Upgrade", SoundType::Upgrade}, {"Collect", SoundType::Collect},
        {"Van", SoundType::Van},         {"BuildFinished", SoundType::BuildFinished},
    };
    for (const auto& [n, type] : Names) {
        if (n == name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace Game::Sounds
