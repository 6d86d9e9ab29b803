#pragma once
// Scenes: builder functions registered by build index (0 preload, 1 game), one scene loaded at a time.
//
// Supports:
//  - LoadScene(index): at once when called from outside any frame, build or behaviour call, else at the
//    end of the (next) frame; the objects of the old
//    scene are destroyed (OnDisable, OnDestroy), those marked to survive stay, then the builder runs and
//    the new objects get Awake and OnEnable after the whole build;
//  - LoadSceneAsync(index): loads "in the background" over frames; progress reaches 0.9 when loaded and
//    stays there while activation is held (SetAllowSceneActivation(false)); once allowed, the scene is
//    activated at the end of a frame, progress becomes 1 and the completion callback runs.
// Does not support: additive scenes, unloading without loading another, scene files (scenes are code).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

using SceneBuilder = std::function<void(Runtime&)>;

struct SceneInfo {
    int BuildIndex = -1;
    std::string Name;
};

class AsyncOperation {
public:
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    bool AllowSceneActivation() const { return _allowActivation; }
    void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
    int BuildIndex() const { return _buildIndex; }
    // Runs once the scene is active (at once when it already is). The old scene's objects are gone by
    // then, so a callback may only reach objects that survive the change.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    int _buildIndex = -1;
    float _progress = 0.0f;
    bool _done = false;
    bool _allowActivation = true;
    bool _loaded = false;
    std::vector<std::function<void()>> _completed;
};

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : _runtime(runtime) {}

    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool IsRegistered(int buildIndex) const;

    // Unknown indices are refused: logged, returns false (or nullptr), nothing changes.
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // The loaded scene; build index -1 before any scene was loaded.
    const SceneInfo& ActiveScene() const { return _active; }

private:
    friend class Runtime;
    struct Entry {
        SceneInfo Info;
        SceneBuilder Builder;
    };
    const Entry* Find(int buildIndex) const;
    void Activate(const Entry& entry);
    // Called by the runtime at the end of each frame.
    void EndOfFrame();

    Runtime& _runtime;
    std::vector<Entry> _entries;
    SceneInfo _active;
    int _pendingIndex = -1; // a LoadScene called inside a frame
    std::vector<std::shared_ptr<AsyncOperation>> _operations;
};

} // namespace Engine
