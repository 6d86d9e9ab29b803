#pragma once
// NavMeshPrewarm: builds the prison's navigation mesh into the data folder's cache on a worker while
// the loading screen waits, so the game scene, which reads it from there, never builds it on the
// frame it comes in (a first start's mesh takes a tenth of a second and more).
//
// Supports: the level taken on the second frame (a frame inside the loading screen's first wait)
// from the start-up's warm-up, else read there on the main thread (StartupWarmup::Level); the mesh
// built or checked on a worker (Recast and Detour only: no scene object, no engine state); the worker
// joined when the behaviour is destroyed (the game scene's activation destroys the preload scene's
// objects before it builds, and so before it reads the cache); nothing at all when the level or the
// data folder's cache is not there.
// Does not support: handing the mesh over in memory (the cache file is the hand-over).

#include "engine/core/Behaviour.h"

#include <string>
#include <thread>

namespace Game::App {

class NavMeshPrewarm final : public Engine::Behaviour {
public:
    // Scene data: the level's resource path and the cache folder the level's mesh is kept in.
    void Setup(std::string levelPath, std::string cacheFolder) {
        _levelPath = std::move(levelPath);
        _cacheFolder = std::move(cacheFolder);
    }

    bool Started() const { return _worker.joinable(); }
    // Waits for the worker (the behaviour's destruction does too).
    void Finish();

protected:
    void Update() override;
    void OnDestroy() override { Finish(); }

private:
    std::string _levelPath;
    std::string _cacheFolder;
    int _frames = 0;
    bool _done = false;
    std::thread _worker;
};

} // namespace Game::App
