#pragma once
// Notifications: local notifications scheduled by the game and shown on the desktop when due.
//
// Supports:
//  - channels (id, name, importance, description); sending a notification (title, text, local fire
//    time) on a registered channel gives its id, or -1 (an unknown channel, a notification that
//    could not be kept); cancelling one or all; the scheduled list;
//  - Update, called by the app loop every frame, also while the game is in the background: a due
//    notification is shown through the desktop service while the game is in the background, and while
//    it runs in the foreground it is handed to the received handler (the game then cancels it);
//  - closing the shown ones (the game does on its return to the foreground and at quit); a click on a
//    shown one asks the app to raise its window (TakeRaiseRequest);
//  - the desktop service (libnotify, installed by the window backend); without one, or when it
//    fails, nothing is shown: logged once, the game goes on. Headless runs record what they show.
// Does not support: delivery after the game is closed (nothing runs then: notifications are only
// shown by the running game), repeating notifications, actions beyond raising the window.

#include "engine/time/Clock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct NotificationChannel {
    std::string Id;
    std::string Name;
    int Importance = 3; // 4: high
    std::string Description;
};

struct ScheduledNotification {
    int Id = 0;
    std::string Channel;
    std::string Title;
    std::string Text;
    DateTime FireTime; // local
    bool Shown = false;
};

// What shows a notification on the desktop.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    virtual std::string Name() const = 0;
    // False when it could not be shown.
    virtual bool Show(const ScheduledNotification& notification) = 0;
    virtual void Close(int id) = 0;
    // Handles the desktop's replies (clicks); calls clicked(id) for each.
    virtual void Pump(const std::function<void(int)>& clicked) { (void)clicked; }
};

class Notifications {
public:
    // nullptr goes back to the recording service (shows nothing, notes what it would show).
    static void SetService(std::unique_ptr<INotificationService> service);
    static const INotificationService& Service();

    static void RegisterChannel(NotificationChannel channel);
    static int Send(const std::string& channel, std::string title, std::string text, DateTime fireTime);
    static void Cancel(int id);
    static void CancelAll();
    static const std::vector<ScheduledNotification>& Scheduled();

    static void Update(bool inBackground);
    static void CloseShown();
    // Ids of the notifications shown since the last ClearShownLog (what a headless run would have shown).
    static const std::vector<int>& ShownLog();
    static void ClearShownLog();
    static bool TakeRaiseRequest();

    // Called with the id of a notification that comes due while the game runs in the foreground;
    // nullptr removes it.
    static void SetReceivedHandler(std::function<void(int)> handler);
};

} // namespace Engine
