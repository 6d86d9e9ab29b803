// The shipped language files against every key the game uses: the code's Loc("key"),
// GetValue("key") and Unit("key") calls, the content's text fields (and the tutorial's dialog lists) and the
// level's *Key fields.

#include "engine/ui/ImGuiLayer.h"
#include "ui/Localization/Languages.h"
#include "ui/Localization/TextFormat.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Collects the localization keys used by the sources and the content and checks them against the
// shipped language files. UsedKeys scans the source tree line by line with a regex and hands the
// JSON assets to CollectJson, giving a map from key to a place of use; ShippedFiles loads one
// table per supported language. The first test looks up each used key in each table, the second
// compares the tables with the English one in both directions. A broken JSON file is reported and
// the scan goes on, so one run can show several failures.
const fs::path ContentDir = IW_SOURCE_CONTENT_DIR;
// Has to stay below ContentDir, which is initialized first because it is defined first. The
// content path must not end in a slash: /game/content gives /game/src, but /game/content/ would
// give /game/content/src.
const fs::path SourceDir = ContentDir.parent_path() / "src";

// Fields of the configuration assets that hold localization keys.
const std::set<std::string> ContentKeyFields{"Name",        "Description",  "CloseDescription",
                                             "HeadName",    "ProfitFormat", "UpgradeFormat",
                                             "KeyLocTitle", "KeyLocText",   "Hint"};
// Fields holding a list of keys (the tutorial's dialogs).
const std::set<std::string> ContentKeyListFields{"Dialogs"};

// A file that can't be opened reads as an empty text, which the JSON parser then rejects.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

using KeyUses = std::map<std::string, std::string>; // key -> where it is used first

// Walks the whole tree and records the keys with the file and field they stand in. In a level a
// key field is recognized by its suffix, elsewhere by its name in the two sets above. try_emplace
// keeps the first place found and ignores later uses.
void CollectJson(const nlohmann::json& node, const std::string& where, bool level, KeyUses& out) {
    if (node.is_object()) {
        for (const auto& [field, value] : node.items()) {
            // In a level "TitleKey" counts, but a field called just "Key" does not, hence the
            // length test.
            const bool keyField =
                level ? (field.size() > 3 && field.ends_with("Key")) : ContentKeyFields.contains(field);
            if (value.is_string() && keyField && !value.get<std::string>().empty()) {
                out.try_emplace(value.get<std::string>(), where + " " + field);
            } else if (value.is_array() && !level && ContentKeyListFields.contains(field)) {
                for (const auto& key : value) {
                    if (key.is_string() && !key.get<std::string>().empty()) {
                        out.try_emplace(key.get<std::string>(), where + " " + field);
                    }
                }
            } else {
                // Strings and numbers that are no keys end up here too; the call does nothing for
                // them, being neither object nor array.
                CollectJson(value, where, level, out);
            }
        }
    } else if (node.is_array()) {
        for (const auto& item : node) {
            CollectJson(item, where, level, out);
        }
    }
}

KeyUses UsedKeys() {
    KeyUses keys;
    // The quote must be followed directly by the closing bracket, so a call with a composed key or
    // a second argument is not collected. The \b keeps out longer names that merely end in Loc,
    // GetValue or Unit.
    const std::regex call(R"re(\b(?:Loc|GetValue|Unit)\("([^"]+)"\))re");
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") {
            continue;
        }
        std::istringstream lines(ReadFile(entry.path()));
        std::string line;
        for (int number = 1; std::getline(lines, line); ++number) {
            const auto first = line.find_first_not_of(" \t");
            // The npos test comes first because compare throws on a position past the end.
            if (first == std::string::npos || line.compare(first, 2, "//") == 0 || line[first] == '*') {
                continue; // comments may show the marker without naming a key
            }
            if (line.find("(\"") == std::string::npos) {
                continue; // the regex only where a call with a text can be
            }
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) {
                // The directory order is unspecified, so the place reported for a key used several
                // times can differ between machines.
                keys.try_emplace((*it)[1], fs::relative(entry.path(), SourceDir).string() + ":" +
                                               std::to_string(number));
            }
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(ContentDir)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string relative = fs::relative(entry.path(), ContentDir).string();
        if (relative.starts_with("Localization/")) {
            continue;
        }
        // With exceptions off, a broken file gives a discarded value, which CollectJson passes
        // over.
        const nlohmann::json root = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        EXPECT_FALSE(root.is_discarded()) << relative;
        CollectJson(root, relative, relative.starts_with("Levels/"), keys);
    }
    return keys;
}

