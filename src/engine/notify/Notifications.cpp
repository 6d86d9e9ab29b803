/*
 * Keeps the scheduled notifications and decides in Update what happens to the due ones: in the
 * background they go to the service, in the foreground their ids go to the received handler.
 * Either way an entry is marked Shown and stays in the list until Cancel, CancelAll or CloseShown
 * removes it. Clicks come back through the service's Pump and set a flag that TakeRaiseRequest
 * reads. The static methods share one state object and take no lock.
 */
#include "engine/notify/Notifications.h"

#include "engine/log/Log.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

// Show reports success, so Update still adds the id to ShownLog although nothing appears.
class RecordingNotificationService final : public INotificationService {
public:
    std::string Name() const override { return "recording"; }
    bool Show(const ScheduledNotification&) override { return true; }
    void Close(int) override {}
};

struct CenterState {
    // Never null: SetService puts a recording service here when given null, so the other methods
    // use it unchecked.
    std::unique_ptr<INotificationService> Service = std::make_unique<RecordingNotificationService>();
    std::vector<NotificationChannel> Channels;
    std::vector<ScheduledNotification> Scheduled;
    std::vector<int> ShownLog;
    std::function<void(int)> Received;
    int NextId = 1;
    bool RaiseRequested = false;
    bool FailureLogged = false;
};

CenterState& State() {
    static CenterState state;
    return state;
}

constexpr std::size_t MaxScheduled = 64; // far more than the game's list
constexpr std::size_t MaxShownLog = 256;

} // namespace

void Notifications::SetService(std::unique_ptr<INotificationService> service) {
    // The old service must close its own notifications before it is replaced. This also drops
    // their entries; those still waiting carry over to the new service.
    CloseShown();
    State().Service = service ? std::move(service) : std::make_unique<RecordingNotificationService>();
    State().FailureLogged = false;
}

const INotificationService& Notifications::Service() {
    return *State().Service;
}

void Notifications::RegisterChannel(NotificationChannel channel) {
    auto& channels = State().Channels;
    const auto it =
        std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.Id == channel.Id; });
    if (it != channels.end()) {
        *it = std::move(channel);
    } else {
        channels.push_back(std::move(channel));
    }
}

int Notifications::Send(const std::string& channel, std::string title, std::string text, DateTime fireTime) {
    CenterState& state = State();
    const bool known = std::any_of(state.Channels.begin(), state.Channels.end(),
                                   [&](const auto& c) { return c.Id == channel; });
    // Entries already shown but not yet removed count towards the limit too.
    if (!known || state.Scheduled.size() >= MaxScheduled) {
        Log::Warning("[Notifications] '{}' is not scheduled: {}", title,
                     known ? "too many are waiting" : "its channel " + channel + " is not registered");
        return -1;
    }
    // Ids start at 1 and are not reused after a cancel; a refused Send uses none up.
    const int id = state.NextId++;
    state.Scheduled.push_back({id, channel, std::move(title), std::move(text), fireTime, false});
    return id;
}

void Notifications::Cancel(int id) {
    auto& scheduled = State().Scheduled;
    const auto it =
        std::find_if(scheduled.begin(), scheduled.end(), [id](const auto& n) { return n.Id == id; });
    if (it == scheduled.end()) {
        return;
    }
    // Shown is also set for entries handed to the received handler, so a service can be asked to
    // close an id it was never given.
    if (it->Shown) {
        State().Service->Close(id);
    }
    scheduled.erase(it);
}

void Notifications::CancelAll() {
    CloseShown();
    State().Scheduled.clear();
}

const std::vector<ScheduledNotification>& Notifications::Scheduled() {
    return State().Scheduled;
}

void Notifications::Update(bool inBackground) {
    CenterState& state = State();
    // Comes before the check for an empty list, so clicks and desktop events are handled even with
    // nothing scheduled.
    state.Service->Pump([&state](int) { state.RaiseRequested = true; });
    if (state.Scheduled.empty()) {
        return;
    }
    const DateTime now = Clock::Now();
    std::vector<int> received;
    for (ScheduledNotification& n : state.Scheduled) {
        if (n.Shown || n.FireTime > now) {
            continue;
        }
        if (!inBackground) {
            // Only collected here: the handler may call Cancel or Send, which would change the
            // list during this loop.
            received.push_back(n.Id);
            continue;
        }
        // Set before the attempt, so a notification that fails is not tried again every frame.
        n.Shown = true;
        if (state.Service->Show(n)) {
            if (state.ShownLog.size() >= MaxShownLog) {
                // Drops the oldest half: at 256 ids the first 128 go, and the new one makes 129.
                state.ShownLog.erase(state.ShownLog.begin(), state.ShownLog.begin() + MaxShownLog / 2);
            }
            state.ShownLog.push_back(n.Id);
        } else if (!state.FailureLogged) {
            state.FailureLogged = true;
            Log::Warning(
                "[Notifications] The desktop ({}) shows no notifications; the game goes on without them",
                state.Service->Name());
        }
    }
    for (int id : received) {
        if (state.Received) {
            state.Received(id);
        }
        // Whether the game cancelled it or not, it is not shown later.
        for (ScheduledNotification& n : state.Scheduled) {
            // Looked up again by id, since the handler may have erased the entry or moved the
            // list.
            if (n.Id == id) {
                n.Shown = true;
            }
        }
    }
}

void Notifications::CloseShown() {
    CenterState& state = State();
    for (ScheduledNotification& n : state.Scheduled) {
        if (n.Shown) {
            state.Service->Close(n.Id);
        }
    }
    std::erase_if(state.Scheduled, [](const auto& n) { return n.Shown; });
}

const std::vector<int>& Notifications::ShownLog() {
    return State().ShownLog;
}

void Notifications::ClearShownLog() {
    State().ShownLog.clear();
}

bool Notifications::TakeRaiseRequest() {
    // Reading clears the flag, so several clicks between two calls give one request.
    return std::exchange(State().RaiseRequested, false);
}

void Notifications::SetReceivedHandler(std::function<void(int)> handler) {
    State().Received = std::move(handler);
}

} // namespace Engine
