// The update dispatch: pass rules, MonoCache registration, misuse texts.
//
// Index (grep "\[SECTION\]"):
//   The pass rules on plain entries
//   MonoCache through the engine

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Update/GlobalUpdate.h"
#include "framework/Update/MonoCache.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Engine::Runtime;
using Vorn::Update::GlobalUpdate;
using Vorn::Update::IRunSystem;
using Vorn::Update::MonoCache;

// [SECTION] The pass rules on plain entries

struct Entry : IRunSystem {
    Entry(std::string name, std::vector<std::string>& calls) : Name(std::move(name)), Calls(calls) {}
    // The name is recorded before the action runs, so an entry that removes itself or throws still
    // shows up in the list.
    void OnRun() override {
        Calls.push_back(Name);
        if (Action) {
            Action();
        }
    }
    std::string Name;
    std::vector<std::string>& Calls;
    std::function<void()> Action;
};

// One scenario for the dispatcher. FirstPass is the call order while the actions are in place;
// SecondPass is the order once they are cleared, which reveals what the registration list holds
// after the first pass.
struct PassCase {
    const char* Name;
    // Wires actions onto entries a, b, c (registered in that order) and a spare d (not registered).
    std::function<void(GlobalUpdate&, Entry& a, Entry& b, Entry& c, Entry& d)> Arrange;
    std::vector<std::string> FirstPass;
    std::vector<std::string> SecondPass;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure message instead of the raw bytes of the struct.
void PrintTo(const PassCase& c, std::ostream* os) {
    *os << c.Name;
}

class Passes : public testing::TestWithParam<PassCase> {};

TEST_P(Passes, FollowTheIndexRule) {
    Runtime runtime;
    GlobalUpdate& dispatcher = runtime.CreateObject("Dispatcher").AddComponent<GlobalUpdate>();
    std::vector<std::string> calls;
    Entry a("a", calls), b("b", calls), c("c", calls), d("d", calls);
    dispatcher.AddRunSystem(a);
    dispatcher.AddRunSystem(b);
    dispatcher.AddRunSystem(c);
    GetParam().Arrange(dispatcher, a, b, c, d);
    dispatcher.RunPass();
    EXPECT_EQ(calls, GetParam().FirstPass);
    calls.clear();
    // Without this the second pass would change the list again, for example by adding d twice, and
    // would no longer show the plain result of the first.
    a.Action = b.Action = c.Action = d.Action = nullptr;
    dispatcher.RunPass();
    EXPECT_EQ(calls, GetParam().SecondPass);
}

// The last argument turns Name into the test's name, so GoogleTest needs each Name to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, Passes,
    testing::Values(PassCase{"AddedDuringAPassRunsInThatPass",
                             [](GlobalUpdate& g, Entry& a, Entry&, Entry&, Entry& d) {
                                 // The closure outlives the Arrange call, but g and d are
                                 // reference parameters, so it still refers to the dispatcher and
                                 // entry in the test body. The new entry lands at index 3, and the
                                 // pass reaches it because the end of the list is not fixed when
                                 // the pass starts.
                                 a.Action = [&] { g.AddRunSystem(d); };
                             },
                             {"a", "b", "c", "d"},
                             {"a", "b", "c", "d"}},
                    PassCase{"RemovingItselfSkipsTheNextForThisPassOnly",
                             [](GlobalUpdate& g, Entry&, Entry& b, Entry&, Entry&) {
                                 // b runs at index 1 and removes itself, so c slides down to index
                                 // 1. The pass goes on to index 2, which is now past the end, and
                                 // c waits for the next pass.
                                 b.Action = [&] { g.RemoveRunSystem(b); };
                             },
                             {"a", "b"},
                             {"a", "c"}},
                    PassCase{"RemovingAnEarlierOneSkipsTheNext",
                             [](GlobalUpdate& g, Entry& a, Entry& b, Entry&, Entry&) {
                                 // While b runs at index 1, removing a shifts the list to b, c.
                                 // Index 2 is then past the end, so c is missed although neither
                                 // it nor b was removed.
                                 b.Action = [&] { g.RemoveRunSystem(a); };
                             },
                             {"a", "b"},
                             {"b", "c"}},
                    PassCase{"RemovingALaterOneBeforeItIsReachedSkipsIt",
                             [](GlobalUpdate& g, Entry& a, Entry&, Entry& c, Entry&) {
                                 // The removal happens behind the current index, so b keeps index
                                 // 1 and nothing but c is lost.
                                 a.Action = [&] { g.RemoveRunSystem(c); };
                             },
                             {"a", "b"},
                             {"a", "b"}},
                    PassCase{"RemovingOneNeverAddedChangesNothing",
                             [](GlobalUpdate& g, Entry&, Entry&, Entry&, Entry& d) { g.RemoveRunSystem(d); },
                             {"a", "b", "c"},
                             {"a", "b", "c"}},
                    PassCase{"DuplicatesAreKeptAndRemovedOneAtATime",
                             [](GlobalUpdate& g, Entry& a, Entry&, Entry&, Entry&) {
                                 g.AddRunSystem(a);
                                 // The list is a, b, c, a at this point. Removal takes the first
                                 // match, which leaves b, c, a and so moves a to the end of the
                                 // order.
                                 g.RemoveRunSystem(a);
                             },
                             {"b", "c", "a"},
                             {"b", "c", "a"}},
                    PassCase{"AThrowingEntryIsLoggedAndThePassGoesOn",
                             [](GlobalUpdate&, Entry& a, Entry&, Entry&, Entry&) {
                                 // The exception must not leave RunPass, and it does not cost the
                                 // entry its registration: a is called again in the second pass.
                                 a.Action = [] { throw std::runtime_error("run fault"); };
                             },
                             {"a", "b", "c"},
                             {"a", "b", "c"}}),
    [](const testing::TestParamInfo<PassCase>& info) { return std::string(info.param.Name); });

