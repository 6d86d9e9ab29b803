// Runtime: object lifecycle, the frame loop and the routine scheduler.
//
// Index (grep "\[SECTION\]"):
//   Construction    current runtime, destructor
//   Frame           StepFrame and the phase passes
//   Application     pause and quit
//   Objects         creation, templates, activation, enable/disable, awake and start queues
//   Destruction     deferred destruction and scene-change clearing
//   Routines        starting, stopping, resuming and sweeping coroutines
//
// Safety rules the code keeps: a behaviour is in the per-frame list only between OnEnable and OnDisable;
// lists walked during callbacks are walked by index (appends are seen, removals leave a hole that is
// compacted afterwards); objects and coroutine frames are freed only at points where no callback runs.

#include "engine/core/Runtime.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>
#include <cxxabi.h>
#include <exception>
#include <stdexcept>
#include <typeinfo>

namespace Engine {

namespace {

// The values index the Names and Flags tables in RunPhase, so their order and those tables must
// change together.
enum Phase { FixedPhase = 0, UpdatePhase = 1, LatePhase = 2 };

// A little slack so that, say, ten steps of 0.1 s count as one second.
constexpr double TimeSlack = 1e-9;

// The demangler returns a malloc'd buffer, which is why it is copied into a string and then freed
// by hand. When demangling fails, the raw type name is used; freeing the null result is harmless.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace

// [SECTION] Construction

Runtime* Runtime::_current = nullptr;

// Runtimes nest like a stack: the one current before is remembered and put back by the destructor.
// Live entries are two parallel arrays, Items and Unused, which must keep the same length and
// order.
Runtime::Runtime(bool playing) : _previous(_current), _playing(playing), _scenes(*this) {
    _current = this;
    Time::Reset();
    _live.Items.reserve(1024);
    _live.Unused.reserve(1024);
}

Runtime::~Runtime() {
    // Objects made by destruction callbacks are destroyed too, for a few rounds; past that they are
    // freed without their calls rather than looping for ever.
    for (int round = 0; round < 8 && !_objectList.empty(); ++round) {
        // Only roots are marked here, because MarkDestroying goes down to the children itself.
        for (GameObject* o : _objectList) {
            if (o->_parent == nullptr) {
                MarkDestroying(*o);
            }
        }
        ProcessDestroyed();
    }
    // Remaining coroutine frames are destroyed before the objects, since their locals may still
    // refer to the behaviours that own them.
    for (RoutineEntry& e : _routines) {
        e.Dead = true;
    }
    SweepRoutines();
    _objects.clear();
    // Restored only when this runtime is still the current one, so destroying an outer runtime
    // early does not displace a newer one.
    if (_current == this) {
        _current = _previous;
    }
}

// For callers that cannot work without a runtime: it throws, while CurrentOrNull returns null.
Runtime& Runtime::Current() {
    if (_current == nullptr) {
        throw std::logic_error("There is no engine runtime");
    }
    return *_current;
}

Runtime* Runtime::CurrentOrNull() {
    return _current;
}

// Every lifecycle call on a behaviour goes through here. An exception is logged with the
// behaviour's concrete type and goes no further, so one failing behaviour does not cut short the
// pass over the others. The depth counter is lowered by a destructor and so stays balanced when
// the call throws.
template <class F> void Runtime::Guarded(Behaviour& behaviour, const char* call, F&& f) {
    struct Depth {
        int& Value;
        explicit Depth(int& v) : Value(++v) {}
        ~Depth() { --Value; }
    } depth(_callDepth);
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("[Runtime] Exception in {} of {} on '{}': {}", call, TypeName(typeid(behaviour)),
                   behaviour.Name(), e.what());
    } catch (...) {
        Log::Error("[Runtime] Unknown exception in {} of {} on '{}'", call, TypeName(typeid(behaviour)),
                   behaviour.Name());
    }
}

// [SECTION] Frame

void Runtime::StepFrame(double unscaledDeltaSeconds) {
    if (_inFrame) {
        Log::Error("[Runtime] StepFrame called from inside a frame; ignored");
        return;
    }
    // NaN, infinity and negative times become 0 and the frame still runs. An infinite value in the
    // accumulator would keep the fixed-step loop going for ever, and a NaN would never leave it.
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0.0) {
        Log::Warning("[Runtime] Frame time {} refused; using 0", unscaledDeltaSeconds);
        unscaledDeltaSeconds = 0.0;
    }
    // Cleared by a destructor, so an exception that leaves the frame does not block later frames.
    struct FrameFlag {
        bool& Value;
        explicit FrameFlag(bool& v) : Value(v) { Value = true; }
        ~FrameFlag() { Value = false; }
    } frame(_inFrame);
    Time::BeginFrame(unscaledDeltaSeconds);

