/*
 * Carries out script commands on the running game by injecting mouse and key events and stepping
 * it frame by frame on a fake clock. Execute picks the action, and whatever needs time goes
 * through Frame, the one place here that runs the app, counts frames and sets _stopped. Key and
 * wheel events wait in _pending for the next frame. RunFile plays a list and ends at the first
 * failure, while the RunSteps loops read commands line by line, answer with a line of JSON and
 * carry on after a failed one.
 */
#include "app/automation/ScriptRunner.h"

#include "app/SaveCommands.h"
#include "camera_input/TapOnField/Tappable.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "ui/Core/UiDump.h"
#include "ui/Core/UiRecorder.h"
#include "ui/Widgets/Button.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <poll.h>
#include <sstream>
#include <unistd.h>

namespace Game::App::Automation {

using Engine::PlatformEvent;
using Engine::PlatformEventType;

namespace {

int FramesFor(double seconds) {
    // The parser bounds durations; the clamp keeps any other caller from wrapping around.
    const double frames = std::clamp(seconds / ScriptRunner::FrameStep, 0.0, 2147483647.0);
    // Rounds to the nearest frame, so a time below half a FrameStep gives 0; callers that need at
    // least one frame raise the result themselves.
    return static_cast<int>(std::llround(frames));
}

CommandResult Fail(std::string error) {
    CommandResult r;
    r.Ok = false;
    r.Error = std::move(error);
    return r;
}

// The right and lower edges are outside: on a screen 1280 wide, x = 1279.5 is on it and x = 1280
// is not.
bool OnScreen(float x, float y) {
    return x >= 0 && y >= 0 && x < float(Engine::AppInfo::ScreenWidth()) &&
           y < float(Engine::AppInfo::ScreenHeight());
}

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
    error = WriteOutput(path, text + "\n");
    return error.empty();
}

} // namespace

ScriptRunner::ScriptRunner(Engine::Application& app, Engine::FakeClock& clock) : _app(app), _clock(clock) {}

// Runs one frame with the given events and returns false once the game has stopped. After that,
// calls do nothing: no event is injected and the clock stands still.
bool ScriptRunner::Frame(std::vector<PlatformEvent> events) {
    if (_stopped) {
        return false;
    }
    // Queued events go in before this frame's own, so a key sent before a click also reaches the
    // game before it.
    for (PlatformEvent& e : _pending) {
        _app.Inject(std::move(e));
    }
    _pending.clear();
    if (_beforeFrame) {
        // The hook gets the number of the frame about to run, counted from 1, before that frame's
        // own events are injected.
        _beforeFrame(_frames + 1, events);
    }
    for (PlatformEvent& e : events) {
        _app.Inject(std::move(e));
    }
    const bool goOn = _app.RunFrame();
    // The clock moves after the frame, so the frame just run saw the old time. The frame that
    // stops the game is still counted and timed.
    _clock.AdvanceSeconds(FrameStep);
    ++_frames;
    if (!goOn) {
        _stopped = true;
    }
    return goOn;
}

bool ScriptRunner::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!Frame()) {
            return false;
        }
    }
    return true;
}

// Press and release fall in different frames, so the game sees the button down for at least one.
// With heldFrames 3 the press comes in the first frame, two more pass, and the release comes in
// the fourth. The result is always good; Click finds out for itself whether the press had an
// effect.
CommandResult ScriptRunner::PressAt(float x, float y, int heldFrames) {
    Frame({PlatformEvent::Mouse(PlatformEventType::MouseMove, x, y),
           PlatformEvent::Mouse(PlatformEventType::MouseDown, x, y)});
    Frames(std::max(0, heldFrames - 1));
    Frame({PlatformEvent::Mouse(PlatformEventType::MouseUp, x, y)});
    return {};
}