// [SECTION] MonoCache through the engine

class Worker : public MonoCache {
public:
    // The call list is held by reference, so tests declare it before the runtime that owns the
    // worker. The optional action receives the worker itself and runs after the ".Run" entry is
    // written, which puts anything it triggers later in the list.
    explicit Worker(std::vector<std::string>& calls, std::function<void(Worker&)> onRun = nullptr)
        : _calls(calls), _onRun(std::move(onRun)) {}

protected:
    void OnEnabled() override { _calls.push_back(Name() + ".OnEnabled"); }
    void OnDisabled() override { _calls.push_back(Name() + ".OnDisabled"); }
    void Run() override {
        _calls.push_back(Name() + ".Run");
        if (_onRun) {
            _onRun(*this);
        }
    }
    void FixedRun() override { _calls.push_back(Name() + ".FixedRun"); }
    void LateRun() override { _calls.push_back(Name() + ".LateRun"); }

private:
    std::vector<std::string>& _calls;
    std::function<void(Worker&)> _onRun;
};

TEST(MonoCaches, RegisterInAllThreeListsWhileEnabled) {
    std::vector<std::string> calls;
    Runtime runtime;
    GlobalUpdate* dispatcher = nullptr;
    Worker* worker = nullptr;
    {
        Runtime::BuildScope scene(runtime); // the worker comes first and still finds the dispatcher
        worker = &runtime.CreateObject("W").AddComponent<Worker>(calls);
        dispatcher = &runtime.CreateObject("Dispatcher").AddComponent<GlobalUpdate>();
    }
    EXPECT_EQ(dispatcher->RunSystemCount(), 1u);
    EXPECT_EQ(dispatcher->FixedRunSystemCount(), 1u);
    EXPECT_EQ(dispatcher->LateRunSystemCount(), 1u);
    // A 0.02 s frame is long enough for one fixed pass, which comes before Run and LateRun.
    runtime.StepFrame(0.02);
    EXPECT_EQ(calls, (std::vector<std::string>{"W.OnEnabled", "W.FixedRun", "W.Run", "W.LateRun"}));

    calls.clear();
    worker->SetEnabled(false);
    EXPECT_EQ(dispatcher->RunSystemCount(), 0u);
    EXPECT_EQ(dispatcher->LateRunSystemCount(), 0u);
    runtime.StepFrame(0.02);
    // The single entry comes from SetEnabled(false). The frame after it adds nothing, because the
    // worker has left the lists.
    EXPECT_EQ(calls, (std::vector<std::string>{"W.OnDisabled"}));
}

