/*
 * Loads the list of local notifications from content and schedules them with translated texts.
 * LoadList only returns the entries; they must be handed over through SetNotifications, which
 * stores them without scheduling. Reschedule does the scheduling, run on awake, on a language
 * change and on pause, and it replaces the whole earlier schedule each time.
 */
#include "ui/Notifications/Notification.h"

#include "engine/log/Log.h"
#include "engine/notify/Notifications.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "ui/Localization/Localization.h"

#include <nlohmann/json.hpp>

namespace Game::Notifications {

std::vector<NotificationData> Notification::LoadList() {
    std::vector<NotificationData> list;
    const std::optional<std::string> text = Engine::Resources::Load("Game/Notifications/Notifications");
    // Parsing with exceptions off turns broken text into a discarded value, which fails the object
    // test below just as a missing resource does.
    const nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!root.is_object() || !root.contains("Notifications") || !root["Notifications"].is_array()) {
        Engine::Log::Warning(
            "[Notifications] Game/Notifications/Notifications is missing or broken; none are sent");
        return list;
    }
    for (const nlohmann::json& entry : root["Notifications"]) {
        const nlohmann::json time =
            entry.is_object() ? entry.value("TimeNotification", nlohmann::json()) : nlohmann::json();
        // A missing field counts as 0, so {"Hours": 5} alone is a valid time. A field that isn't a
        // whole number, or a missing time object, gives -1 and the entry is refused below.
        const auto whole = [&](const char* field) {
            const nlohmann::json value =
                time.is_object() ? time.value(field, nlohmann::json(0)) : nlohmann::json();
            return value.is_number_integer() ? value.get<std::int64_t>() : -1;
        };
        const std::int64_t days = whole("Days"), hours = whole("Hours"), minutes = whole("Minutes");
        if (!entry.is_object() || !entry.value("KeyLocTitle", nlohmann::json()).is_string() ||
            !entry.value("KeyLocText", nlohmann::json()).is_string() || days < 0 || hours < 0 ||
            minutes < 0 || days > 3650 || hours > 87600 || minutes > 5256000) {
            Engine::Log::Warning("[Notifications] An entry without its keys or with a bad time is skipped");
            continue;
        }
        list.push_back({entry["KeyLocTitle"].get<std::string>(),
                        entry["KeyLocText"].get<std::string>(),
                        {static_cast<std::int32_t>(days), static_cast<std::int32_t>(hours),
                         static_cast<std::int32_t>(minutes)}});
    }
    return list;
}

void Notification::OnAwake() {
    _localization = Game::UI::Localization::Instance();
    if (_localization != nullptr) {
        _languageChanged =
            _localization->LanguageChanged().Subscribe([this](Game::UI::Localization&) { Reschedule(); });
    }
    // Schedules whatever list is set by now; one set later waits for the next Reschedule.
    Reschedule();
}

void Notification::OnEnable() {
    // The handler captures nothing, so it holds no pointer to this component.
    Engine::Notifications::SetReceivedHandler([](int id) { Engine::Notifications::Cancel(id); });
}

void Notification::OnDisable() {
    Engine::Notifications::SetReceivedHandler(nullptr);
}

void Notification::OnDestroy() {
    // The callback uses this object, so it is cut off here before the object goes away.
    _languageChanged.Disconnect();
}

void Notification::OnApplicationPause(bool paused) {
    if (paused) {
        // An entry of 2 hours scheduled at 10:00 moves to 12:30 when the game is paused at 10:30.
        Reschedule(); // counted from the moment the player left
    } else {
        Engine::Notifications::CloseShown();
    }
}

void Notification::OnApplicationQuit() {
    Engine::Notifications::CloseShown();
}

void Notification::Reschedule() {
    // Cancelling first keeps repeated calls from piling up copies of the same notification.
    Engine::Notifications::CancelAll();
    Engine::Notifications::RegisterChannel({ChannelId, "General Channel", 4, "Generic notifications"});
    // Read once, so all entries count from the same moment.
    const Engine::DateTime now = Engine::Clock::Now();
    _lastIds.clear();
    for (const NotificationData& data : _notificationCollection) {
        int id = -1;
        // The guard is inside the loop so that one failing entry doesn't stop the rest; its id
        // stays -1 and is still pushed, keeping _lastIds in step with the list.
        try {
            const std::string title =
                _localization != nullptr ? _localization->GetValue(data.KeyLocTitle) : data.KeyLocTitle;
            const std::string text =
                _localization != nullptr ? _localization->GetValue(data.KeyLocText) : data.KeyLocText;
            // For example, 1 day, 2 hours and 30 minutes give 86400 + 7200 + 1800 = 95400 seconds.
            const double seconds = data.TimeNotification.Days * 86400.0 +
                                   data.TimeNotification.Hours * 3600.0 +
                                   data.TimeNotification.Minutes * 60.0;
            id = Engine::Notifications::Send(ChannelId, title, text, now.AddSeconds(seconds));
        } catch (const std::exception& e) {
            Engine::Log::Warning("[Notifications] {} is not scheduled: {}", data.KeyLocTitle, e.what());
        }
        _lastIds.push_back(id);
    }
}

} // namespace Game::Notifications
