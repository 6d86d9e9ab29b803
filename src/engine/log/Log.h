#pragma once
// The developer log.
//
// Supports: info, warning and error lines through spdlog (to stderr, and to a file when one is
// set, the earlier sessions' logs kept beside it), fmt-style formatting, and a capture that tests use to read
// what was logged. Does not support: anything shown to the player; a failure is never shown, only logged
// here.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... A> void Info(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<A>(args)...));
}
template <class... A> void Warning(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<A>(args)...));
}
template <class... A> void Error(fmt::format_string<A...> format, A&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<A>(args)...));
}

// Lowest level written to the console (tests and headless runs keep the console quiet).
void SetConsoleLevel(Level level);
// Nothing reaches the console any more (fuzz targets: captures and the log file still see every line).
void MuteConsole();
// Also write every line to this file (the data folder's log); empty turns it off. A non-empty log of
// an earlier session is moved to "<name>.1<ext>" first (and that one on to ".2", up to KeptFiles);
// a log past MaxFileBytes moves on the same way.
inline constexpr std::size_t MaxFileBytes = 8u * 1024u * 1024u;
inline constexpr std::size_t KeptFiles = 4;
void SetFile(const std::string& path);

struct Entry {
    Level Severity;
    std::string Message;
};

// While alive, records every line written (nested captures each see all lines).
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(std::string_view text) const;
    std::size_t Count(Level level) const;
    void Clear() { _entries.clear(); }

private:
    friend void Write(Level, std::string_view);
    std::vector<Entry> _entries;
};

} // namespace Engine::Log