struct LanguageFile {
    std::string Name;
    std::map<std::string, std::string> Values;
};

// Keeps the order of SupportedLanguages, on which the comparison with English relies. A file that
// fails to load is still added with an empty table, so its keys are reported as lacking as well.
std::vector<LanguageFile> ShippedFiles() {
    std::vector<LanguageFile> files;
    for (const Game::UI::LanguageInfo& info : Game::UI::SupportedLanguages) {
        LanguageFile file{std::string(info.FileName), {}};
        const fs::path path = ContentDir / "Localization" / (file.Name + ".json");
        const nlohmann::json root = nlohmann::json::parse(ReadFile(path), nullptr, false);
        EXPECT_TRUE(root.is_object() && root.contains("Values")) << path;
        if (root.is_object() && root.contains("Values")) {
            for (const auto& node : root["Values"]) {
                const auto key = node.value("Key", std::string());
                // emplace leaves the first value in place and returns false for a repeated key.
                EXPECT_TRUE(file.Values.emplace(key, node.value("Value", std::string())).second)
                    << file.Name << " repeats " << key;
            }
        }
        files.push_back(std::move(file));
    }
    return files;
}

// The code points of a UTF-8 text; an invalid byte reads as 0xFFFD.
std::vector<unsigned> CodePoints(const std::string& text) {
    std::vector<unsigned> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 0;
        // A stray continuation byte or a sequence cut off by the end of the text; stepping one
        // byte on lets the next character be read normally.
        if (length == 0 || i + length > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte. For the bytes C3 A9 the length is 2, C3
        // & 1F is 3, and 3 << 6 | 29 gives E9.
        unsigned cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += length;
    }
    return out;
}

TEST(LanguageFiles, HoldEveryKeyTheGameUsesInEveryLanguage) {
    const KeyUses used = UsedKeys();
    // Without any collected key the loop below would pass without checking a thing.
    ASSERT_GT(used.size(), 0u);
    const std::vector<LanguageFile> files = ShippedFiles();
    for (const auto& [key, where] : used) {
        std::string lower = key;
        for (char& c : lower) {
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        // The loader lowers the keys it reads but a lookup takes its key as given, so a capital
        // letter here would never be found.
        EXPECT_EQ(key, lower) << "keys are written in lower case: " << key << " (" << where << ")";
        for (const LanguageFile& file : files) {
            const auto it = file.Values.find(key);
            EXPECT_TRUE(it != file.Values.end() && !it->second.empty())
                << file.Name << " lacks " << key << " (used in " << where << ")";
        }
    }
}

TEST(LanguageFiles, AgreeOnTheirKeysMarkersAndLetters) {
    const std::vector<LanguageFile> files = ShippedFiles();
    // The reference for the other files; the assertion below guards against a changed order of
    // languages.
    const LanguageFile& english = files.front();
    ASSERT_EQ(english.Name, "English");
    for (const LanguageFile& file : files) {
        for (const auto& [key, value] : file.Values) {
            const auto it = english.Values.find(key);
            if (it == english.Values.end()) {
                ADD_FAILURE() << file.Name << " has " << key << ", which English lacks";
                continue;
            }
            // Markers returns a sorted list, so a translation may move its markers about but not
            // drop, add or reformat one.
            EXPECT_EQ(Game::UI::TextFormat::Markers(value), Game::UI::TextFormat::Markers(it->second))
                << file.Name << " changes the format markers of " << key << ": " << value;
            for (unsigned cp : CodePoints(value)) {
                EXPECT_TRUE(Engine::ImGuiLayer::CoversCodepoint(cp))
                    << file.Name << " " << key << ": U+" << std::hex << cp << " is not in the font atlas";
            }
        }
        // The other direction, which also covers keys that UsedKeys can't see.
        for (const auto& [key, value] : english.Values) {
            EXPECT_TRUE(file.Values.contains(key)) << file.Name << " lacks " << key;
        }
    }
}

} // namespace