    // Starts are flushed before each group of calls, here so that Start comes before a behaviour's
    // first FixedUpdate.
    FlushStarts();
    _fixedAccumulator += Time::DeltaTime();
    const double fixedStep = Time::FixedDeltaTime();
    // Runs as many whole fixed steps as the accumulated time holds and carries the rest over. With
    // a step of 0.02 and a delta of 0.05 the accumulator goes 0.05, 0.03, 0.01: two steps now,
    // 0.01 kept for the next frame.
    while (_fixedAccumulator + TimeSlack >= fixedStep) {
        _fixedAccumulator -= fixedStep;
        Time::BeginFixedStep();
        RunPhase(FixedPhase);
        Time::EndFixedStep();
    }
    // The slack can let a step run slightly early and leave a tiny negative remainder, which is
    // dropped here.
    _fixedAccumulator = std::max(_fixedAccumulator, 0.0);

    // Picks up behaviours enabled during the fixed steps, so they are started before Update.
    FlushStarts();
    RunPhase(UpdatePhase);
    // Waiting routines resume after every Update and before LateUpdate; those waiting for the end
    // of the frame get their own pass below.
    RunRoutines(false);
    FlushStarts();
    RunPhase(LatePhase);
    RunRoutines(true);
    // Objects marked during the frame are freed only now, when the phase and routine passes no
    // longer hold pointers to them.
    ProcessDestroyed();
    _scenes.EndOfFrame();
}

// The condition is tested before each frame and once more after the last, so with maxFrames 3 it
// is asked up to four times, and with 0 it is asked once and no frame runs.
bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames, double frameSeconds) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        StepFrame(frameSeconds);
    }
    return done();
}

void Runtime::RunPhase(int phase) {
    static constexpr const char* Names[] = {"FixedUpdate", "Update", "LateUpdate"};
    static constexpr std::uint8_t Flags[] = {Behaviour::UnusedFixed, Behaviour::UnusedUpdate,
                                             Behaviour::UnusedLate};
    const std::uint8_t flag = Flags[phase];
    // While this is above zero CompactLive does nothing, so a removal during a callback cannot
    // shift the entries this loop has yet to visit.
    ++_iterating;
    for (std::size_t i = 0; i < _live.Items.size(); ++i) {
        // The flags are read from the parallel array first, so an unused call costs no access to
        // the behaviour itself. Holes carry all three flags and are skipped here too.
        if ((_live.Unused[i] & flag) != 0) {
            continue;
        }
        Behaviour* b = _live.Items[i];
        if (b == nullptr || b->IsDestroying()) {
            continue;
        }
        Guarded(*b, Names[phase], [&] {
            switch (phase) {
            case FixedPhase:
                b->FixedUpdate();
                break;
            case UpdatePhase:
                b->Update();
                break;
            default:
                b->LateUpdate();
                break;
            }
        });
        // The callback may have disabled the behaviour, or disabled and enabled it again, which
        // moves it to a new slot at the end. The flags are written back only if this slot is still
        // its own.
        if (_live.Items[i] == b) {
            _live.Unused[i] = b->_unused; // the call may have found itself unused
        }
        if (b->_unused == (Behaviour::UnusedFixed | Behaviour::UnusedUpdate | Behaviour::UnusedLate)) {
            _live.Dirty = true; // uses none of the calls: compaction drops it from the list
        }
    }
    --_iterating;
    CompactLive();
}

