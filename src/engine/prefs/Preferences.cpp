/*
 * Keeps one process-wide JSON object in memory and mirrors it to a file. Getters and setters reach
 * it through Values(), which loads it on first use or when the path has changed; a change edits
 * the object and then calls Write(), which saves the whole of it. Nothing here locks, so calls
 * must not overlap between threads.
 */
#include "engine/prefs/Preferences.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/log/Log.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>

namespace Engine {
namespace {

struct Store {
    std::string PathOverride;
    std::optional<nlohmann::ordered_json> Values; // read on first use
    std::string ReadFrom;                         // the file Values came from
};

Store& State() {
    static Store store;
    return store;
}

// The reference points into the shared store, so a later call that reads the file again replaces
// the object behind it.
nlohmann::ordered_json& Values() {
    Store& store = State();
    const std::string path = Preferences::Path();
    if (!store.Values || store.ReadFrom != path) { // read again when the data folder changed
        // An empty object and the path are stored before reading, so a missing or damaged file
        // still leaves something usable, and the warning comes once instead of on every call.
        store.Values = nlohmann::ordered_json::object();
        store.ReadFrom = path;
        std::error_code error;
        if (std::filesystem::exists(path, error)) {
            std::ifstream file(path, std::ios::binary);
            std::ostringstream text;
            text << file.rdbuf();
            // The last argument turns exceptions off: bad JSON, an empty file included, comes back
            // as a discarded value.
            auto parsed = nlohmann::ordered_json::parse(text.str(), nullptr, false);
            if (!file || parsed.is_discarded() || !parsed.is_object()) {
                Log::Warning("[Preferences] {} is damaged; starting with no preferences", path);
            } else {
                store.Values = std::move(parsed);
            }
        }
    }
    return *store.Values;
}

// A failure is only logged. The old file stays as it was, and the change stays in memory for the
// next write unless the path changes first.
void Write() {
    const std::string path = Preferences::Path();
    const std::string temporary = path + ".tmp";
    std::error_code error;
    // The error is not looked at here: if the folder cannot be made, opening the temporary file
    // below fails and is logged.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << Values().dump(1);
        if (!file) {
            Log::Warning("[Preferences] Cannot write {}", temporary);
            return;
        }
    }
    // The inner block has closed the stream by now, so the finished file is what gets renamed.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        Log::Warning("[Preferences] Cannot replace {}: {}", path, error.message());
    }
}

} // namespace

std::string Preferences::Path() {
    if (!State().PathOverride.empty()) {
        return State().PathOverride;
    }
    return (std::filesystem::path(AppInfo::PersistentDataPath()) / "preferences.json").string();
}

void Preferences::SetPath(std::string path) {
    State().PathOverride = std::move(path);
    // Dropping the values forces a fresh read even when the path is the same as before.
    State().Values.reset();
}

bool Preferences::HasKey(std::string_view key) {
    return Values().contains(std::string(key));
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) {
    const auto& values = Values();
    const auto it = values.find(std::string(key));
    // A value of another type counts as absent: a stored 3.0 is a floating-point number and gives
    // the fallback.
    return it != values.end() && it->is_number_integer() ? it->get<std::int64_t>() : fallback;
}

void Preferences::SetInt(std::string_view key, std::int64_t value) {
    Values()[std::string(key)] = value;
    Write();
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const auto& values = Values();
    const auto it = values.find(std::string(key));
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Values()[std::string(key)] = std::string(value);
    Write();
}

void Preferences::DeleteKey(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) {
        Write();
    }
}

} // namespace Engine
