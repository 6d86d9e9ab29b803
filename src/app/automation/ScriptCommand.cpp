/*
 * Turns script text into commands that are checked before anything runs. ParseScript cuts the text
 * into rows and hands each to ParseScriptLine, which splits it into words, looks up the allowed
 * argument count and then has CheckArguments test the values. That order matters, because
 * CheckArguments indexes the arguments without looking at their number. Errors travel as strings,
 * and an empty string means success. ScriptNumber and KeyFromName serve the checks here and also
 * convert the same arguments when a command is carried out.
 */
#include "app/automation/ScriptCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace Game::App::Automation {

namespace {

// Appends the words of the line to out and returns false only for an open quote. A quote opens a
// quoted argument only where a word begins: say "a b" gives two words, while x"a b" gives x"a and
// b". An empty pair of quotes yields an empty argument, which is how expect can ask for an empty
// text.
bool Split(std::string_view text, std::vector<std::string>& out, std::string& error) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        if (text[i] == '"') {
            const std::size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a quoted argument is not closed";
                return false;
            }
            out.emplace_back(text.substr(i + 1, end - i - 1));
            // Continues right behind the closing quote without needing a space, so "a"b becomes
            // the two words a and b.
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') {
            ++end;
        }
        out.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return true;
}

// Checks the form only, not whether such an object exists. For service:201/2 the kind is service
// and the rest 201/2, which splits into two runs of digits; room:201/2 fails because the slash is
// no digit, and room: fails because nothing follows the colon.
bool IsObjectId(std::string_view id) {
    const std::size_t colon = id.find(':');
    if (colon == std::string_view::npos || colon + 1 >= id.size()) {
        return false;
    }
    const std::string_view kind = id.substr(0, colon);
    const std::string_view rest = id.substr(colon + 1);
    auto digits = [](std::string_view text) {
        return !text.empty() &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (kind == "service") { // service:<room>/<point>
        const std::size_t slash = rest.find('/');
        return slash != std::string_view::npos && digits(rest.substr(0, slash)) &&
               digits(rest.substr(slash + 1));
    }
    if (kind != "room" && kind != "block" && kind != "sector" && kind != "manager") {
        return false;
    }
    return digits(rest);
}

// What each command takes: the least and most arguments.
struct Shape {
    std::size_t Min, Max;
};
// A new command needs an entry here to be accepted at all, and a branch in CheckArguments if its
// values have rules. std::less<> lets the map be searched with other string types without building
// a std::string.
const std::map<std::string, Shape, std::less<>>& Shapes() {
    static const std::map<std::string, Shape, std::less<>> shapes = {
        {"wait", {1, 1}},          {"wait-until", {1, 2}}, {"tap", {1, 1}},        {"click", {1, 1}},
        {"hold", {2, 2}},          {"key", {1, 1}},        {"drag", {5, 5}},       {"wheel", {1, 3}},
        {"screenshot", {1, 1}},    {"dump-ui", {1, 1}},    {"dump-state", {1, 1}}, {"expect", {3, 3}},
        {"advance-clock", {1, 1}}, {"pause", {1, 1}},      {"quit", {0, 0}},
    };
    return shapes;
}

std::string CheckArguments(const ScriptCommand& c) {
    // Returns the complaint about argument i, or an empty string when it is fine. The limit in the
    // duration message is written out, so it has to change together with MaxScriptSeconds.
    auto number = [&](std::size_t i, bool nonNegative, bool duration = false) -> std::string {
        const auto value = ScriptNumber(c.Args[i]);
        if (!value) {
            return QuoteForError(c.Args[i]) + " is not a number";
        }
        if (nonNegative && *value < 0) {
            return QuoteForError(c.Args[i]) + " must not be negative";
        }
        if (duration && *value > MaxScriptSeconds) {
            return QuoteForError(c.Args[i]) + " is more than the 10000000 seconds a " + c.Name + " may last";
        }
        return {};
    };
    const std::string& n = c.Name;
    if (n == "wait") {
        return number(0, true, true);
    }
    // No upper bound here: these seconds move the clock in one jump and do not become a count of
    // frames.
    if (n == "advance-clock" || n == "pause") {
        return number(0, true);
    }
    if (n == "wait-until" && c.Args.size() == 2) {
        return number(1, true, true);
    }
    if (n == "hold") {
        return number(1, true, true);
    }
    if (n == "tap" && !IsObjectId(c.Args[0])) {
        return QuoteForError(c.Args[0]) +
               " is no scene object id (room:101, block:1, sector:2, service:201/2, manager:1)";
    }
    if (n == "key" && !KeyFromName(c.Args[0])) {
        return QuoteForError(c.Args[0]) + " is no key name (Escape, Return, F1, A, Space, ...)";
    }
    if (n == "drag") {
        for (std::size_t i = 0; i < 5; ++i) {
            // The first four are coordinates and may be negative; only the fifth is a duration.
            if (std::string e = number(i, i == 4, i == 4); !e.empty()) {
                return e;
            }
        }
    }
    if (n == "wheel") {
        // The table can only give a range of 1 to 3, so the gap at 2 is closed here: a position
        // needs both coordinates.
        if (c.Args.size() == 2) {
            return "wheel takes N, or N X Y";
        }
        for (std::size_t i = 0; i < c.Args.size(); ++i) {
            if (std::string e = number(i, false); !e.empty()) {
                return e;
            }
        }
    }
    if (n == "expect") {
        const std::string& what = c.Args[1];
        if (what != "text" && what != "visible" && what != "enabled") {
            return "expect checks text, visible or enabled, not " + QuoteForError(what);
        }
        // For text the third argument is free, since it is compared with what the widget shows.
        if (what != "text" && c.Args[2] != "true" && c.Args[2] != "false") {
            return "expect " + what + " wants true or false";
        }
    }
    return {};
}

} // namespace