// [SECTION] Application

void Runtime::SetApplicationPaused(bool paused) {
    // The flag is set before the handlers run, so they already see the new state.
    _paused = paused;
    ForEachAwakeBehaviour("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void Runtime::Quit() {
    // The application quit calls go out once; a handler that calls Quit again returns here instead
    // of starting another round.
    if (_quitRequested) {
        return;
    }
    _quitRequested = true;
    ForEachAwakeBehaviour("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

// The application calls reach every awake behaviour of every live object active in the hierarchy, in
// creation order, each under the frame loop's guard. Indexes, not iterators: a handler may create
// objects or components.
void Runtime::ForEachAwakeBehaviour(const char* callName, const std::function<void(Behaviour&)>& call) {
    for (std::size_t i = 0; i < _objectList.size(); ++i) {
        GameObject* o = _objectList[i];
        if (o->_destroying || !o->_activeInHierarchy) {
            continue;
        }
        for (std::size_t k = 0; k < o->_components.size(); ++k) {
            // Only having been awoken counts, so a behaviour that is itself disabled still gets
            // the call as long as its object is active.
            if (auto* b = ComponentCast<Behaviour>(o->_components[k].get()); b != nullptr && b->_awoken) {
                Guarded(*b, callName, [&] { call(*b); });
            }
        }
    }
}

// [SECTION] Objects

GameObject& Runtime::CreateObject(std::string name, GameObject* parent) {
    // The constructor is private and Runtime is a friend, so std::make_unique could not reach it.
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& ref = *object;
    ref._sceneIndex = _scenes.ActiveScene().BuildIndex;
    // _objects owns the object, while _objectList holds plain pointers in creation order for
    // walking. Both must be kept in step: DestroyObjects removes from the plain list first, then
    // frees through the owning one.
    _objects.push_back(std::move(object));
    _objectList.push_back(&ref);
    if (parent != nullptr) {
        // With keepWorld false the new object keeps its zero local position and so sits exactly at
        // its parent. SetParent also makes it inactive when the parent is inactive.
        ref.SetParent(parent, false);
    }
    return ref;
}

// Returns the first match in creation order when several objects share the name. Inactive objects
// and those being destroyed are not found.
GameObject* Runtime::FindObject(const std::string& name) const {
    for (GameObject* o : _objectList) {
        if (!o->_destroying && o->_activeInHierarchy && o->_name == name) {
            return o;
        }
    }
    return nullptr;
}

// Registering a name again replaces the earlier builder.
void Runtime::RegisterTemplate(std::string name, TemplateBuilder builder) {
    _templates[std::move(name)] = std::move(builder);
}

bool Runtime::HasTemplate(const std::string& name) const {
    return _templates.contains(name);
}

std::vector<std::string> Runtime::TemplateNames() const {
    std::vector<std::string> names;
    names.reserve(_templates.size());
    for (const auto& [name, builder] : _templates) {
        names.push_back(name);
    }
    // Sorted so that the result does not depend on the container's own order.
    std::sort(names.begin(), names.end());
    return names;
}

// Builds a new object from a registered template. Position and rotation are in world space: under
// an unturned parent at x 1, a position of x 3 gives a local x of 2. Returns null only when the
// name is unknown.
GameObject* Runtime::Instantiate(const std::string& name, GameObject* parent, Vector3 position,
                                 float rotation) {
    auto it = _templates.find(name);
    if (it == _templates.end()) {
        Log::Error("[Runtime] No template named '{}'", name);
        return nullptr;
    }
    // Holds back Awake until the builder has attached everything, so an Awake can find components
    // added after its own. Inside an outer scope the calls wait for that one to close.
    BuildScope scope(*this);
    GameObject& root = CreateObject(name, parent);
    // Placed before the builder runs, so both the builder and the later Awake calls see the final
    // place.
    root.SetPosition(position);
    root.SetRotation(rotation);
    try {
        // A std::exception from the builder is logged and the object is returned with whatever was
        // attached up to then.
        it->second(root);
    } catch (const std::exception& e) {
        Log::Error("[Runtime] Exception while building template '{}': {}", name, e.what());
    }
    return &root;
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : _runtime(runtime) {
    ++_runtime._buildDepth;
}

Runtime::BuildScope::~BuildScope() {
    // Only the outermost scope flushes: with two scopes open, closing the inner one takes the
    // depth from 2 to 1 and wakes nothing.
    if (--_runtime._buildDepth == 0) {
        _runtime.FlushAwake();
    }
}

// Called at the end of Attach. Outside a build scope, Awake and OnEnable therefore run before
// AddComponent returns; inside one, the behaviour is queued whatever its activity and FlushAwake
// decides later. On an inactive object it stays asleep until OnActivated.
void Runtime::OnComponentAttached(GameObject& object, Component& component) {
    auto* b = ComponentCast<Behaviour>(&component);
    if (b == nullptr) {
        return;
    }
    if (_buildDepth > 0) {
        _pendingAwake.push_back(b);
    } else if (object._activeInHierarchy && !object._destroying) {
        Wake(*b);
    }
}

void Runtime::Wake(Behaviour& b) {
    if (b._awoken || b.IsDestroying()) {
        return;
    }
    // Set before the call, so an Awake that switches its object off and on again does not get a
    // second Awake through OnActivated.
    b._awoken = true;
    Guarded(b, "Awake", [&] { b.Awake(); });
    // Checked afresh because Awake may have disabled or destroyed the behaviour, deactivated its
    // object, or already led to OnEnable.
    if (b._enabled && !b._enabledCalled && !b.IsDestroying() && b.GetGameObject()._activeInHierarchy) {
        EnableCall(b);
    }
}

void Runtime::FlushAwake() {
    if (_flushingAwake) {
        return; // the outer flush picks up what was appended
    }
    _flushingAwake = true;
    // Walked by index, since an Awake may instantiate templates that append here. Behaviours on
    // inactive objects are passed over and leave the queue; OnActivated wakes them later.
    for (std::size_t i = 0; i < _pendingAwake.size(); ++i) {
        Behaviour* b = _pendingAwake[i];
        if (!b->IsDestroying() && b->GetGameObject()._activeInHierarchy) {
            Wake(*b);
        }
    }
    _pendingAwake.clear();
    _flushingAwake = false;
}

void Runtime::OnActivated(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        auto* b = ComponentCast<Behaviour>(object._components[i].get());
        // Activity is tested for each component, because a callback of an earlier one may have
        // switched the object off again.
        if (b == nullptr || b->IsDestroying() || !object._activeInHierarchy) {
            continue;
        }
        if (!b->_awoken) {
            if (_buildDepth == 0) {
                // Inside a build scope Awake is still put off. The search keeps a behaviour that
                // was queued when attached from being queued twice.
                Wake(*b);
            } else if (std::find(_pendingAwake.begin(), _pendingAwake.end(), b) == _pendingAwake.end()) {
                _pendingAwake.push_back(b);
            }
        } else if (b->_enabled && !b->_enabledCalled) {
            EnableCall(*b);
        }
    }
}

void Runtime::OnDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object._components.size(); ++i) {
        if (auto* b = ComponentCast<Behaviour>(object._components[i].get())) {
            StopRoutines(*b); // routines end with their object's activity
            DisableCall(*b);
        }
    }
}

// Calls OnEnable, then puts a started behaviour straight into the live list and queues the others
// for Start, so no phase call comes before Start.
void Runtime::EnableCall(Behaviour& b) {
    // Set before the call so that an OnEnable which disables its own behaviour gets past the check
    // in DisableCall and receives the matching OnDisable.
    b._enabledCalled = true;
    Guarded(b, "OnEnable", [&] { b.OnEnable(); });
    if (!b._enabledCalled) {
        return; // it disabled itself
    }
    if (b._started) {
        AddLive(b);
    } else if (!b._startQueued) {
        b._startQueued = true;
        _pendingStart.push_back(&b);
    }
}

void Runtime::DisableCall(Behaviour& b) {
    // OnDisable is paired with OnEnable: without an earlier OnEnable nothing happens, so callers
    // need not check.
    if (!b._enabledCalled) {
        return;
    }
    // The flag and the live entry go before the callback, so a nested disable from OnDisable does
    // not call it again.
    b._enabledCalled = false;
    RemoveLive(b);
    Guarded(b, "OnDisable", [&] { b.OnDisable(); });
}

// Gives each queued behaviour its one Start. The loop works by index, so behaviours enabled by a
// Start are appended and started in the same pass.
void Runtime::FlushStarts() {
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        Behaviour* b = _pendingStart[i];
        // Cleared even when the entry is then skipped, so a behaviour disabled before its Start
        // can be queued again at its next OnEnable.
        b->_startQueued = false;
        if (!b->_enabledCalled || b->_started || b->IsDestroying()) {
            continue;
        }
        // Set before the call: if Start disables and enables its behaviour, EnableCall then adds
        // it to the live list rather than queueing a second Start.
        b->_started = true;
        Guarded(*b, "Start", [&] { b->Start(); });
        // Start may have disabled the behaviour, or already brought it into the list by enabling
        // it again.
        if (b->_enabledCalled && b->_liveIndex == UINT32_MAX) {
            AddLive(*b);
        }
    }
    _pendingStart.clear();
}