// Aims at the centre of the widget's recorded rectangle and listens to all buttons while it
// presses, to learn which one reacted.
CommandResult ScriptRunner::Click(const std::string& id, int heldFrames, bool hold) {
    UI::WidgetRecord widget;
    if (!UI::UiRecorder::Find(id, widget)) {
        return Fail("no widget " + id + " on screen");
    }
    if (!widget.Visible) {
        return Fail(id + " is hidden");
    }
    if (!widget.Enabled) {
        return Fail(id + " is disabled");
    }
    const float x = widget.Rect.CenterX(), y = widget.Rect.CenterY();
    if (!OnScreen(x, y)) {
        return Fail(id + " is off screen");
    }
    // The game must take the click on that widget (its button, or a button inside it): a press that
    // lands on an overlay, on a window still moving, or on a widget that takes no clicks is a failure,
    // not a silent pass.
    // A hold is taken once the press goes down on the widget: what it does while held (an upgrade
    // repeated until the money runs out) may turn the button off before the release.
    bool taken = false;
    std::string takenBy;
    auto check = [&](UI::Widgets::Button& button) {
        // Climbs from the button that reacted to its ancestors, so a press on a button inside the
        // wanted widget counts. If none matches, the button's id, or its object's name when it has
        // no id, is kept for the error.
        for (const Engine::GameObject* at = &button.GetGameObject(); at != nullptr; at = at->Parent()) {
            if (at->GetComponent<UI::UiElement>() == widget.Element) {
                taken = true;
                return;
            }
        }
        takenBy = button.WidgetId().empty() ? button.GetGameObject().Name() : button.WidgetId();
    };
    Vorn::ScopedConnection pressed = UI::Widgets::Button::Pressed().Subscribe(check);
    Vorn::ScopedConnection down;
    if (hold) {
        down = UI::Widgets::Button::PointerDown().Subscribe(check);
    }
    CommandResult result = PressAt(x, y, heldFrames);
    // The handlers write to this function's locals, so both are taken off before the outcome is
    // read.
    pressed.Disconnect();
    down.Disconnect();
    // A click may end the game, and the button's signal may then not come; that is no failure.
    if (!taken && !_stopped) {
        return Fail(
            "the click on " + id + " was not taken" +
            (takenBy.empty() ? std::string(" (nothing usable under it)") : " (" + takenBy + " took it)"));
    }
    return result;
}

// Works out the screen point from the camera as it stands now, so an object that is outside the
// view has to be brought into it first.
CommandResult ScriptRunner::Tap(const std::string& id) {
    const TapOnField::Tappable* tappable = TapOnField::Tappable::Find(id);
    if (tappable == nullptr) {
        return Fail("no scene object " + id);
    }
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return Fail("no camera to aim through");
    }
    const Engine::ScreenPoint p = camera->WorldToScreen(tappable->AimPoint());
    if (!OnScreen(p.X, p.Y)) {
        return Fail(id + " is off screen");
    }
    // A tap the interface would take never reaches the field: a failure, as a click on a hidden widget.
    UI::PointerCover cover;
    // CoverAt is asked about the very point that will be pressed, and the error names what lies
    // there: an overlay, or a canvas with its widget if one is known.
    if (UI::UiRecorder::CoverAt(p.X, p.Y, cover)) {
        std::string what = cover.Canvas.empty() ? std::string("the interface") : cover.Canvas;
        if (cover.Overlay) {
            what = "the overlay of " + what;
        } else if (!cover.Widget.empty()) {
            what += " (" + cover.Widget + ")";
        }
        return Fail(id + " is covered by " + what);
    }
    return PressAt(p.X, p.Y, 1); // well within the tap rule's 300 ms
}

// Looks before the first frame and after each one, so a widget that is already usable costs no
// time. With frames = 3 it looks four times and runs three frames; a timeout of 0 still allows one
// frame.
CommandResult ScriptRunner::WaitUntil(const std::string& id, double timeout) {
    const int frames = std::max(1, FramesFor(timeout));
    for (int i = 0; i <= frames; ++i) {
        UI::WidgetRecord widget;
        // Usable as a click would need it: also on screen (a side button still sliding in is not).
        if (UI::UiRecorder::Find(id, widget) && widget.Visible && widget.Enabled &&
            OnScreen(widget.Rect.CenterX(), widget.Rect.CenterY())) {
            return {};
        }
        // Leaves after the last look without running a further frame, and at once when the game
        // stops, since nothing could change any more.
        if (i == frames || !Frame()) {
            break;
        }
    }
    // json's dump writes the number in short form, 2.5 and not 2.500000.
    return Fail(id + " was not visible, enabled and on screen within " + nlohmann::json(timeout).dump() +
                " s");
}

