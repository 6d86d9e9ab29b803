/*
 * Runs a dialog as a coroutine that steps through the text keys, growing each text unit by unit
 * and then waiting for a tap. Taps arrive as the _nextStep flag, which the coroutine polls each
 * frame and clears as it uses it. Starting a text or a hint first stops whatever was running, so
 * one routine at a time writes to the display.
 */
#include "tutorial/Dialogs/TextDialog.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "tutorial/Dialogs/TextReveal.h"
#include "ui/Localization/Localization.h"
#include "ui/Tutorial/DialogPanel.h"

namespace Game::Tutorial {

namespace {
constexpr double UnitTime = 0.001; // seconds per revealed unit, at least one frame each
}

std::string TextDialog::Localized(const std::string& key) {
    const UI::Localization* localization = UI::Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : key;
}

void TextDialog::Display(const std::string& text) {
    if (_textDisplay != nullptr) {
        _textDisplay->SetText(text);
    }
}

// Ended is not fired here, so a listener hears nothing from a dialog that is cut short.
void TextDialog::Stop() {
    if (_routine) {
        StopRoutine(_routine);
        _routine = {};
    }
    _telling = false;
    _atLastTap = false;
}

void TextDialog::ShowText(std::vector<std::string> dialogs) {
    Stop();
    _nextStep = false;
    _routine = StartRoutine(Telling(std::move(dialogs), true));
}

void TextDialog::ShowHint(const std::string& key) {
    Stop();
    _nextStep = false;
    _routine = StartRoutine(Telling({key}, false));
}

// The keys are taken by value so that they live in the coroutine's frame after the caller has
// returned.
Engine::Routine TextDialog::Telling(std::vector<std::string> keys, bool waitForTaps) {
    _telling = waitForTaps;
    for (const std::string& key : keys) {
        _currentKey = key;
        const TextReveal reveal(Localized(key));
        if (_textDisplay != nullptr) {
            _textDisplay->SetContinueShown(false);
        }
        for (std::size_t n = 1; n <= reveal.Count(); ++n) {
            if (_nextStep) {
                _nextStep = false;
                break;
            }
            Display(reveal.Shown(n));
            double waited = 0;
            while (waited < UnitTime && !_nextStep) {
                co_await Engine::NextFrame{};
                waited += Engine::Time::DeltaTime();
            }
        }
        Display(reveal.Text());
        if (!waitForTaps) {
            _routine = {};
            co_return;
        }
        if (_textDisplay != nullptr) {
            _textDisplay->SetContinueShown(true);
        }
        // Compares addresses, not words, so a key listed twice counts as last only at its final
        // place.
        _atLastTap = &key == &keys.back();
        while (!_nextStep) {
            co_await Engine::NextFrame{};
        }
        _nextStep = false;
        _atLastTap = false;
    }
    if (_textDisplay != nullptr) {
        _textDisplay->SetContinueShown(false);
    }
    // The state is cleared before Ended fires, so a listener that starts a new dialog finds no old
    // routine to stop.
    _telling = false;
    _routine = {};
    _ended.Invoke();
}

} // namespace Game::Tutorial