std::string QuoteForError(std::string_view text) {
    constexpr std::size_t Shown = 80;
    if (text.size() <= Shown) {
        return "'" + std::string(text) + "'";
    }
    return "'" + std::string(text.substr(0, Shown)) + "...' (" + std::to_string(text.size()) + " bytes)";
}

std::optional<double> ScriptNumber(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // The whole text has to be used up, so 5x is refused although strtod reads the 5. isfinite
    // turns away inf and nan, which strtod accepts, and 1e999, which overflows to infinity.
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Tries the named keys first, then single letters and digits, then F1 to F12. Named keys must
// match in case and spacing, while a and A give the same key.
std::optional<Engine::Key> KeyFromName(std::string_view name) {
    using Engine::Key;
    static const std::map<std::string, Key, std::less<>> keys = {
        {"Escape", Key::Escape},
        {"AC Back", Key::Escape},
        {"Return", Key::Enter},
        {"Keypad Enter", Key::KeypadEnter},
        {"Tab", Key::Tab},
        {"Backspace", Key::Backspace},
        {"Delete", Key::Delete},
        {"Insert", Key::Insert},
        {"Space", Key::Space},
        {"Left", Key::Left},
        {"Right", Key::Right},
        {"Up", Key::Up},
        {"Down", Key::Down},
        {"Home", Key::Home},
        {"End", Key::End},
        {"PageUp", Key::PageUp},
        {"PageDown", Key::PageDown},
        {"Left Shift", Key::LeftShift},
        {"Left Ctrl", Key::LeftCtrl},
    };
    if (auto it = keys.find(name); it != keys.end()) {
        return it->second;
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // The offsets here and below rely on Key listing A to Z, Digit0 to Digit9 and F1 to F12
        // without gaps: C is A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') {
        return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (name[0] - '0'));
    }
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        int number = 0;
        const auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        // The number must fill the rest of the name and lie in range, so F12 becomes F1 + 11 while
        // F0, F13 and F1x are no keys. A lone F was already taken as a letter.
        if (ec == std::errc() && ptr == name.data() + name.size() && number >= 1 && number <= 12) {
            return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
        }
    }
    return std::nullopt;
}

// Leaves both Command and Error empty for a blank or comment line, so callers must test Error
// first and then Command.
ParsedLine ParseScriptLine(std::string_view text, int line) {
    ParsedLine result;
    // Done before the length check and the split, so a file with Windows line ends does not carry
    // a \r into its last argument.
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    if (text.size() > MaxScriptLineBytes) {
        result.Error = "the line is longer than " + std::to_string(MaxScriptLineBytes) + " bytes";
        return result;
    }
    std::size_t first = text.find_first_not_of(" \t");
    // Only a # as the first visible character starts a comment; later in the line it belongs to an
    // argument.
    if (first == std::string_view::npos || text[first] == '#') {
        return result;
    }
    std::vector<std::string> words;
    if (!Split(text, words, result.Error)) {
        return result;
    }
    ScriptCommand command;
    command.Line = line;
    // words holds at least one entry here, as the line has a visible character and Split
    // succeeded.
    command.Name = words.front();
    command.Args.assign(words.begin() + 1, words.end());
    command.Text = std::string(text);
    const auto shape = Shapes().find(command.Name);
    if (shape == Shapes().end()) {
        result.Error = "unknown command " + QuoteForError(command.Name);
        return result;
    }
    if (command.Args.size() < shape->second.Min || command.Args.size() > shape->second.Max) {
        result.Error =
            command.Name + " takes " + std::to_string(shape->second.Min) +
            (shape->second.Max != shape->second.Min ? " to " + std::to_string(shape->second.Max) : "") +
            " argument(s), not " + std::to_string(command.Args.size());
        return result;
    }
    result.Error = CheckArguments(command);
    if (result.Error.empty()) {
        result.Command = std::move(command);
    }
    return result;
}

// All or nothing: the first bad line drops the commands before it, so a script with an error near
// its end runs no part of itself. "wait 1\nfoo" gives no commands and the error "2: unknown
// command 'foo'".
ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int line = 0;
    std::size_t start = 0;
    // The <= lets empty text and the piece behind a final newline through as a blank row, which
    // adds no command. The loop ends at the row with no newline after it.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view row =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        ++line;
        ParsedLine parsed = ParseScriptLine(row, line);
        if (!parsed.Error.empty()) {
            script.Commands.clear();
            script.Error = std::to_string(line) + ": " + parsed.Error;
            return script;
        }
        if (parsed.Command) {
            script.Commands.push_back(std::move(*parsed.Command));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return script;
}

} // namespace Game::App::Automation