void Runtime::AddLive(Behaviour& b) {
    // UINT32_MAX means not in the list, which rules out double entries. A behaviour that uses none
    // of the three calls is not listed at all.
    if (b._liveIndex != UINT32_MAX ||
        b._unused == (Behaviour::UnusedFixed | Behaviour::UnusedUpdate | Behaviour::UnusedLate)) {
        return;
    }
    b._liveIndex = static_cast<std::uint32_t>(_live.Items.size());
    // Appending during a phase is seen by RunPhase, which reads the size on each turn, so the new
    // entry gets its call in that same phase.
    _live.Items.push_back(&b);
    _live.Unused.push_back(b._unused);
}

void Runtime::RemoveLive(Behaviour& b) {
    if (b._liveIndex == UINT32_MAX) {
        return;
    }
    // Leaves a hole rather than erasing, so the indexes stored in other behaviours and a running
    // RunPhase loop stay right until CompactLive.
    _live.Items[b._liveIndex] = nullptr;
    _live.Unused[b._liveIndex] = Behaviour::UnusedFixed | Behaviour::UnusedUpdate | Behaviour::UnusedLate;
    b._liveIndex = UINT32_MAX;
    _live.Dirty = true;
}

// Closes the holes in place and keeps the order. For example A, hole, B becomes A, B, and B's
// index goes from 2 to 1. If a phase is running it returns with Dirty still set, so a later call
// does the work.
void Runtime::CompactLive() {
    if (!_live.Dirty || _iterating > 0) {
        return;
    }
    std::size_t out = 0;
    for (Behaviour* b : _live.Items) {
        // Behaviours whose calls all turned out unused leave the list for good.
        if (b != nullptr &&
            b->_unused != (Behaviour::UnusedFixed | Behaviour::UnusedUpdate | Behaviour::UnusedLate)) {
            b->_liveIndex = static_cast<std::uint32_t>(out);
            _live.Unused[out] = b->_unused;
            _live.Items[out++] = b;
        } else if (b != nullptr) {
            b->_liveIndex = UINT32_MAX;
        }
    }
    _live.Items.resize(out);
    _live.Unused.resize(out);
    _live.Dirty = false;
}

