#pragma once
// TextDialog: tells a list of texts letter by letter, one unit per frame (a letter or a rich-text tag,
// see TextReveal). A tap while a text is being told shows all of it; the next tap goes on to the next
// text; after the last one it fires Ended. So a dialog of two texts takes four taps.
//
// Supports: ShowText (the keys, looked up in the current language), NextStep (the player asked to go
// on), ShowHint (a text told the same way that waits for no tap: the words beside the hand), whether
// it waits for the player (for the UI dump).
// Does not support: going back to an earlier text.

#include "engine/core/Behaviour.h"
#include "framework/Events/Event.h"

#include <string>
#include <vector>

namespace Game::UI::Tutorial {
class DialogPanel;
}

namespace Game::Tutorial {

class TextDialog final : public Engine::Behaviour {
public:
    void SetTextDisplay(UI::Tutorial::DialogPanel* display) { _textDisplay = display; }

    void ShowText(std::vector<std::string> dialogs);
    void ShowHint(const std::string& key);
    void NextStep() { _nextStep = true; }
    void Stop();
    Vorn::Sink<>& Ended() { return _ended; }

    // A text is being told or waits for the tap that goes on (not for hints).
    bool IsWaitingForPlayer() const { return _telling; }
    // The last text is shown whole and waits: the next step ends the dialog.
    bool EndsOnNextStep() const { return _atLastTap; }
    // The key of the text shown now.
    const std::string& CurrentKey() const { return _currentKey; }

    // The text of a key in the current language (the key itself without a language table).
    static std::string Localized(const std::string& key);

private:
    Engine::Routine Telling(std::vector<std::string> keys, bool waitForTaps);
    void Display(const std::string& text);

    UI::Tutorial::DialogPanel* _textDisplay = nullptr;
    Vorn::Event<> _ended;
    bool _nextStep = false;
    bool _telling = false;
    bool _atLastTap = false;
    std::string _currentKey;
    Engine::RoutineId _routine;
};

} // namespace Game::Tutorial