TEST(MonoCaches, EnabledDuringAnothersRunIsCalledInTheSamePass) {
    std::vector<std::string> calls;
    Runtime runtime;
    runtime.CreateObject("Dispatcher").AddComponent<GlobalUpdate>();
    Engine::GameObject& lateObject = runtime.CreateObject("Late");
    // The object is switched off before the component is added, so the worker does not enable or
    // register until Early's action turns the object on.
    lateObject.SetActive(false);
    lateObject.AddComponent<Worker>(calls);
    runtime.CreateObject("Early").AddComponent<Worker>(calls, [&](Worker&) { lateObject.SetActive(true); });
    calls.clear();
    runtime.StepFrame(0.0);
    // Early runs at index 0 and its action appends Late at index 1, where the same pass finds it.
    // FixedRun is absent because a zero-length frame runs no fixed pass.
    EXPECT_EQ(calls, (std::vector<std::string>{"Early.Run", "Late.OnEnabled", "Late.Run", "Early.LateRun",
                                               "Late.LateRun"}));
}

TEST(MonoCaches, DisablingItselfInRunSkipsTheNextOneForThatPassOnly) {
    std::vector<std::string> calls;
    Runtime runtime;
    runtime.CreateObject("Dispatcher").AddComponent<GlobalUpdate>();
    bool once = true;
    runtime.CreateObject("A").AddComponent<Worker>(calls, [&](Worker& self) {
        if (once) {
            once = false;
            self.SetEnabled(false);
        }
    });
    runtime.CreateObject("B").AddComponent<Worker>(calls);
    runtime.CreateObject("C").AddComponent<Worker>(calls);
    calls.clear();
    runtime.StepFrame(0.0);
    // A removes itself at index 0, B slides into its place and the pass continues at index 1 with
    // C, so B misses this Run. The late pass starts afterwards on a list already reduced to B and
    // C, so it skips no one.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Run", "A.OnDisabled", "C.Run", "B.LateRun", "C.LateRun"}));
    calls.clear();
    runtime.StepFrame(0.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"B.Run", "C.Run", "B.LateRun", "C.LateRun"}));
}

TEST(MonoCaches, OutsideTheGameLoopEnablingIsRefusedWithItsText) {
    std::vector<std::string> calls;
    // The false argument creates a runtime that is not playing, the state the refusal text speaks
    // of.
    Runtime editing(false);
    editing.CreateObject("Dispatcher").AddComponent<GlobalUpdate>();
    Engine::Log::Capture capture;
    editing.CreateObject("W").AddComponent<Worker>(calls);
    EXPECT_TRUE(capture.Contains("You tries to get GlobalUpdate instance when application is not playing!"));
    // The message also has to name the object concerned, so that the refused component can be
    // found.
    EXPECT_TRUE(capture.Contains("'W'"));
}

TEST(MonoCaches, WithoutADispatcherRegistrationFailsLoudlyAndLater) {
    std::vector<std::string> calls;
    Runtime runtime;
    Engine::Log::Capture capture;
    // The worker is enabled as it is added, finds no dispatcher and logs one error. It stays alive
    // and can be enabled again later.
    Worker& worker = runtime.CreateObject("W").AddComponent<Worker>(calls);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 1u);
    // Once a dispatcher exists, the next enable sets up and registers.
    GlobalUpdate& dispatcher = runtime.CreateObject("Dispatcher").AddComponent<GlobalUpdate>();
    // Switching off first makes the following call a real change from disabled to enabled.
    worker.SetEnabled(false);
    worker.SetEnabled(true);
    EXPECT_EQ(dispatcher.RunSystemCount(), 1u);
}

TEST(MonoCaches, OutlivingTheDispatcherStopsTakingPart) {
    std::vector<std::string> calls;
    Runtime runtime;
    Engine::GameObject& dispatcherObject = runtime.CreateObject("Dispatcher");
    dispatcherObject.AddComponent<GlobalUpdate>();
    Worker& worker = runtime.CreateObject("W").AddComponent<Worker>(calls);
    runtime.Destroy(dispatcherObject);
    // Stepping a frame lets the destruction finish before the worker is toggled.
    runtime.StepFrame(0.0);
    Engine::Log::Capture capture;
    worker.SetEnabled(false);
    worker.SetEnabled(true);
    // Switching off and on again gives one warning for the pair, not one for each call.
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 1u);
    EXPECT_EQ(GlobalUpdate::Instance(), nullptr);
}

} // namespace