// [SECTION] Destruction

void Runtime::Destroy(GameObject& object) {
    // The whole subtree is marked at once, but callbacks and freeing wait for ProcessDestroyed.
    if (object._destroying) {
        return;
    }
    MarkDestroying(object);
}

void Runtime::Destroy(Component& component) {
    // Also true for components of an object already marked, which go with their object and need no
    // entry of their own.
    if (component._destroying) {
        return;
    }
    component._destroying = true;
    _destroyComponents.push_back(&component);
    _destroyPending = true;
}

// Sets flags only and runs no callbacks, so it may be used while lists are being walked.
void Runtime::MarkDestroying(GameObject& object) {
    object._destroying = true;
    for (auto& c : object._components) {
        c->_destroying = true;
    }
    for (GameObject* child : object._children) {
        MarkDestroying(*child);
    }
    _destroyPending = true;
}

void Runtime::ProcessDestroyed() {
    while (_destroyPending) {
        // Cleared before the work, so that anything a callback destroys sets it again and gets
        // another round.
        _destroyPending = false;
        // By index, because an OnDestroy may queue more components. Those whose object is also
        // going are left to DestroyObjects, which would otherwise meet freed ones.
        for (std::size_t i = 0; i < _destroyComponents.size(); ++i) {
            Component* c = _destroyComponents[i];
            if (!c->GetGameObject()._destroying) {
                DestroyComponentNow(*c);
            }
        }
        _destroyComponents.clear();

        // Tops of destroyed subtrees; their subtrees are disjoint, so freeing one never frees another.
        _scratch.clear();
        for (GameObject* o : _objectList) {
            if (o->_destroying && (o->_parent == nullptr || !o->_parent->_destroying)) {
                _scratch.push_back(o);
            }
        }
        if (!_scratch.empty()) {
            std::vector<GameObject*> tops;
            // The callbacks run against a local list, and the buffer is handed back afterwards so
            // that its capacity is reused.
            tops.swap(_scratch);
            DestroyObjects(tops);
            tops.clear();
            _scratch.swap(tops);
        }
    }
}

