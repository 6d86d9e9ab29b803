#pragma once
// One line of a play script, read and checked: the command, its arguments, where it stood.
//
// Supports: arguments split at spaces, an argument with spaces in double quotes, comments (from a #
// at the start of a line) and blank lines; every command's arguments checked (count, numbers,
// object ids, key names) before anything runs. The commands and their meaning are in
// docs/automation.md.
// Does not support: variables, loops, escapes inside quotes.

#include "engine/input/Key.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::App::Automation {

// Bounds of what a script may hold: a file, one line, one duration (a longer wait would overflow the
// frame count; 10,000,000 s is 115 game days).
inline constexpr std::size_t MaxScriptBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t MaxScriptLineBytes = 64u * 1024u;
inline constexpr double MaxScriptSeconds = 1e7;

// `text` as an error line quotes it: cut to a readable length.
std::string QuoteForError(std::string_view text);

struct ScriptCommand {
    int Line = 0;
    std::string Name;
    std::vector<std::string> Args;
    std::string Text; // the line as written
};

struct ParsedLine {
    std::optional<ScriptCommand> Command; // empty for a blank or comment line
    std::string Error;                    // empty when the line is good
};

ParsedLine ParseScriptLine(std::string_view text, int line);

struct ParsedScript {
    std::vector<ScriptCommand> Commands;
    std::string Error; // "LINE: what is wrong" for the first bad line; empty when all are good
};

ParsedScript ParseScript(std::string_view text);

// SDL's key names ("Escape", "Return", "F1", "A", "Space") as the game's keys.
std::optional<Engine::Key> KeyFromName(std::string_view name);
// A number as the scripts write them ("0.5", "-3", "1e3"); nullopt when it is none or not finite.
std::optional<double> ScriptNumber(std::string_view text);

} // namespace Game::App::Automation
