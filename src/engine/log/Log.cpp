/*
 * Sends each message first to every live Capture, then to one spdlog logger that is built on first
 * use. The logger's first sink is the console, and SetFile adds or replaces a second one for the
 * file. The console functions rely on that order and touch only the front sink, so the file and
 * the captures still get what the console hides.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Engine::Log {
namespace {

std::vector<Capture*>& Captures() {
    static std::vector<Capture*> captures;
    return captures;
}

// Workers log too (a mesh built while the loading screen waits): the captures are kept in step.
std::mutex& CapturesMutex() {
    static std::mutex mutex;
    return mutex;
}

spdlog::logger& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        auto created = std::make_shared<spdlog::logger>("idle-warden", console);
        created->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        created->set_level(spdlog::level::info);
        return created;
    }();
    return *logger;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
    case Level::Info:
        return spdlog::level::info;
    case Level::Warning:
        return spdlog::level::warn;
    case Level::Error:
        return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is logged as an error.
    return spdlog::level::err;
}

} // namespace

void Write(Level level, std::string_view message) {
    {
        // The lock ends with this block, so console and file output does not hold up other threads
        // that need the captures.
        std::lock_guard<std::mutex> lock(CapturesMutex());
        for (Capture* capture : Captures()) {
            capture->_entries.push_back({level, std::string(message)});
        }
    }
    // The message is passed as an argument, not as the format, so braces in it print as they are.
    Logger().log(ToSpd(level), "{}", message);
}

void SetConsoleLevel(Level level) {
    auto& sinks = Logger().sinks();
    if (!sinks.empty()) {
        sinks.front()->set_level(ToSpd(level));
    }
}

void MuteConsole() {
    auto& sinks = Logger().sinks();
    if (!sinks.empty()) {
        sinks.front()->set_level(spdlog::level::off);
    }
}

void SetFile(const std::string& path) {
    auto& sinks = Logger().sinks();
    // The old file sink is dropped before the path is looked at, so an empty path just turns file
    // logging off.
    if (sinks.size() > 1) {
        sinks.resize(1);
    }
    if (path.empty()) {
        return;
    }
    try {
        // The last sessions' logs stay beside the new one ("name.1.log" the newest of them), so a
        // restart never loses the errors that made the player restart.
        auto file =
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, MaxFileBytes, KeptFiles, true);
        file->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& error) {
        // The failed sink was never added, so this warning reaches the console only; it also
        // bypasses Write, so captures do not record it.
        Logger().warn("Log file {} cannot be opened: {}", path, error.what());
    }
}

Capture::Capture() {
    std::lock_guard<std::mutex> lock(CapturesMutex());
    // The list holds the object's address until the destructor removes it.
    Captures().push_back(this);
}
Capture::~Capture() {
    std::lock_guard<std::mutex> lock(CapturesMutex());
    std::erase(Captures(), this);
}

bool Capture::Contains(std::string_view text) const {
    // An empty text matches as soon as there is one entry.
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.Message.find(text) != std::string::npos; });
}

std::size_t Capture::Count(Level level) const {
    // Counts exactly this severity: asking for warnings leaves errors out.
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Severity == level; }));
}

} // namespace Engine::Log