void Runtime::DestroyComponentNow(Component& component) {
    GameObject& object = component.GetGameObject();
    if (auto* b = ComponentCast<Behaviour>(&component)) {
        StopRoutines(*b);
        DisableCall(*b);
        if (b->_awoken) {
            // A behaviour that was never awoken gets no OnDestroy.
            Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
        }
        // Both queues hold plain pointers, so entries left here would be read after the component
        // is freed.
        std::erase(_pendingAwake, b);
        std::erase(_pendingStart, b);
        RemoveLive(*b);
    }
    // Coroutine frames may refer to their owner, so they are destroyed while it still exists.
    SweepRoutines();
    auto it = std::find_if(object._components.begin(), object._components.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != object._components.end()) {
        object._components.erase(it);
    }
}

void Runtime::DestroyObjects(const std::vector<GameObject*>& tops) {
    // Children first, then the object itself: OnDisable then OnDestroy for each behaviour.
    std::vector<GameObject*> order;
    // Gathers a subtree with children before parents: a top P with children A and B, where A has
    // child A1, gives A1, A, B, P. The lambda takes itself as a parameter in order to recurse.
    auto collect = [&](auto&& self, GameObject* o) -> void {
        for (std::size_t i = 0; i < o->_children.size(); ++i) {
            self(self, o->_children[i]);
        }
        order.push_back(o);
    };
    for (GameObject* top : tops) {
        collect(collect, top);
    }
    for (GameObject* o : order) {
        for (std::size_t k = 0; k < o->_components.size(); ++k) {
            if (auto* b = ComponentCast<Behaviour>(o->_components[k].get())) {
                StopRoutines(*b);
                DisableCall(*b);
            }
        }
        // A second pass, so that all behaviours of an object have had OnDisable before the first
        // of them gets OnDestroy.
        for (std::size_t k = 0; k < o->_components.size(); ++k) {
            if (auto* b = ComponentCast<Behaviour>(o->_components[k].get()); b != nullptr && b->_awoken) {
                Guarded(*b, "OnDestroy", [&] { b->OnDestroy(); });
            }
        }
    }
    SweepRoutines();
    for (GameObject* o : order) {
        for (auto& c : o->_components) {
            if (auto* b = ComponentCast<Behaviour>(c.get())) {
                std::erase(_pendingAwake, b);
                std::erase(_pendingStart, b);
                RemoveLive(*b);
            }
        }
        // Drops queued components of this object, as they are freed with it and the next round
        // must not meet them.
        std::erase_if(_destroyComponents, [&](Component* c) { return &c->GetGameObject() == o; });
    }
    // Free in one sweep; components go before their objects (they may read the object in destructors).
    // Only this batch is freed: objects the callbacks destroyed, or made children of it, get their own
    // calls in the next round.
    for (GameObject* o : order) {
        // The destroying flag would not do for this, since the callbacks may have set it on
        // objects outside this batch.
        o->_freeing = true;
    }
    auto detach = [](GameObject* child) {
        auto& siblings = child->_parent->_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), child));
        child->_parent = nullptr;
    };
    for (GameObject* o : order) {
        // Backwards, because detach erases from this same list. A child outside the batch was
        // attached by a callback; it becomes a root and is marked for the next round.
        for (std::size_t i = o->_children.size(); i-- > 0;) {
            GameObject* child = o->_children[i];
            if (!child->_freeing) {
                detach(child);
                MarkDestroying(*child);
            }
        }
        // Unlinks the object from a parent that stays, which would otherwise keep a dangling child
        // pointer.
        if (o->_parent != nullptr && !o->_parent->_freeing) {
            detach(o);
        }
    }
    // Must come before the objects are freed, because the test reads the flag through the pointer.
    std::erase_if(_objectList, [](GameObject* o) { return o->_freeing; });
    for (GameObject* o : order) {
        // Removed one by one from the back, so components are destroyed in the reverse of the
        // order they were attached.
        while (!o->_components.empty()) {
            o->_components.pop_back();
        }
    }
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_freeing; });
    CompactLive();
}