// Judges the interface as it is now, without running a frame; a change that takes time needs a
// wait or wait-until before it.
CommandResult ScriptRunner::Expect(const ScriptCommand& c) {
    const std::string& id = c.Args[0];
    const std::string& what = c.Args[1];
    const std::string& want = c.Args[2];
    UI::WidgetRecord widget;
    const bool found = UI::UiRecorder::Find(id, widget);
    if (what == "text") {
        if (!found) {
            return Fail("no widget " + id + " on screen");
        }
        if (widget.Text != want) {
            return Fail(id + " shows \"" + widget.Text + "\", not \"" + want + "\"");
        }
        return {};
    }
    // A widget that is not found counts as neither visible nor enabled, so expecting visible false
    // passes for it, while the text check above fails.
    const bool value = what == "visible" ? found && widget.Visible : found && widget.Enabled;
    if (value != (want == "true")) {
        return Fail(id + " is " + (value ? "" : "not ") + what);
    }
    return {};
}

// The target - sends the JSON back in the result, where Answer puts it under key. RunFile does not
// look at the payload, so in a script file only a path leaves something behind.
CommandResult ScriptRunner::Dump(const std::string& target, const std::string& key, const std::string& json) {
    if (target == "-") {
        CommandResult r;
        r.PayloadKey = key;
        r.Payload = json;
        return r;
    }
    std::string error;
    if (!WriteText(target, json, error)) {
        return Fail(error);
    }
    return {};
}

CommandResult ScriptRunner::Drag(float x1, float y1, float x2, float y2, double seconds) {
    // At least 2, so that one move lies between press and release. With 4 frames from x = 0 to 100
    // the moves go to 25, 50 and 75, and the last frame moves to 100 and releases there.
    const int frames = std::max(2, FramesFor(seconds));
    Frame({PlatformEvent::Mouse(PlatformEventType::MouseMove, x1, y1),
           PlatformEvent::Mouse(PlatformEventType::MouseDown, x1, y1)});
    for (int i = 1; i < frames; ++i) {
        const float t = float(i) / float(frames);
        Frame({PlatformEvent::Mouse(PlatformEventType::MouseMove, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)});
    }
    Frame({PlatformEvent::Mouse(PlatformEventType::MouseMove, x2, y2),
           PlatformEvent::Mouse(PlatformEventType::MouseUp, x2, y2)});
    return {};
}

