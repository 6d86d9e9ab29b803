#pragma once
// The game started as a player starts it (preload scene, then the game scene) on a given backend,
// then grown into the full prison: every room open and the prison's beds' worth of prisoners walking
// the level's ways. The frame benchmarks run on it.

#include "engine/app/Application.h"
#include "engine/core/Runtime.h"
#include "engine/platform/IPlatform.h"

#include <memory>
#include <string>

namespace Bench {

struct FullPrison {
    Engine::Runtime Runtime;
    std::unique_ptr<Engine::Application> App;
    std::string DataDir;          // made fresh by StartGame unless set before
    bool KeepDataDir = false;     // left on disk afterwards (a second start in the same folder)
    int Prisoners = 0;            // walking in the scene once grown
    double StartSeconds = 0;      // real time from Start to the preload window gone
    double OpenSeconds = 0;       // of which opening the backend and the UI, with the preload scene
    double FirstFrameSeconds = 0; // and the preload scene with its first frame
    double SlowestFrameSeconds = 0;

    ~FullPrison();
};

// Starts the game on the backend and runs frames until the preload window is gone; false (with the
// reason in `error`) when it never gets there.
bool StartGame(FullPrison& game, std::unique_ptr<Engine::IPlatform> platform, std::string& error);
// Opens every room and tops the walking prisoners up to one per bed.
void GrowFullPrison(FullPrison& game);

} // namespace Bench
