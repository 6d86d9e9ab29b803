#pragma once
// Runtime: the world of objects and the frame loop.
//
// Supports:
//  - one runtime per process or per test (the newest one is Current(); a test makes a fresh one);
//  - creating objects, templates (builder functions registered by name) and Instantiate;
//  - finding objects by type, also those whose Awake has not run yet (singleton lookups need it);
//  - StepFrame(dt): start calls, fixed steps, Update, routines, LateUpdate, end-of-frame routines,
//    destruction, scene changes; every behaviour call is guarded so an exception is logged with the
//    object's name and the frame goes on;
//  - application pause (with its flag) and quit;
//  - the scenes (see SceneManager).
// Does not support: threads, physics, rendering (the app loop draws after StepFrame), time clamping.
//
// Per-frame work allocates nothing once the lists have grown to the scene's size.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// Builds a template's content into a fresh root object (components, children).
using TemplateBuilder = std::function<void(GameObject& root)>;

class Runtime {
public:
    // playing = false stands for an editing context: behaviours that need the game loop refuse to run.
    explicit Runtime(bool playing = true);
    // Destroys every object (OnDisable, OnDestroy) and makes the previous runtime current again.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current(); // throws std::logic_error when there is none
    static Runtime* CurrentOrNull();

    bool IsPlaying() const { return _playing; }

    // Frame
    void StepFrame(double unscaledDeltaSeconds);
    bool InFrame() const { return _inFrame; }
    // Inside a frame, a build or any behaviour call: changes that free objects must wait.
    bool IsBusy() const { return _inFrame || _buildDepth > 0 || _callDepth > 0; }
    // Steps frames of frameSeconds until done() holds (checked before each frame) or maxFrames ran;
    // returns whether it held. For scenario tests and headless tools.
    bool RunUntil(const std::function<bool()>& done, int maxFrames, double frameSeconds = 1.0 / 60.0);

    // Application
    void SetApplicationPaused(bool paused); // OnApplicationPause(paused) on every awake behaviour
    bool IsApplicationPaused() const { return _paused; }
    void Quit(); // OnApplicationQuit on every awake behaviour (once), then QuitRequested() is true
    bool QuitRequested() const { return _quitRequested; }

    // Objects
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Takes effect at the end of the frame (the next StepFrame's, when called between frames). Children
    // go with their parent; the object stays findable by pointer until then but lookups skip it.
    // Calling it twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    void RegisterTemplate(std::string name, TemplateBuilder builder);
    bool HasTemplate(const std::string& name) const;
    // Every registered template name, sorted (the template sweep builds each one).
    std::vector<std::string> TemplateNames() const;
    // Unknown names are refused: logged, returns nullptr.
    GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr, Vector3 position = {},
                            float rotation = 0.0f);

    // Live objects (not yet destroyed) in creation order.
    const std::vector<GameObject*>& Objects() const { return _objectList; }
    // The first active object with this name that is not being destroyed; nullptr when none.
    GameObject* FindObject(const std::string& name) const;

    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* o : _objectList) {
            if (!o->_destroying && (includeInactive || o->_activeInHierarchy)) {
                for (const auto& c : o->_components) {
                    if (auto* t = ComponentCast<T>(c.get()); t != nullptr && !c->IsDestroying()) {
                        return t;
                    }
                }
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* o : _objectList) {
            if (!o->_destroying && (includeInactive || o->_activeInHierarchy)) {
                for (const auto& c : o->_components) {
                    if (auto* t = ComponentCast<T>(c.get()); t != nullptr && !c->IsDestroying()) {
                        out.push_back(t);
                    }
                }
            }
        }
        return out;
    }
    // Calls f(T&) for every component of type T on active objects, without allocating.
    template <class T, class F> void ForEachActive(F&& f) const {
        for (GameObject* o : _objectList) {
            if (o->_destroying || !o->_activeInHierarchy) {
                continue;
            }
            for (const auto& c : o->_components) {
                if (auto* t = ComponentCast<T>(c.get()); t != nullptr && !c->IsDestroying()) {
                    f(*t);
                }
            }
        }
    }

    // Scenes
    SceneManager& Scenes() { return _scenes; }

    // While alive, objects and components made are not awoken; when the outermost scope ends, each
    // new behaviour gets Awake then OnEnable in creation order. Scene builders and templates use it;
    // code building several objects that look each other up can too.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& _runtime;
    };

    std::size_t RoutineCount() const { return _routines.size(); }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class SceneManager;

    struct RoutineEntry {
        Routine::Handle Handle;
        Behaviour* Owner;
        std::uint64_t Id;
        bool Dead;
    };
    struct PhaseList {
        std::vector<Behaviour*> Items;
        // Each item's unused calls, kept beside the list so a pass skips a behaviour that does not
        // use its phase without touching the behaviour's memory.
        std::vector<std::uint8_t> Unused;
        bool Dirty = false;
    };

    // lifecycle helpers
    void OnComponentAttached(GameObject& object, Component& component);
    void Wake(Behaviour& behaviour);
    void OnActivated(GameObject& object);   // became active in the hierarchy
    void OnDeactivated(GameObject& object); // stopped being active in the hierarchy
    void EnableCall(Behaviour& behaviour);
    void DisableCall(Behaviour& behaviour);
    void FlushAwake();
    void FlushStarts();
    void AddLive(Behaviour& behaviour);
    void RemoveLive(Behaviour& behaviour);
    void CompactLive();
    void MarkDestroying(GameObject& object);
    void DestroyObjects(const std::vector<GameObject*>& tops);
    void DestroyComponentNow(Component& component);
    void ProcessDestroyed();
    void RunPhase(int phase);
    void DestroyAllExceptSurvivors();

    // routines
    RoutineId StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(Behaviour& owner, RoutineId id);
    void StopRoutines(Behaviour& owner);
    void ResumeRoutine(std::size_t index);
    void RunRoutines(bool endOfFrame);
    void SweepRoutines();

    template <class F> void Guarded(Behaviour& behaviour, const char* call, F&& f);
    // The application pause and quit: `call` on every awake behaviour of every active live object.
    void ForEachAwakeBehaviour(const char* callName, const std::function<void(Behaviour&)>& call);

    static Runtime* _current;
    Runtime* _previous;
    bool _playing;
    bool _inFrame = false;
    bool _paused = false;
    bool _quitRequested = false;
    int _buildDepth = 0;
    int _callDepth = 0; // behaviour calls on the stack
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _objectList;
    std::vector<Behaviour*> _pendingAwake;
    std::vector<Behaviour*> _pendingStart;
    PhaseList _live;
    int _iterating = 0;
    std::vector<Component*> _destroyComponents;
    std::unordered_map<std::string, TemplateBuilder> _templates;
    std::vector<RoutineEntry> _routines;
    std::uint64_t _nextRoutineId = 1;
    bool _destroyPending = false;
    bool _flushingAwake = false;
    double _fixedAccumulator = 0.0; // scaled seconds not yet covered by fixed steps
    std::vector<GameObject*> _scratch;
    SceneManager _scenes;
};

// Shorthands on the current runtime.
inline void Destroy(GameObject& object) {
    Runtime::Current().Destroy(object);
}
inline void Destroy(Component& component) {
    Runtime::Current().Destroy(component);
}
inline GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr, Vector3 position = {},
                               float rotation = 0.0f) {
    return Runtime::Current().Instantiate(name, parent, position, rotation);
}
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    Runtime* r = Runtime::CurrentOrNull();
    return r != nullptr ? r->FindObjectOfType<T>(includeInactive) : nullptr;
}

} // namespace Engine
