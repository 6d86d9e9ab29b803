/*
 * Keeps one process-wide snapshot of pointer, wheel, touch, key and text state, which the Input
 * getters read. BeginFrame clears what belongs to a single frame, then Apply folds in each
 * platform event, and only then should the game query. Calling BeginFrame after the events would
 * wipe their presses, releases and wheel steps before anyone saw them. Held state and positions
 * carry over from frame to frame until an event or Reset changes them.
 */
#include "engine/input/Input.h"

#include "engine/log/Log.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/ui/ImGuiLayer.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr int ButtonCount = 3;

struct State {
    std::array<bool, ButtonCount> Held{};
    std::array<bool, ButtonCount> Down{};
    std::array<bool, ButtonCount> Up{};
    std::array<bool, KeyCount> KeyHeld{};
    std::array<bool, KeyCount> KeyDown{};
    std::array<bool, KeyCount> KeyUp{};
    float MouseX = 0;
    float MouseY = 0;
    float WheelX = 0;
    float WheelY = 0;
    std::string Text;
    std::vector<Touch> Touches;
};

State& S() {
    static State state;
    return state;
}

bool ValidButton(int button) {
    return button >= 0 && button < ButtonCount;
}
// Clamping keeps a value outside the enum from indexing past the key arrays: Key::Count itself,
// for example, lands on the last slot, F12.
int KeyIndex(Key key) {
    return std::clamp(static_cast<int>(key), 0, KeyCount - 1);
}

// Ended touches are skipped, so a finger id that comes down again in the frame of its release gets
// a new entry. The pointer goes into the vector, so use it before anything is added or erased.
Touch* FindTouch(std::int64_t finger) {
    for (Touch& touch : S().Touches) {
        if (touch.FingerId == finger && touch.Phase != TouchPhase::Ended) {
            return &touch;
        }
    }
    return nullptr;
}

} // namespace

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().Held[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().Down[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && S().Up[button];
}
float Input::MouseX() {
    return S().MouseX;
}
float Input::MouseY() {
    return S().MouseY;
}
float Input::MouseScrollDelta() {
    return S().WheelY;
}
float Input::MouseScrollDeltaX() {
    return S().WheelX;
}

int Input::TouchCount() {
    return static_cast<int>(S().Touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount()) {
        Log::Warning("Input::GetTouch: no touch {} (there are {})", index, TouchCount());
        return Touch{};
    }
    return S().Touches[static_cast<std::size_t>(index)];
}

bool Input::GetKey(Key key) {
    return S().KeyHeld[KeyIndex(key)];
}
bool Input::GetKeyDown(Key key) {
    return S().KeyDown[KeyIndex(key)];
}
bool Input::GetKeyUp(Key key) {
    return S().KeyUp[KeyIndex(key)];
}
// The reference is to the shared buffer, which the next BeginFrame empties; copy the text to keep
// it longer.
const std::string& Input::InputString() {
    return S().Text;
}
bool Input::IsPointerOverUI() {
    return ImGuiLayer::IsPointerOverUI();
}

void Input::BeginFrame() {
    State& s = S();
    s.Down.fill(false);
    s.Up.fill(false);
    s.KeyDown.fill(false);
    s.KeyUp.fill(false);
    s.WheelX = 0;
    s.WheelY = 0;
    s.Text.clear();
    // Ended touches stay readable for the frame of their release and go here. This must come
    // before the loop below, which would turn them back to Stationary and leave them in the list.
    std::erase_if(s.Touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& touch : s.Touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaX = 0;
        touch.DeltaY = 0;
    }
}

void Input::Apply(const PlatformEvent& event) {
    State& s = S();
    using T = PlatformEventType;
    switch (event.Type) {
    case T::MouseMove:
        s.MouseX = event.X;
        s.MouseY = event.Y;
        break;
    case T::MouseDown:
    case T::MouseUp:
        s.MouseX = event.X;
        s.MouseY = event.Y;
        if (ValidButton(event.Button)) {
            // Down and Up collect over the frame while Held follows the latest event, so a press
            // and release within one frame leaves Down and Up both true and Held false.
            const bool down = event.Type == T::MouseDown;
            (down ? s.Down : s.Up)[event.Button] = true;
            s.Held[event.Button] = down;
        }
        break;
    case T::MouseWheel:
        s.WheelX += event.X;
        s.WheelY += event.Y;
        break;
    case T::TouchDown:
        if (Touch* touch = FindTouch(event.FingerId)) {
            touch->X = event.X; // a second down for a finger we hold: treat as a move
            touch->Y = event.Y;
        } else {
            s.Touches.push_back(Touch{event.FingerId, event.X, event.Y, 0, 0, TouchPhase::Began});
        }
        break;
    case T::TouchMove:
        if (Touch* touch = FindTouch(event.FingerId)) {
            // The delta is taken before X is overwritten and adds up over the frame: moves from 10
            // to 14 to 19 give 4 + 5 = 9.
            touch->DeltaX += event.X - touch->X;
            touch->DeltaY += event.Y - touch->Y;
            touch->X = event.X;
            touch->Y = event.Y;
            // A new touch that moves in its first frame stays Began, so the game does not miss its
            // start.
            if (touch->Phase != TouchPhase::Began) {
                touch->Phase = TouchPhase::Moved;
            }
        }
        break;
    case T::TouchUp:
        if (Touch* touch = FindTouch(event.FingerId)) {
            touch->DeltaX += event.X - touch->X;
            touch->DeltaY += event.Y - touch->Y;
            touch->X = event.X;
            touch->Y = event.Y;
            touch->Phase = TouchPhase::Ended;
        }
        break;
    case T::KeyDown:
    case T::KeyUp: {
        const int k = KeyIndex(event.KeyCode);
        const bool down = event.Type == T::KeyDown;
        (down ? s.KeyDown : s.KeyUp)[k] = true;
        s.KeyHeld[k] = down;
        break;
    }
    case T::Text:
        s.Text += event.Text;
        break;
    case T::FocusLost:
        // Nothing stays held across a focus change: the release happens elsewhere.
        s.Held.fill(false);
        // Up and KeyUp are not set here, so code that waits for a release must also check the held
        // state.
        s.KeyHeld.fill(false);
        break;
    default:
        break;
    }
}

void Input::Reset() {
    S() = State{};
}

} // namespace Engine
