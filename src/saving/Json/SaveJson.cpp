// The JSON form of the save records: one field list per record drives both writing and reading, so the
// key order of the file can never drift from the order of the reader.
//
// Index: field lists | writing | reading | public functions

#include "saving/Json/SaveJson.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace Vorn::Saving {
namespace {

using OrderedJson = nlohmann::ordered_json;
using ParsedJson = nlohmann::json;

namespace CD = Game::Core::Data;
namespace WD = Game::Core::World::Data;
namespace RD = Game::Core::World::Rooms::Data;
namespace SD = Game::Core::World::Rooms::Service::Data;
namespace BD = Game::Core::World::Rooms::BonusContent::Data;
namespace PD = Game::Core::World::Prisonable::Data;
namespace MD = Game::Core::World::Missions::Data;
namespace ID = Game::Improved::Data;
namespace GD = Game::Settings::Data;
namespace UD = Game::Purchasing::Data;
namespace TD = Vorn::Time::Timer;
using Vorn::ScientificNotation::ScientificNotationData;

// ==== field lists ==================================================================================
// Each lists the record's fields in declaration order. `R` is the record, const or not.

template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, CD::GameInfoStateData>
void Fields(V& v, R& d) {
    v("IsNew", d.IsNew);
    v("SystemInfo", d.SystemInfo);
    v("Settings", d.Settings);
    v("TutorialInfo", d.TutorialInfo);
    v("OfflineEarnings", d.OfflineEarnings);
    v("World", d.World);
    v("Purchases", d.Purchases);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, CD::SystemInfoStateData>
void Fields(V& v, R& d) {
    v("BundleVersionCode", d.BundleVersionCode);
    v("IsNew", d.IsNew);
    v("Guid", d.Guid);
    v("DateSaved", d.DateSaved);
    v("TotalPlayTime", d.TotalPlayTime);
    v("IsGameRated", d.IsGameRated);
    v("FPS", d.FPS);
    v("LastUniqueId", d.LastUniqueId);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, GD::GameSettingsData>
void Fields(V& v, R& d) {
    v("IsInitialized", d.IsInitialized);
    v("FPS", d.FPS);
    v("IsMusicOn", d.IsMusicOn);
    v("IsSoundOn", d.IsSoundOn);
    v("CharacterAnimations", d.CharacterAnimations);
    v("IsAutoLanguage", d.IsAutoLanguage);
    v("Langauge", d.Langauge);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, GD::SettingsBoolValueData>
void Fields(V& v, R& d) {
    v("IsInitialized", d.IsInitialized);
    v("IsAuto", d.IsAuto);
    v("Value", d.Value);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, CD::TutorialInfoStateData>
void Fields(V& v, R& d) {
    v("IsTutorialCompleted", d.IsTutorialCompleted);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, CD::OfflineEarningsStateData>
void Fields(V& v, R& d) {
    v("Multiplier", d.Multiplier);
    v("Time", d.Time);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, WD::WorldStateData>
void Fields(V& v, R& d) {
    v("WorldTime", d.WorldTime);
    v("Currency", d.Currency);
    v("Business", d.Business);
    v("Missions", d.Missions);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, WD::WorldTimeStateData>
void Fields(V& v, R& d) {
    v("Value", d.Value);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, WD::GameCurrencyStateData>
void Fields(V& v, R& d) {
    v("Gems", d.Gems);
    v("Money", d.Money);
    v("Reputation", d.Reputation);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, ScientificNotationData>
void Fields(V& v, R& d) {
    v("Mantissa", d.Mantissa);
    v("Order", d.Order);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, WD::BusinessStateData>
void Fields(V& v, R& d) {
    v("Rooms", d.Rooms);
    v("Prison", d.Prison);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, RD::RoomStateCollectionData>
void Fields(V& v, R& d) {
    v("Content", d.Content);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, RD::RoomStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("Improvement", d.Improvement);
    v("Service", d.Service);
    v("Content", d.Content);
    v("BonusContent", d.BonusContent);
    v("OpenTimer", d.OpenTimer);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, ID::ImprovedStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("Level", d.Level);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, SD::ServiceStateData>
void Fields(V& v, R& d) {
    v("Places", d.Places);
    v("Points", d.Points);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, SD::ServicePointStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("VisitorCount", d.VisitorCount);
    v("Timer", d.Timer);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, RD::RoomContentStateData>
void Fields(V& v, R& d) {
    v("VisitorCount", d.VisitorCount);
    v("Content", d.Content);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, BD::BonusContentStateData>
void Fields(V& v, R& d) {
    v("Content", d.Content);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, BD::BonusImprovedStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("IsPurchased", d.IsPurchased);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, PD::PrisonStateData>
void Fields(V& v, R& d) {
    v("AdmissionVisitorCount", d.AdmissionVisitorCount);
    v("Content", d.Content);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, PD::PrisonSectorStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("IsOpen", d.IsOpen);
    v("OpenTimer", d.OpenTimer);
    v("VisitorCount", d.VisitorCount);
    v("Content", d.Content);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, PD::PrisonBlockStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("IsOpen", d.IsOpen);
    v("OpenTimer", d.OpenTimer);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, MD::MissionStateCollectionData>
void Fields(V& v, R& d) {
    v("GeneralMissions", d.GeneralMissions);
}
template <class V, class R>
    requires std::is_same_v<std::remove_const_t<R>, MD::GeneralMissionStateCollectionData>
void Fields(V& v, R& d) {
    v("Groups", d.Groups);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, MD::GeneralMissionGroupStateData>
void Fields(V& v, R& d) {
    v("GroupId", d.GroupId);
    v("MissionId", d.MissionId);
    v("Mission", d.Mission);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, MD::MissionStateData>
void Fields(V& v, R& d) {
    v("Id", d.Id);
    v("Progress", d.Progress);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, UD::PurchasesStateData>
void Fields(V& v, R& d) {
    v("AdsBonuses", d.AdsBonuses);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, UD::AdsBonusesStateData>
void Fields(V& v, R& d) {
    v("TemporaryMoneyBonus", d.TemporaryMoneyBonus);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, UD::TemporaryMoneyBonusStateData>
void Fields(V& v, R& d) {
    v("TimerData", d.TimerData);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, TD::TimerData>
void Fields(V& v, R& d) {
    v("IsActive", d.IsActive);
    v("StartDate", d.StartDate);
    v("EndDate", d.EndDate);
}
template <class V, class R> requires std::is_same_v<std::remove_const_t<R>, TD::ProgressTimerData>
void Fields(V& v, R& d) {
    v("IsActive", d.IsActive);
    v("TargetTime", d.TargetTime);
    v("LeftTime", d.LeftTime);
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// ==== writing ======================================================================================

OrderedJson WriteValue(bool value) { return OrderedJson(value); }
OrderedJson WriteValue(std::int32_t value) { return OrderedJson(value); }
OrderedJson WriteValue(std::int64_t value) { return OrderedJson(value); }
OrderedJson WriteValue(double value) {
    if (!std::isfinite(value)) {
        // JSON has no form for these; a null or a bare NaN would make the next load fail.
        Engine::Log::Warning("[Saving] A non-finite number was saved as 0");
        return OrderedJson(0.0);
    }
    return OrderedJson(value);
}
OrderedJson WriteValue(const std::string& value) { return OrderedJson(value); }

template <class R>
OrderedJson WriteValue(const R& record);

template <class T>
OrderedJson WriteValue(const std::vector<T>& list) {
    OrderedJson array = OrderedJson::array();
    array.get_ref<OrderedJson::array_t&>().reserve(list.size());
    for (const T& item : list) {
        array.push_back(WriteValue(item));
    }
    return array;
}

struct Writer {
    OrderedJson::object_t& object;
    template <class T>
    void operator()(const char* key, const T& value) {
        // The keys of one record are distinct, so appending keeps declaration order without a search.
        object.emplace_back(key, WriteValue(value));
    }
};

template <class R>
OrderedJson WriteValue(const R& record) {
    OrderedJson json = OrderedJson::object();
    Writer writer{json.get_ref<OrderedJson::object_t&>()};
    Fields(writer, record);
    return json;
}

std::string Dump(const OrderedJson& json, int indent) {
    // A string that is not valid UTF-8 is written with replacement characters instead of failing.
    return json.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

// ==== reading ======================================================================================

struct ShapeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& path, const char* what) { throw ShapeError(path + ": " + what); }

void ReadValue(const ParsedJson& json, bool& out, const std::string& path) {
    if (!json.is_boolean()) {
        Fail(path, "expected true or false");
    }
    out = json.get<bool>();
}

template <class I>
void ReadInteger(const ParsedJson& json, I& out, const std::string& path) {
    constexpr auto lo = std::numeric_limits<I>::min();
    constexpr auto hi = std::numeric_limits<I>::max();
    if (json.is_number_integer() && !json.is_number_unsigned()) {
        const auto value = json.get<std::int64_t>();
        if (value < lo || value > hi) {
            Fail(path, "integer out of range");
        }
        out = static_cast<I>(value);
    } else if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(hi)) {
            Fail(path, "integer out of range");
        }
        out = static_cast<I>(value);
    } else if (json.is_number_float()) {
        // Other writers may put a whole number as 5.0 or 1e3; anything with a fraction is not ours.
        const double value = json.get<double>();
        if (!(value >= static_cast<double>(lo) && value < -static_cast<double>(lo)) || value != std::trunc(value)) {
            Fail(path, "expected an integer");
        }
        const auto whole = static_cast<std::int64_t>(value);
        if (whole < lo || whole > hi) {
            Fail(path, "integer out of range");
        }
        out = static_cast<I>(whole);
    } else {
        Fail(path, "expected an integer");
    }
}

void ReadValue(const ParsedJson& json, std::int32_t& out, const std::string& path) { ReadInteger(json, out, path); }
void ReadValue(const ParsedJson& json, std::int64_t& out, const std::string& path) { ReadInteger(json, out, path); }

void ReadValue(const ParsedJson& json, double& out, const std::string& path) {
    if (!json.is_number()) {
        Fail(path, "expected a number");
    }
    out = json.get<double>();
    if (!std::isfinite(out)) {
        Fail(path, "number out of range");
    }
}

void ReadValue(const ParsedJson& json, std::string& out, const std::string& path) {
    if (!json.is_string()) {
        Fail(path, "expected a string");
    }
    out = json.get_ref<const std::string&>();
}

template <class R>
void ReadRecord(const ParsedJson& json, R& out, const std::string& path);

template <class T>
void ReadValue(const ParsedJson& json, std::vector<T>& out, const std::string& path) {
    if (!json.is_array()) {
        Fail(path, "expected a list");
    }
    out.clear();
    out.resize(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        const ParsedJson& item = json[i];
        const std::string itemPath = path + "[" + std::to_string(i) + "]";
        if (item.is_null()) {
            continue; // an absent record in a list reads as the all-zero record
        }
        ReadRecord(item, out[i], itemPath);
    }
}

template <class R>
    requires std::is_class_v<R>
void ReadValue(const ParsedJson& json, R& out, const std::string& path) {
    ReadRecord(json, out, path);
}

struct Reader {
    const ParsedJson::object_t& object;
    const std::string& path;
    template <class T>
    void operator()(const char* key, T& value) {
        const auto it = object.find(key);
        if (it == object.end() || it->second.is_null()) {
            return; // missing keys keep the default
        }
        ReadValue(it->second, value, path.empty() ? std::string(key) : path + "." + key);
    }
};

template <class R>
void ReadRecord(const ParsedJson& json, R& out, const std::string& path) {
    if (!json.is_object()) {
        Fail(path.empty() ? std::string("record") : path, "expected a record");
    }
    Reader reader{json.get_ref<const ParsedJson::object_t&>(), path};
    Fields(reader, out);
}

// The records nest at most a few levels; reject deeper text before building it, so a hostile file
// cannot exhaust the stack in the parser's recursive destruction.
bool NestingWithinLimit(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) {
                return false;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return true;
}

template <class R>
bool Parse(std::string_view text, R& out, std::string* error) {
    out = R{};
    auto fail = [&](const std::string& why) {
        out = R{};
        if (error != nullptr) {
            *error = why;
        }
        return false;
    };
    if (text.size() > MaxRecordTextBytes) {
        return fail("text too large");
    }
    // Six levels of records and lists are ours; a margin leaves room for foreign extras.
    if (!NestingWithinLimit(text, 64)) {
        return fail("nesting too deep");
    }
    ParsedJson json = ParsedJson::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        return fail("not valid JSON");
    }
    try {
        ReadRecord(json, out, "");
    } catch (const ShapeError& e) {
        return fail(e.what());
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return true;
}

} // namespace

// ==== public functions =============================================================================

std::string ToJsonText(const Game::Core::Data::GameInfoStateData& data) { return Dump(WriteValue(data), -1); }
std::string ToJsonText(const Game::Core::World::Data::WorldStateData& data) { return Dump(WriteValue(data), -1); }
std::string ToReadableJsonText(const Game::Core::Data::GameInfoStateData& data) {
    return Dump(WriteValue(data), 2);
}

bool FromJsonText(std::string_view text, Game::Core::Data::GameInfoStateData& out, std::string* error) {
    return Parse(text, out, error);
}
bool FromJsonText(std::string_view text, Game::Core::World::Data::WorldStateData& out, std::string* error) {
    return Parse(text, out, error);
}

} // namespace Vorn::Saving