void Runtime::DestroyAllExceptSurvivors() {
    for (GameObject* o : _objectList) {
        // Survival is decided at the root, where MarkSurviveSceneChange puts its flag, so children
        // need no test.
        if (o->_parent == nullptr && !o->_survives && !o->_destroying) {
            MarkDestroying(*o);
        }
    }
    // Runs the callbacks and frees the objects now rather than at the end of the frame, including
    // objects marked earlier.
    ProcessDestroyed();
}

// [SECTION] Routines

RoutineId Runtime::StartRoutine(Behaviour& owner, Routine routine) {
    if (owner.IsDestroying() || !owner.GetGameObject()._activeInHierarchy) {
        Log::Warning("[Runtime] A routine cannot start on '{}': the object is inactive or being destroyed",
                     owner.Name());
        return {};
    }
    // From here the routine list owns the coroutine frame, and SweepRoutines destroys it.
    Routine::Handle handle = routine.Release();
    if (!handle) {
        return {};
    }
    const std::uint64_t id = _nextRoutineId++;
    _routines.push_back({handle, &owner, id, false});
    // Resumed once straight away, so its first part runs before StartRoutine returns; it may even
    // be finished by then.
    ResumeRoutine(_routines.size() - 1);
    return RoutineId{id};
}

void Runtime::StopRoutine(Behaviour& owner, RoutineId id) {
    for (RoutineEntry& e : _routines) {
        // The owner must match as well, so an id from another behaviour stops nothing.
        if (e.Id == id.Value && e.Owner == &owner) {
            // Only marked, because a routine may stop itself while it is running, and a coroutine
            // frame may be destroyed only when suspended.
            e.Dead = true;
        }
    }
}

