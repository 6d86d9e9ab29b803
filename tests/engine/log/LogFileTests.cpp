// The data folder's log: a restart keeps the last sessions' logs.
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>

namespace {

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, ARestartKeepsTheLastSessionsLogs) {
    // mkdtemp overwrites the trailing X characters in place, so it needs a writable buffer, and
    // the string names the real folder only after this call.
    std::string pattern = (std::filesystem::temp_directory_path() / "iw-log-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    const std::string log = (folder / "idle-warden.log").string();
    // Two sessions more than the kept count fill the live file and every numbered one, with one
    // session left over that must be dropped. With a count of 3, session 5 is live, files 1 to 3
    // hold sessions 4, 3 and 2, and session 1 is gone.
    const int sessions = static_cast<int>(Engine::Log::KeptFiles) + 2;
    for (int session = 1; session <= sessions; ++session) {
        Engine::Log::SetFile(log);
        Engine::Log::Error("the error of session {}", session);
        Engine::Log::SetFile("");
    }
    EXPECT_NE(Read(log).find("session " + std::to_string(sessions)), std::string::npos);
    for (int back = 1; back <= static_cast<int>(Engine::Log::KeptFiles); ++back) {
        const auto kept = folder / ("idle-warden." + std::to_string(back) + ".log");
        EXPECT_NE(Read(kept).find("session " + std::to_string(sessions - back)), std::string::npos) << kept;
    }
    EXPECT_FALSE(std::filesystem::exists(
        folder / ("idle-warden." + std::to_string(Engine::Log::KeptFiles + 1) + ".log")));
    std::filesystem::remove_all(folder);
}

} // namespace
