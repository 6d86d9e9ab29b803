// Scenes by build index, with background loading and held activation. See SceneManager.h.

#include "engine/scene/SceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

#include <exception>

namespace Engine {

// Waiting callbacks run in the order they were added, from SceneManager::EndOfFrame.
void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (_done) {
        callback();
    } else {
        _completed.push_back(std::move(callback));
    }
}

// Registering an index again replaces its name and builder in place, so an index has one entry at
// most and Find can stop at its first match.
void SceneManager::Register(int buildIndex, std::string name, SceneBuilder builder) {
    for (Entry& e : _entries) {
        if (e.Info.BuildIndex == buildIndex) {
            e = Entry{{buildIndex, std::move(name)}, std::move(builder)};
            return;
        }
    }
    _entries.push_back(Entry{{buildIndex, std::move(name)}, std::move(builder)});
}

bool SceneManager::IsRegistered(int buildIndex) const {
    return Find(buildIndex) != nullptr;
}

// The pointer leads into _entries and is good only until the next Register, which may move the
// entries.
const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (const Entry& e : _entries) {
        if (e.Info.BuildIndex == buildIndex) {
            return &e;
        }
    }
    return nullptr;
}

bool SceneManager::LoadScene(int buildIndex) {
    const Entry* entry = Find(buildIndex);
    if (entry == nullptr) {
        Log::Error("[Scenes] No scene with build index {}", buildIndex);
        return false;
    }
    // There is one pending slot, so of several calls in a busy frame the last one wins. True means
    // the request was accepted, not that the scene is already built.
    if (_runtime.IsBusy()) {
        _pendingIndex = buildIndex; // the objects being walked now must not be freed under the walk
    } else {
        Activate(*entry);
    }
    return true;
}

// The operation only queues here; EndOfFrame does the work. The queue shares ownership, so the
// load goes on even if the caller drops the result.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (Find(buildIndex) == nullptr) {
        Log::Error("[Scenes] No scene with build index {}", buildIndex);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->_buildIndex = buildIndex;
    _operations.push_back(op);
    return op;
}

void SceneManager::Activate(const Entry& entry) {
    // Copy first: the builder may register scenes and move the entry.
    SceneInfo info = entry.Info;
    SceneBuilder builder = entry.Builder;
    // The order matters to code that asks for ActiveScene: objects being destroyed still see the
    // old scene, while the builder sees the new one.
    _runtime.DestroyAllExceptSurvivors();
    _active = info;
    Runtime::BuildScope scope(_runtime);
    try {
        builder(_runtime);
    } catch (const std::exception& e) {
        // A builder that throws is not rolled back: the scene stays the active one with whatever
        // was built before the exception.
        Log::Error("[Scenes] Exception while building scene {} '{}': {}", info.BuildIndex, info.Name,
                   e.what());
    }
}

void SceneManager::EndOfFrame() {
    if (_pendingIndex >= 0) {
        const int index = _pendingIndex;
        // Cleared before activating, so that a LoadScene deferred by the builder is kept for the
        // next frame and not wiped.
        _pendingIndex = -1;
        if (const Entry* entry = Find(index)) {
            Activate(*entry);
        }
    }
    if (_operations.empty()) {
        return;
    }
    // One operation at a time, in request order; loading takes a frame, activation at least one more.
    std::shared_ptr<AsyncOperation> op = _operations.front();
    // Two operations requested in frame 1 go like this when activation is allowed: the first is
    // loaded at the end of frame 1 and activated at the end of frame 2, the second follows in
    // frames 3 and 4.
    if (!op->_loaded) {
        op->_loaded = true;
        op->_progress = 0.9f;
        return;
    }
    // A held operation stays at the front, so those queued behind it wait as well.
    if (!op->_allowActivation) {
        return;
    }
    _operations.erase(_operations.begin());
    if (const Entry* entry = Find(op->_buildIndex)) {
        Activate(*entry);
    }
    op->_progress = 1.0f;
    op->_done = true;
    // _done is already set and the list is moved out, so a callback that calls OnCompleted again
    // runs its new callback at once and does not alter the list being walked.
    auto callbacks = std::move(op->_completed);
    for (auto& cb : callbacks) {
        try {
            cb();
        } catch (const std::exception& e) {
            Log::Error("[Scenes] Exception in a scene-load completion: {}", e.what());
        }
    }
}

} // namespace Engine
