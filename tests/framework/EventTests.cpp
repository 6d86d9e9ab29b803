#include "framework/Events/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vorn::Event;

namespace {

struct Listener {
    std::vector<std::string>* Log = nullptr;
    std::string Name;
    void OnValue(int value) { Log->push_back(Name + ":" + std::to_string(value)); }
};

} // namespace

TEST(Event, CallsInSubscriptionOrderAndRemovesByIdentity) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> event;
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&b, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Invoke(1);
    event.Unsubscribe(&a, &Listener::OnValue); // the first of a's two subscriptions
    event.Unsubscribe(&b, &Listener::OnValue);
    event.Unsubscribe(&b, &Listener::OnValue); // not there any more: nothing happens
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "a:1", "a:2"}));
}

TEST(Event, FiresOverTheSnapshotTakenWhenItFires) {
    std::vector<std::string> log;
    Event<int> event;
    Vorn::Connection second;
    Vorn::Connection added;
    event.Subscribe([&](int v) {
        log.push_back("first:" + std::to_string(v));
        second.Disconnect(); // removed during the firing: still runs in it
        if (!added.IsConnected()) {
            added = event.Subscribe([&](int w) { log.push_back("added:" + std::to_string(w)); });
        }
    });
    second = event.Subscribe([&](int v) { log.push_back("second:" + std::to_string(v)); });
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "second:1", "first:2", "added:2"}));
}

TEST(Event, ScopedConnectionAndDestroyedOwner) {
    int calls = 0;
    auto event = std::make_unique<Event<>>();
    {
        Vorn::ScopedConnection scoped = event->Subscribe([&] { ++calls; });
        event->Invoke();
    }
    event->Invoke();
    EXPECT_EQ(calls, 1);

    // A handler that destroys the event's owner ends the firing safely.
    event->Subscribe([&] { event.reset(); });
    event->Subscribe([&] { ++calls; });
    Vorn::Connection late = event->Subscribe([] {});
    event->Invoke();
    EXPECT_EQ(calls, 1);
    late.Disconnect(); // the event is gone: a no-op
    EXPECT_FALSE(late.IsConnected());
}

TEST(Event, StaysUsableAfterAHandlerThrows) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    auto event = std::make_unique<Event<int>>();
    Vorn::Connection thrower = event->Subscribe([](int) { throw std::runtime_error("boom"); });
    EXPECT_THROW(event->Invoke(1), std::runtime_error);
    thrower.Disconnect();

    // A nested firing and a destruction by a handler after the throw behave as on a fresh event.
    event->Subscribe(&a, &Listener::OnValue);
    event->Subscribe([&](int v) {
        if (v == 2) {
            event->Invoke(3);
            event.reset();
        }
    });
    event->Invoke(2);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "a:3"}));
}
