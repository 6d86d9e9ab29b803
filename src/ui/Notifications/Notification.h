#pragma once
// Notification: the game's local notifications, scheduled from the designers' list in the current
// language each time the game goes to the background.
//
// Supports: rescheduling at creation, on every language change and on every pause (cancelling all
// first, then the channel "generalNotifications", then each entry at now + its days, hours and
// minutes; an entry that fails gets -1 and the rest go on); cancelling one that comes due while the
// game runs; closing the shown ones when the game comes back or quits. The list is read from
// "Game/Notifications/Notifications" (KeyLocTitle, KeyLocText, TimeNotification).
// Does not support: delivery after the game has closed (the running game shows them).

#include "framework/Events/Event.h"
#include "framework/Update/SingletonBehaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::UI {
class Localization;
}

namespace Game::Notifications {

struct DateTimeNotificationData {
    std::int32_t Days = 0;
    std::int32_t Hours = 0;
    std::int32_t Minutes = 0;
};

struct NotificationData {
    std::string KeyLocTitle;
    std::string KeyLocText;
    DateTimeNotificationData TimeNotification;
};

class Notification final : public Vorn::Update::SingletonBehaviour<Notification> {
public:
    static constexpr const char* ChannelId = "generalNotifications";

    void SetNotifications(std::vector<NotificationData> list) { _notificationCollection = std::move(list); }
    // The designers' list from the content; empty (logged) when it is missing or broken.
    static std::vector<NotificationData> LoadList();

    void Reschedule();
    // Ids of the last rescheduling, in list order (-1 for an entry that failed).
    const std::vector<int>& LastIds() const { return _lastIds; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::vector<NotificationData> _notificationCollection;
    Game::UI::Localization* _localization = nullptr;
    Vorn::ScopedConnection _languageChanged;
    std::vector<int> _lastIds;
};

} // namespace Game::Notifications
