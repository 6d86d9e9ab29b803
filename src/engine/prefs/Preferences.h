#pragma once
// Preferences: a small key-value store of whole numbers and texts kept in the data folder.
//
// Supports: GetInt/SetInt, GetString/SetString, HasKey, DeleteKey; the file "preferences.json" in the
// data folder (or the path SetPath gave), read on first use and rewritten whole (through a temporary
// file and a rename) on every change; a damaged or unreadable file is logged and read as empty.
// Does not support: floats, several processes writing at once, encryption (nothing secret goes here).

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Preferences {
public:
    static bool HasKey(std::string_view key);
    static std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0);
    static void SetInt(std::string_view key, std::int64_t value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // Another file (tests); empty returns to the data folder's. The next use reads it afresh.
    static void SetPath(std::string path);
    static std::string Path();
};

} // namespace Engine
