#pragma once
// The game's front door: the command line, the engine's set-up, the scenes, the run, the exit code.

#include "app/AppOptions.h"

#include <memory>
#include <string>

namespace Engine {
class IPlatform;
}

namespace Game::App {

// Exit codes: 0 done, 1 a failure the user asked about (a screenshot that cannot be written, a
// backend that cannot start), 2 a bad command line.
int RunApp(int argc, const char* const* argv);

// Runs the game as the options say. A backend may be handed in (tests script a headless one);
// otherwise the options choose.
int RunGame(const AppOptions& options, std::unique_ptr<Engine::IPlatform> platform = nullptr);

// Headless frames for a frame-time budget at the fixed step (S x 60 at 60 frames per second).
std::int64_t HeadlessFramesFor(double seconds, double step);
// Writes what the interface shows (UI::UiDumpJson) to a file; false (logged) when it cannot.
bool WriteUiDump(const std::string& path);

} // namespace Game::App