// Takes the arguments as ParseScriptLine has checked them: it indexes them without testing their
// number, and a value that is no number would silently count as 0.
CommandResult ScriptRunner::Execute(const ScriptCommand& c) {
    auto number = [&](std::size_t i) { return ScriptNumber(c.Args[i]).value_or(0.0); };
    const std::string& n = c.Name;
    // These commands run no frame, so they can still look at the state in which the game stopped.
    if (_stopped && n != "quit" && n != "dump-ui" && n != "dump-state" && n != "screenshot" &&
        n != "expect") {
        return Fail("the game has stopped");
    }
    if (n == "wait") {
        Frames(FramesFor(number(0)));
        return {};
    }
    if (n == "wait-until") {
        return WaitUntil(c.Args[0], c.Args.size() > 1 ? number(1) : DefaultWaitTimeout);
    }
    if (n == "tap") {
        return Tap(c.Args[0]);
    }
    if (n == "click") {
        return Click(c.Args[0], 1, false);
    }
    if (n == "hold") {
        // Zero seconds become one frame, the same length as a click.
        return Click(c.Args[0], std::max(1, FramesFor(number(1))), true);
    }
    if (n == "key") {
        const Engine::Key key = KeyFromName(c.Args[0]).value_or(Engine::Key::None);
        // Both events go into the queue and no frame runs here, so the key takes effect with the
        // next command that runs one; down and up then arrive in the same frame.
        _pending.push_back(PlatformEvent::KeyEvent(PlatformEventType::KeyDown, key));
        _pending.push_back(PlatformEvent::KeyEvent(PlatformEventType::KeyUp, key));
        return {};
    }
    if (n == "drag") {
        return Drag(float(number(0)), float(number(1)), float(number(2)), float(number(3)), number(4));
    }
    if (n == "wheel") {
        const float x = c.Args.size() == 3 ? float(number(1)) : float(Engine::AppInfo::ScreenWidth()) / 2;
        const float y = c.Args.size() == 3 ? float(number(2)) : float(Engine::AppInfo::ScreenHeight()) / 2;
        // The wheel event carries no position, so the pointer is moved first; without X and Y it
        // goes to the middle of the screen.
        _pending.push_back(PlatformEvent::Mouse(PlatformEventType::MouseMove, x, y));
        _pending.push_back(PlatformEvent::Wheel(0, float(number(0))));
        return {};
    }
    if (n == "screenshot") {
        // The path is checked before the app is asked to write, so a refused one gets its own
        // message.
        if (std::string refused = RefusedOutput(c.Args[0]); !refused.empty()) {
            return Fail(refused);
        }
        if (!_app.WriteScreenshot(c.Args[0])) {
            return Fail("cannot write the screenshot " + c.Args[0]);
        }
        return {};
    }
    if (n == "dump-ui") {
        return Dump(c.Args[0], "ui", UI::UiDumpJson());
    }
    if (n == "dump-state") {
        const std::string state = _stateDumper ? _stateDumper() : std::string();
        if (state.empty()) {
            return Fail("there is no game state to dump");
        }
        return Dump(c.Args[0], "state", state);
    }
    if (n == "expect") {
        return Expect(c);
    }
    if (n == "advance-clock") {
        // Only the clock jumps; the game meets the new time at its next frame.
        _clock.AdvanceSeconds(number(0));
        return {};
    }
    if (n == "pause") {
        // The app pause path: the game leaves the screen, the time passes, it comes back.
        _app.SetSuspended(true);
        // The frame before the jump lets the game run once while suspended, and the one after it
        // lets the game take in the time away. Each adds its own FrameStep, so a pause of 60 moves
        // the clock by 60 seconds and two steps.
        Frame();
        _clock.AdvanceSeconds(number(0));
        _app.SetSuspended(false);
        Frame();
        return {};
    }
    if (n == "quit") {
        CommandResult r;
        // Only marks the result; RunFile and the step loops do the stopping.
        r.Quit = true;
        return r;
    }
    return Fail("unknown command '" + n + "'");
}

// Returns 3 after a failed command and 0 otherwise, also when a quit or the end of the game leaves
// later commands unplayed.
int ScriptRunner::RunFile(const std::vector<ScriptCommand>& commands, const std::string& name,
                          std::ostream& errors) {
    for (const ScriptCommand& command : commands) {
        const CommandResult result = Execute(command);
        if (!result.Ok) {
            errors << name << ":" << command.Line << ": " << result.Error << "\n";
            Engine::Log::Error("[Script] {}:{}: {}", name, command.Line, result.Error);
            return 3;
        }
        // A stopped game ends the file here, so dumps and checks after it do not run, unlike in
        // step mode, where Execute still takes them.
        if (result.Quit || _stopped) {
            break;
        }
    }
    return 0;
}

std::string ScriptRunner::Answer(const CommandResult& result) {
    if (!result.Ok) {
        // A script's bytes echoed in the error need not be UTF-8: they are replaced, never thrown on.
        return nlohmann::ordered_json{{"ok", false}, {"error", result.Error}}.dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }
    if (!result.PayloadKey.empty()) {
        // The payload is put in as it stands, not as a quoted string, so it must be valid JSON
        // itself.
        return "{\"ok\":true,\"" + result.PayloadKey + "\":" + result.Payload + "}";
    }
    return "{\"ok\":true}";
}

