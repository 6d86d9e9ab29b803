#pragma once
// A button that opens a web link through the engine's link opener (http or https with a host only,
// never through a shell) and fires Opened. Under a script no link is opened: it is recorded for the
// UI dump instead.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <string>

namespace Game::UI::Widgets {

class Button;

class UrlOpener final : public Engine::Behaviour {
public:
    void Setup(Button* button, std::string url);
    Vorn::Sink<>& Opened() { return _opened; }
    void Open();
    // While on, links are recorded instead of opened (scripted runs).
    static void SetRecordOnly(bool on);

private:
    std::string _url;
    Vorn::Event<> _opened;
    Vorn::ScopedConnection _click;
};

} // namespace Game::UI::Widgets
