// Resources from the content folder. See Resources.h.

#include "engine/resources/Resources.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The root is worked out once, on the first call; a later change of the environment variable goes
// unseen. The reference is mutable so that SetContentRoot can replace the value in place.
std::string& Root() {
    static std::string root = [] {
        const char* env = std::getenv("IW_CONTENT_DIR");
        if (env != nullptr && *env != '\0') {
            return std::string(env);
        }
        std::error_code ec;
        // If the link cannot be read, the executable is passed on as an empty string, which makes
        // DefaultContentRoot fall back to the source content folder.
        const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
        return Resources::DefaultContentRoot(ec ? std::string() : executable.string(), IW_SOURCE_CONTENT_DIR);
    }();
    return root;
}

// A resource path must stay inside the content folder.
bool IsSafe(std::string_view path) {
    // An absolute path must be refused here because joining it to the root with `/` would discard
    // the root altogether.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Whole components are compared, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : fs::path(std::string(path))) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string, not nullopt, so callers can tell it from one that
    // failed to open.
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return text.str();
}

// Extensions are appended, not replaced: "Game/a.b" tries "Game/a.b.json", then "Game/a.b.txt",
// then the exact name. When files share a base name, the .json one wins.
std::optional<fs::path> Resolve(std::string_view path) {
    const fs::path base = fs::path(Root()) / std::string(path);
    std::error_code ec;
    for (const char* ext : {".json", ".txt", ""}) {
        fs::path candidate = base;
        candidate += ext;
        if (fs::is_regular_file(candidate, ec)) {
            return candidate;
        }
    }
    return std::nullopt;
}

} // namespace

std::string Resources::DefaultContentRoot(const std::string& executable, const std::string& sourceContent) {
    if (!executable.empty()) {
        // <prefix>/bin/idle-warden beside <prefix>/share/idle-warden; a build-tree binary has none.
        const fs::path installed =
            (fs::path(executable).parent_path() / ".." / "share" / "idle-warden").lexically_normal();
        std::error_code ec;
        // The Game subfolder must exist too, so a bare share folder does not hide the source
        // content.
        if (fs::is_directory(installed / "Game", ec)) {
            return installed.string();
        }
    }
    return sourceContent;
}

void Resources::SetContentRoot(std::string path) {
    Root() = std::move(path);
}
const std::string& Resources::ContentRoot() {
    return Root();
}

bool Resources::IsSafePath(std::string_view path) {
    return IsSafe(path);
}

// The safety check comes first, so a refused path never reaches the disk. Unlike Load, nothing is
// logged.
bool Resources::Exists(std::string_view path) {
    return IsSafe(path) && Resolve(path).has_value();
}

std::optional<std::string> Resources::Load(std::string_view path) {
    if (!IsSafe(path)) {
        Log::Error("[Resources] Refused resource path '{}'", path);
        return std::nullopt;
    }
    auto file = Resolve(path);
    if (!file) {
        Log::Warning("[Resources] Missing asset '{}'", path);
        return std::nullopt;
    }
    auto text = ReadFile(*file);
    if (!text) {
        Log::Warning("[Resources] Unreadable asset '{}'", path);
    }
    return text;
}

std::vector<TextAsset> Resources::LoadAll(std::string_view folder) {
    std::vector<TextAsset> assets;
    std::string prefix(folder);
    while (!prefix.empty() && prefix.back() == '/') {
        prefix.pop_back();
    }
    // An empty prefix means the whole content root; it skips IsSafe, which would refuse it.
    if (!prefix.empty() && !IsSafe(prefix)) {
        Log::Error("[Resources] Refused resource folder '{}'", folder);
        return assets;
    }
    const fs::path dir = fs::path(Root()) / prefix;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Log::Warning("[Resources] Missing asset folder '{}'", folder);
        return assets;
    }
    std::vector<fs::path> files;
    // The error_code forms keep a failed listing from throwing. The loop stops at the error, and
    // files gathered before it are still loaded.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(it->path());
        }
    }
    if (ec) {
        Log::Warning("[Resources] Could not list asset folder '{}': {}", folder, ec.message());
    }
    std::vector<std::pair<std::string, fs::path>> keyed;
    for (const fs::path& f : files) {
        // Keys are relative to the root and lose their last extension, so "Game/items/axe.json"
        // becomes "Game/items/axe", a form Load accepts.
        fs::path relative = f.lexically_relative(Root());
        relative.replace_extension();
        keyed.emplace_back(relative.generic_string(), f);
    }
    // Directory iteration has no specified order; sorting by key keeps the result from depending
    // on it.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, file] : keyed) {
        auto text = ReadFile(file);
        if (!text) {
            Log::Warning("[Resources] Unreadable asset '{}'", key);
            continue;
        }
        assets.push_back({key, file.stem().string(), std::move(*text)});
    }
    return assets;
}

} // namespace Engine
