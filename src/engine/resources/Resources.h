#pragma once
// Resources: designers' text and JSON assets by resource path from the content folder.
//
// Supports:
//  - Load("Game/Prison/PrisonConfig") reads content/Game/Prison/PrisonConfig.json (else .txt, else the
//    exact file name), returning its text;
//  - LoadAll("Game/Rooms") reads every file under that folder (subfolders too) in a stable order: by
//    resource path, byte-wise;
//  - a missing or unreadable asset logs one line naming the path and gives an empty result;
//  - paths stay inside the content folder: absolute paths and ".." parts are refused (logged).
// Does not support: binary assets (fonts and sounds are opened by their own services), caching, writing.
//
// The content folder is IW_CONTENT_DIR from the environment when set, else the installed content
// beside the running binary (<prefix>/share/idle-warden for <prefix>/bin/idle-warden), else the
// source tree's content/ (a binary run from its build folder); the app may set another with
// SetContentRoot.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct TextAsset {
    std::string Path; // resource path without extension, e.g. "Game/Rooms/Shower"
    std::string Name; // file name without extension, e.g. "Shower"
    std::string Text;
};

class Resources {
public:
    // The content folder of an executable at that path when IW_CONTENT_DIR is not set: its installed
    // share/idle-warden when that holds content, else sourceContent.
    static std::string DefaultContentRoot(const std::string& executable, const std::string& sourceContent);
    static void SetContentRoot(std::string path);
    static const std::string& ContentRoot();

    static std::optional<std::string> Load(std::string_view path);
    static std::vector<TextAsset> LoadAll(std::string_view folder);
    static bool Exists(std::string_view path);
    // True when `path` stays inside the content folder (no absolute path, no ".." part).
    static bool IsSafePath(std::string_view path);
};

} // namespace Engine