void Runtime::StopRoutines(Behaviour& owner) {
    for (RoutineEntry& e : _routines) {
        if (e.Owner == &owner) {
            e.Dead = true;
        }
    }
}

void Runtime::ResumeRoutine(std::size_t index) {
    // The list may grow while the routine runs, so read the entry again afterwards.
    Routine::Handle handle = _routines[index].Handle;
    handle.resume();
    RoutineEntry& e = _routines[index];
    // A finished routine is marked dead whether it ended normally or by an exception, which is
    // logged here and not passed on.
    if (handle.done()) {
        if (auto ex = handle.promise().Exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& err) {
                Log::Error("[Runtime] Exception in a routine of '{}': {}", e.Owner->Name(), err.what());
            } catch (...) {
                Log::Error("[Runtime] Unknown exception in a routine of '{}'", e.Owner->Name());
            }
        }
        e.Dead = true;
    }
}

void Runtime::RunRoutines(bool endOfFrame) {
    const std::int64_t frame = Time::FrameCount();
    // The end-of-frame pass only looks at routines that were waiting before it began.
    const std::size_t count = endOfFrame ? _routines.size() : SIZE_MAX;
    for (std::size_t i = 0; i < _routines.size() && i < count; ++i) {
        RoutineEntry& e = _routines[i];
        if (e.Dead || e.Owner->IsDestroying()) {
            continue;
        }
        Detail::RoutineWait& wait = e.Handle.promise().Wait;
        bool ready = false;
        if (endOfFrame) {
            // No frame number is compared here, so a routine that began this wait during Update
            // resumes in the same frame.
            ready = wait.Kind == Detail::WaitKind::EndOfFrame;
        } else if (wait.YieldFrame < frame) {
            switch (wait.Kind) {
            case Detail::WaitKind::ScaledTime:
                ready = Time::TimeSinceStartup() + TimeSlack >= wait.ResumeAt;
                break;
            case Detail::WaitKind::RealTime:
                ready = Time::RealtimeSinceStartup() + TimeSlack >= wait.ResumeAt;
                break;
            case Detail::WaitKind::Frame:
                ready = true;
                break;
            case Detail::WaitKind::Until:
            case Detail::WaitKind::While:
                try {
                    // The condition is outside code and may start routines, which can reallocate
                    // the list; the lines after it therefore index the list again instead of using
                    // e. An empty condition counts as true, which resumes an Until but keeps a
                    // While waiting.
                    const bool value = wait.Condition ? wait.Condition() : true;
                    ready = wait.Kind == Detail::WaitKind::Until ? value : !value;
                } catch (const std::exception& err) {
                    Log::Error("[Runtime] Exception in a routine condition of '{}': {}",
                               _routines[i].Owner->Name(), err.what());
                    // A condition that throws ends its routine, so the error is not logged again
                    // each frame.
                    _routines[i].Dead = true;
                }
                break;
            default:
                break;
            }
        }
        // Dead is read again because the condition may have stopped this routine or thrown.
        if (ready && !_routines[i].Dead) {
            ResumeRoutine(i);
        }
    }
    // Dead entries are removed only after the loop, so indexes do not shift during it.
    SweepRoutines();
}

void Runtime::SweepRoutines() {
    std::erase_if(_routines, [](RoutineEntry& e) {
        if (e.Dead) {
            // Destroying the frame also runs the destructors of the coroutine's locals.
            e.Handle.destroy();
            return true;
        }
        return false;
    });
}

} // namespace Engine
