#pragma once
// The desktop's notification service through libnotify (the freedesktop notification daemon).
//
// Supports: showing a notification with the game's name and icon, closing it, a click on it (its
// default action) reported through Pump, which also runs the desktop's pending events.
// Does not support: scheduling by the desktop (the running game shows them when due), sounds,
// buttons. Built only where libnotify is installed; elsewhere there is no desktop service.

#include "engine/notify/Notifications.h"

#include <memory>
#include <string>

namespace Engine {

// Null (logged once) when there is no notification service on this desktop.
std::unique_ptr<INotificationService> CreateDesktopNotificationService(const std::string& appName,
                                                                       const std::string& iconPath);

} // namespace Engine