// Returns false only for quit; a bad line or a failed command is answered and the session goes on.
// tooLong comes from the reader because the line it kept has been cut and no longer shows its real
// length.
bool ScriptRunner::Step(const std::string& line, bool tooLong, int number, std::ostream& out) {
    ParsedLine parsed;
    if (tooLong) {
        parsed.Error = "the line is longer than " + std::to_string(MaxScriptLineBytes) + " bytes";
    } else {
        parsed = ParseScriptLine(line, number);
    }
    CommandResult result;
    if (!parsed.Error.empty()) {
        result = Fail(parsed.Error);
    } else if (!parsed.Command) {
        return true; // blank lines and comments get no answer
    } else {
        result = Execute(*parsed.Command);
    }
    // Flushed each time, since the other side may wait for this answer before it sends its next
    // line.
    out << Answer(result) << "\n" << std::flush;
    return !result.Quit;
}

void ScriptRunner::RunSteps(std::istream& in, std::ostream& out) {
    std::string line;
    int number = 0;
    char c = 0;
    while (in.get(c)) {
        // Read by hand, so an endless line is never held whole.
        line.clear();
        bool tooLong = false;
        for (; c != '\n';) {
            // Keeps one byte more than allowed, so the size alone shows that the limit was passed;
            // what follows is read and dropped up to the newline, and the next line starts clean.
            if (line.size() < MaxScriptLineBytes + 1) {
                line.push_back(c);
            } else {
                tooLong = true;
            }
            if (!in.get(c)) {
                break;
            }
        }
        tooLong = tooLong || line.size() > MaxScriptLineBytes;
        // A last line without a newline gets here too, through the break above, and is carried out
        // like the others.
        if (!Step(line, tooLong, ++number, out)) {
            return;
        }
    }
}

// Does the same for a file descriptor, but wakes up between reads to notice a quit signal, which a
// blocking read of a stream would not do. line and tooLong live outside the loop because a line
// may arrive in several pieces, and one read may hold several lines.
void ScriptRunner::RunSteps(int fd, std::ostream& out) {
    std::string line;
    bool tooLong = false;
    int number = 0;
    char buffer[4096];
    for (;;) {
        if (Engine::Application::QuitSignalled()) {
            return; // the caller's shutdown saves, as a quit does
        }
        pollfd watch{fd, POLLIN, 0};
        // Waits at most 100 ms, which bounds how long a quit signal goes unnoticed while no input
        // comes. Game time stands still meanwhile, as only commands run frames.
        const int ready = ::poll(&watch, 1, 100);
        if (ready < 0 && errno != EINTR) {
            return;
        }
        if (ready <= 0) {
            continue;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        if (n <= 0) {
            // The input may end without a newline; what was gathered is still carried out.
            if (!line.empty()) {
                Step(line, tooLong, ++number, out);
            }
            return; // the end of the input acts as quit
        }
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                if (line.size() <= MaxScriptLineBytes) {
                    line.push_back(buffer[i]);
                } else {
                    tooLong = true;
                }
                continue;
            }
            const bool goOn = Step(line, tooLong || line.size() > MaxScriptLineBytes, ++number, out);
            line.clear();
            tooLong = false;
            if (!goOn) {
                // Lines already read behind a quit are dropped with the buffer.
                return;
            }
        }
    }
}

// For callers that bring their own lines: the answer is caught in a string and handed back without
// its newline. quit is set on each call, to true only by a quit command.
std::optional<std::string> ScriptRunner::Step(const std::string& line, int number, bool& quit) {
    std::ostringstream out;
    quit = !Step(line, line.size() > MaxScriptLineBytes, number, out);
    std::string answer = out.str();
    if (answer.empty()) {
        return std::nullopt; // blank lines and comments get no answer
    }
    answer.pop_back(); // the line's end
    return answer;
}

} // namespace Game::App::Automation
