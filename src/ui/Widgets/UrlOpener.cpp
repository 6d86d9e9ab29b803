/*
 * Passes a click to Open, which checks the link, then opens or records it and fires Opened; a
 * refused link fires nothing.
 */
#include "ui/Widgets/UrlOpener.h"

#include "engine/appinfo/AppInfo.h"
#include "engine/log/Log.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Widgets/Button.h"

namespace Game::UI::Widgets {

namespace {
bool g_recordOnly = false;
}

void UrlOpener::SetRecordOnly(bool on) {
    g_recordOnly = on;
}

void UrlOpener::Setup(Button* button, std::string url) {
    _url = std::move(url);
    // Done before the null check, so Setup with a null button also detaches the old one.
    _click.Disconnect();
    if (button != nullptr) {
        _click = button->Clicked().Subscribe([this] { Open(); });
    }
}

void UrlOpener::Open() {
    if (!Engine::AppInfo::IsWebLink(_url)) {
        Engine::Log::Warning("[UI] Not opening '{}': only http and https links with a host are opened", _url);
        return;
    }
    if (g_recordOnly) {
        UiRecorder::RecordLink(_url);
    } else {
        Engine::AppInfo::OpenUrl(_url);
    }
    _opened.Invoke();
}

} // namespace Game::UI::Widgets
