/*
 * Shows notifications through libnotify and reports clicks on them by id. A click reaches OnAction
 * only while the GLib main context is iterated, which Pump does; OnAction just queues the id, and
 * Pump passes the queue on afterwards. The service holds one reference to each notification on
 * show, keyed by id, until Close or the destructor drops it.
 */
#include "engine/notify/DesktopNotifications.h"

#include "engine/log/Log.h"

#ifdef IW_HAVE_LIBNOTIFY
#include <libnotify/notify.h>

#include <map>
#include <vector>
#endif

namespace Engine {

#ifdef IW_HAVE_LIBNOTIFY
namespace {

class LibnotifyService final : public INotificationService {
public:
    explicit LibnotifyService(std::string iconPath) : _iconPath(std::move(iconPath)) {}
    // The order matters: the notifications are closed and released, the pending events run once
    // more while this object can still receive OnAction, and libnotify is shut down last. Clicks
    // found by that final Pump are dropped, as it has no handler.
    ~LibnotifyService() override {
        for (auto& [id, notification] : _shown) {
            notify_notification_close(notification, nullptr);
            g_object_unref(notification);
        }
        _shown.clear();
        Pump(nullptr);
        notify_uninit();
    }

    std::string Name() const override { return "libnotify"; }

    bool Show(const ScheduledNotification& n) override {
        NotifyNotification* notification = notify_notification_new(
            n.Title.c_str(), n.Text.c_str(), _iconPath.empty() ? nullptr : _iconPath.c_str());
        if (notification == nullptr) {
            return false;
        }
        notify_notification_set_urgency(notification, NOTIFY_URGENCY_NORMAL);
        // Ids and the clicked list live in this service; the callback only notes the id.
        notify_notification_add_action(notification, "default", "Open", &LibnotifyService::OnAction, this,
                                       nullptr);
        // The id is stored in the pointer value itself, so nothing is allocated and no destroy
        // function is needed.
        g_object_set_data(G_OBJECT(notification), "iw-id", GINT_TO_POINTER(n.Id));
        GError* error = nullptr;
        if (!notify_notification_show(notification, &error)) {
            if (error != nullptr) {
                Log::Info("[Notifications] libnotify: {}", error->message);
                g_error_free(error);
            }
            g_object_unref(notification);
            return false;
        }
        // Runs only after the new one is on show, so a failed Show leaves the earlier notification
        // with this id in place.
        Close(n.Id); // a second one with the same id replaces the first
        _shown[n.Id] = notification;
        return true;
    }

    void Close(int id) override {
        if (const auto it = _shown.find(id); it != _shown.end()) {
            notify_notification_close(it->second, nullptr);
            g_object_unref(it->second);
            _shown.erase(it);
        }
    }

    // Does not wait: with FALSE an iteration that finds nothing ready returns at once and ends the
    // loop. Clicks are handed over in the order they arrived.
    void Pump(const std::function<void(int)>& clicked) override {
        // The daemon's replies arrive on the default main context; a few at a time is plenty.
        for (int i = 0; i < 16 && g_main_context_iteration(nullptr, FALSE); ++i) {
        }
        if (clicked) {
            for (int id : _clicked) {
                clicked(id);
            }
        }
        _clicked.clear();
    }

private:
    static void OnAction(NotifyNotification* notification, char*, gpointer self) {
        auto* service = static_cast<LibnotifyService*>(self);
        service->_clicked.push_back(GPOINTER_TO_INT(g_object_get_data(G_OBJECT(notification), "iw-id")));
    }

    std::string _iconPath;
    std::map<int, NotifyNotification*> _shown;
    std::vector<int> _clicked;
};

} // namespace
#endif

std::unique_ptr<INotificationService> CreateDesktopNotificationService(const std::string& appName,
                                                                       const std::string& iconPath) {
#ifdef IW_HAVE_LIBNOTIFY
    // The service is made only after this succeeds, because its destructor undoes it with
    // notify_uninit.
    if (!notify_init(appName.c_str())) {
        Log::Info("[Notifications] No notification service on this desktop; none will be shown");
        return nullptr;
    }
    return std::make_unique<LibnotifyService>(iconPath);
#else
    (void)appName;
    (void)iconPath;
    Log::Info("[Notifications] Built without libnotify; no notifications will be shown");
    return nullptr;
#endif
}

} // namespace Engine
