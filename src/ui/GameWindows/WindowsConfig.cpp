/*
 * Reads the windows' settings from a JSON asset and keeps one shared copy. Current loads the text
 * on first use and hands it to Parse, which starts from the defaults and overwrites a field only
 * when its value passes the checks. Bad input is therefore logged and does not stop the rest from
 * being read. SetCurrent and Reset replace or drop the shared copy, which Stored holds.
 * AnimationFor serves the window frames as they are built, and ReportUnknownAnimationIds compares
 * the configured ids with the existing windows.
 */
#include "ui/GameWindows/WindowsConfig.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "ui/Windows/Window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

namespace Game::UI::GameWindows {

namespace {

using Json = nlohmann::json;

// Only logs. The readers keep the default by returning before they write to their output value.
void Bad(const std::string& where, const std::string& field, const char* why) {
    Engine::Log::Warning("[Windows] {}: {} {}; the default is kept", where, field, why);
}

// Returns null both for a missing field and for a section that is not a record, so callers can
// pass in any JSON value. The pointer leads into the section and is valid only as long as that
// lives.
const Json* Field(const Json& section, const char* name) {
    if (!section.is_object()) {
        return nullptr;
    }
    const auto it = section.find(name);
    return it != section.end() ? &*it : nullptr;
}

// A whole number in [min, max]; anything else keeps `value`.
void ReadInt(const Json& section, const char* name, const std::string& where, int min, int max, int& value) {
    const Json* field = Field(section, name);
    if (field == nullptr) {
        return;
    }
    // A number written as 5.0 counts as a float in the JSON library and is refused here.
    if (!field->is_number_integer()) {
        Bad(where, name, "is not a whole number");
        return;
    }
    // Read in the wider type so that the range is tested before narrowing; 3000000000 is refused
    // instead of wrapping into a valid int.
    const long long read = field->get<long long>();
    if (read < min || read > max) {
        Bad(where, name, ("lies outside " + std::to_string(min) + " to " + std::to_string(max)).c_str());
        return;
    }
    value = static_cast<int>(read);
}

void ReadFloat(const Json& section, const char* name, const std::string& where, float min, float max,
               float& value) {
    const Json* field = Field(section, name);
    if (field == nullptr) {
        return;
    }
    if (!field->is_number()) {
        Bad(where, name, "is not a number");
        return;
    }
    const double read = field->get<double>();
    // The finite test is needed because NaN compares false both ways and would pass the range
    // test.
    if (!std::isfinite(read) || read < min || read > max) {
        Bad(where, name, "is out of range");
        return;
    }
    value = static_cast<float>(read);
}

// A list of whole numbers in [min, max] with at least one entry.
void ReadIds(const Json& section, const char* name, const std::string& where, int min, int max,
             std::vector<int>& value) {
    const Json* field = Field(section, name);
    if (field == nullptr) {
        return;
    }
    // Collected apart from the output, so the list is taken whole or not at all: with a minimum of
    // 1, [3, 0, 5] is refused and the default list stays. Order and duplicates are kept.
    std::vector<int> read;
    bool good = field->is_array() && !field->empty();
    for (std::size_t i = 0; good && i < field->size(); ++i) {
        const Json& entry = (*field)[i];
        good = entry.is_number_integer() && entry.get<long long>() >= min && entry.get<long long>() <= max;
        if (good) {
            read.push_back(static_cast<int>(entry.get<long long>()));
        }
    }
    if (!good) {
        Bad(where, name, "is not a list of ids");
        return;
    }
    value = std::move(read);
}

// The match is exact, including upper and lower case. A new animation kind needs an entry here, a
// case in the window frame's AddAnimation and a place in the warning text of ReadAnimations.
std::optional<WindowAnimationKind> KindFromName(const std::string& name) {
    static const std::pair<const char*, WindowAnimationKind> Kinds[] = {
        {"Centered", WindowAnimationKind::Centered},
        {"Emergence", WindowAnimationKind::Emergence},
        {"Instant", WindowAnimationKind::Instant},
        {"Retractable", WindowAnimationKind::Retractable},
        {"RightMove", WindowAnimationKind::RightMove}};
    for (const auto& [text, kind] : Kinds) {
        if (name == text) {
            return kind;
        }
    }
    return std::nullopt;
}

void ReadAnimations(const Json& root, const std::string& where, WindowsConfig& config) {
    const Json* animations = Field(root, "Animations");
    if (animations == nullptr) {
        return;
    }
    if (!animations->is_object()) {
        Bad(where, "Animations", "is not a record of window ids");
        return;
    }
    for (const auto& [id, entry] : animations->items()) {
        const std::string field = "Animations." + id;
        const Json* type = Field(entry, "Type");
        const std::optional<WindowAnimationKind> kind =
            type != nullptr && type->is_string() ? KindFromName(type->get<std::string>()) : std::nullopt;
        // An entry without a usable type is skipped as a whole, and the entries after it are still
        // read.
        if (!kind) {
            Bad(where, field + ".Type", "is not Centered, Emergence, Instant, Retractable or RightMove");
            continue;
        }
        WindowAnimationConfig animation;
        animation.Type = *kind;
        // Stays 0 when the time is missing or outside 0 to 5, and the frame takes 0 as the
        // animation's own time. The entry's type is still used.
        float time = 0.0f;
        ReadFloat(entry, "AnimationTime", where + " " + field, 0.0f, 5.0f, time);
        animation.AnimationTime = time;
        config.Animations.emplace_back(id, animation);
    }
}

// The static inside the function is created on the first call, so it does not depend on the order
// in which other statics start.
std::unique_ptr<WindowsConfig>& Stored() {
    static std::unique_ptr<WindowsConfig> config;
    return config;
}

} // namespace

// Gives a default-made config for a window without an entry, so callers need no check of their
// own.
WindowAnimationConfig WindowsConfig::AnimationFor(const std::string& windowId) const {
    for (const auto& [id, animation] : Animations) {
        if (id == windowId) {
            return animation;
        }
    }
    return {};
}

std::vector<std::string> WindowsConfig::UnknownAnimationIds(const std::vector<std::string>& windowIds) const {
    std::vector<std::string> unknown;
    for (const auto& [id, animation] : Animations) {
        if (std::find(windowIds.begin(), windowIds.end(), id) == windowIds.end()) {
            unknown.push_back(id);
        }
    }
    return unknown;
}

// Call this after the windows are built: the ids come from the windows that exist now, and an id
// whose window is made later would be reported as unknown.
void WindowsConfig::ReportUnknownAnimationIds(Engine::Runtime& runtime) const {
    std::vector<std::string> windowIds;
    for (const Windows::Window* window : runtime.FindObjectsOfType<Windows::Window>(true)) {
        windowIds.push_back(window->CanvasId());
    }
    for (const std::string& id : UnknownAnimationIds(windowIds)) {
        Engine::Log::Warning("[Windows] {}: Animations.{} names no window of the game; it is ignored", Path,
                             id);
    }
}

// Null text means that there is no asset and gives the defaults without a warning, as Current has
// already logged it.
WindowsConfig WindowsConfig::Parse(const std::string* text, const std::string& where) {
    WindowsConfig config;
    if (text == nullptr) {
        return config;
    }
    // With exceptions switched off, malformed text gives a discarded value, which is tested next.
    const Json root = Json::parse(*text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Warning("[Windows] {}: the asset is not a JSON record; the defaults are used", where);
        return config;
    }
    constexpr int Big = std::numeric_limits<int>::max();
    // Stands in for a missing or wrong section, so the readers find no fields and keep their
    // defaults. It must outlive the references that the lambda returns, as must root.
    const Json empty = Json::object();
    auto section = [&](const char* name) -> const Json& {
        const Json* found = Field(root, name);
        if (found != nullptr && !found->is_object()) {
            Bad(where, name, "is not a record");
            return empty;
        }
        return found != nullptr ? *found : empty;
    };
    const Json& rate = section("RateGame");
    const std::string rateWhere = where + " RateGame";
    ReadIds(rate, "_targetRooms", rateWhere, 1, Big, config.TargetRooms);
    ReadInt(rate, "_gemsCount", rateWhere, 0, 1000000, config.GemsCount);
    ReadInt(rate, "_bonusMoneySecondsCount", rateWhere, 0, 7 * 24 * 3600, config.BonusMoneySecondsCount);
    if (const Json* url = Field(rate, "_url")) {
        // The type is tested first because reading a non-string as a string would throw.
        if (!url->is_string() || !Engine::AppInfo::IsWebLink(url->get<std::string>())) {
            Bad(rateWhere, "_url", "is not an http or https link with a host");
        } else {
            config.Url = url->get<std::string>();
        }
    }
    ReadInt(section("OfflineEarnings"), "_price", where + " OfflineEarnings", 0, 1000000,
            config.OfflinePrice);
    ReadInt(section("Missions"), "SlotCount", where + " Missions", 1, 8, config.MissionSlotCount);
    ReadInt(section("Opening"), "_reduceTimeMinutsAds", where + " Opening", 1, 24 * 60,
            config.ReduceTimeMinutsAds);
    ReadIds(section("Prisoners"), "_needIds", where + " Prisoners", 1, Big, config.NeedIds);
    if (config.NeedIds.size() > 12) {
        Bad(where + " Prisoners", "_needIds", "names more than 12 needs; the first 12 are shown");
        // ReadIds sets no limit on the length, so a list of 15 ids is cut to its first 12 here.
        config.NeedIds.resize(12);
    }
    const Json& bonus = section("MoneyBonus");
    if (const Json* minutes = Field(bonus, "MultiplierMinutes")) {
        // The size is tested before the two entries are touched; the limits below are checked only
        // for a real pair.
        const bool pair = minutes->is_array() && minutes->size() == 2 && (*minutes)[0].is_number() &&
                          (*minutes)[1].is_number();
        const double low = pair ? (*minutes)[0].get<double>() : 0.0;
        const double high = pair ? (*minutes)[1].get<double>() : 0.0;
        // Equal ends are allowed: [5, 5] passes, while [10, 5], [0, 30] and anything above 1440
        // minutes, one day, are refused.
        if (!pair || !std::isfinite(low) || !std::isfinite(high) || low <= 0.0 || high < low ||
            high > 1440.0) {
            Bad(where + " MoneyBonus", "MultiplierMinutes", "is not two ascending minutes above 0");
        } else {
            config.MoneyBonusMinutes = {static_cast<float>(low), static_cast<float>(high)};
        }
    }
    const Json& camera = section("Camera");
    ReadFloat(camera, "Margin", where + " Camera", 0.5f, 5.0f, config.CameraMargin);
    ReadFloat(camera, "Padding", where + " Camera", 0.0f, 50.0f, config.CameraPadding);
    ReadFloat(camera, "UnitMinimumSize", where + " Camera", 1.0f, 70.0f, config.CameraUnitMinimumSize);
    ReadAnimations(root, where, config);
    return config;
}

// The result is kept even when the asset is missing, so the file is looked up and the warning
// logged once until Reset. The reference is valid only until SetCurrent or Reset, which destroy
// the object behind it.
const WindowsConfig& WindowsConfig::Current() {
    auto& stored = Stored();
    if (!stored) {
        std::optional<std::string> text;
        if (Engine::Resources::Exists(Path)) {
            text = Engine::Resources::Load(Path);
        } else {
            Engine::Log::Warning("[Windows] {}: the asset is missing; the defaults are used", Path);
        }
        stored = std::make_unique<WindowsConfig>(Parse(text ? &*text : nullptr));
    }
    return *stored;
}

// Once a config is set this way, Current returns it and does not read the asset.
void WindowsConfig::SetCurrent(WindowsConfig config) {
    Stored() = std::make_unique<WindowsConfig>(std::move(config));
}

void WindowsConfig::Reset() {
    // The next call of Current loads the asset again.
    Stored().reset();
}

} // namespace Game::UI::GameWindows
