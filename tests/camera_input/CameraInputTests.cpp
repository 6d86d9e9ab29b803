// Taps on the field, camera flights and the selectables, driven frame by frame headless.
//
// Index (grep "\[SECTION\]"):
//   The player's camera control
//   Flights
//   Rooms
#include "camera_input/CameraControl/CameraMovement.h"
#include "camera_input/CameraControl/CameraStartPosition.h"
#include "camera_input/CameraControl/CameraTargetPoint.h"
#include "camera_input/CameraControl/TouchCameraController.h"
#include "camera_input/Improved/ImprovedPlaceSelector.h"
#include "camera_input/Improved/ImprovedSelectorHighlight.h"
#include "camera_input/Selectable/ISelectionWindow.h"
#include "camera_input/Selectable/RoomSelectable.h"
#include "camera_input/TapOnField/TapOnField.h"
#include "camera_input/TapOnField/TapOnFieldAction.h"
#include "engine/app/Application.h"
#include "engine/appinfo/AppInfo.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/platform/PlatformEvent.h"
#include "engine/time/Clock.h"
#include "framework/Collections/SelectableBehaviour.h"
#include "support/Frame.h"
#include "world_state/Rooms/RoomState.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Engine::PlatformEvent;
using Engine::PlatformEventType;
using Game::Selectable::StateWindow;

// Counts the selections of its object.
class Counter final : public Vorn::Common::Selectable::SelectableBehaviour {
public:
    int Count = 0;

protected:
    void Awake() override {
        // The connection is kept in a member, so the subscription lasts as long as the component
        // and ends with it.
        _connection = Selected().Subscribe([this] { ++Count; });
    }

private:
    Vorn::ScopedConnection _connection;
};

// A window that the test moves between states by hand.
class FakeWindow final : public Game::Selectable::ISelectionWindow {
public:
    // The code under test sees whatever state the test last set, because no animation or timer
    // moves this window on.
    StateWindow State() const override { return _state; }
    void Open() override {
        ++Opens;
        _state = StateWindow::Open;
    }
    void StartClose() {
        // The state changes before the event fires, so a listener that asks State() from its
        // handler already reads Closing. FinishClose keeps the same order.
        _state = StateWindow::Closing;
        _closing.Invoke();
    }
    void FinishClose() {
        _state = StateWindow::Close;
        _closed.Invoke();
    }
    Vorn::Sink<>& ClosingStarted() override { return _closing; }
    Vorn::Sink<>& ClosingFinished() override { return _closed; }
    // Just the id is kept. The kind of target is dropped, so tests can check which room was shown
    // but not how it was described.
    void ShowTarget(Game::Selectable::SelectionTarget, int id) override { Target = id; }
    Vorn::Sink<Game::Improved::ImprovedState&>* UnitSelected() override { return &_unit; }
    // Stands in for the player choosing a unit in the window: it fires the sink that
    // UnitSelected() hands out.
    void Pick(Game::Improved::ImprovedState& state) { _unit.Invoke(state); }

    int Opens = 0;
    int Target = 0;

private:
    StateWindow _state = StateWindow::Close;
    Vorn::Event<> _closing;
    Vorn::Event<> _closed;
    Vorn::Event<Game::Improved::ImprovedState&> _unit;
};

// Builds a headless scene with a camera 100 units above the origin and a tap handler on a separate
// object. With a 1280x720 screen the pixel (640, 360) looks at the world origin, which is why most
// tests press there and put their targets around it.
class Field : public ::testing::Test {
protected:
    void SetUp() override {
        // Time comes from the fake clock, so press lengths depend on what the test advances and
        // not on how fast the machine runs.
        Engine::Clock::SetCurrent(&clock);
        // Input is static state shared by all tests in the process. Resetting it here and in
        // TearDown keeps a held button or finger from leaking into the next test.
        Engine::Input::Reset();
        Engine::AppInfo::SetScreenSize(1280, 720);
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& cameraObject = runtime.CreateObject("Camera");
        cameraObject.SetPosition({0, 100, 0});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(10); // 36 pixels per unit at 720 high
        controller = &cameraObject.AddComponent<Game::CameraControl::TouchCameraController>();
        movement = &cameraObject.AddComponent<Game::CameraControl::CameraMovement>();
        movement->SetCamera(camera, controller);
        Engine::GameObject& taps = runtime.CreateObject("Taps");
        action = &taps.AddComponent<Game::TapOnField::TapOnFieldAction>();
        // The lambda reads the fixture's flag each time it is called, so a test can change overUi
        // between two frames and the next query sees it.
        action->SetPointerOverUI([this] { return overUi; });
        auto& tap = taps.AddComponent<Game::TapOnField::TapOnField>();
        tap.SetTapOnFieldAction(action);
        tap.SetCamera(camera);
    }
    void TearDown() override {
        Engine::Input::Reset();
        // The clock is a member of the fixture and dies with it, so the global pointer has to be
        // cleared first or it would dangle.
        Engine::Clock::SetCurrent(nullptr);
    }

    Counter& AddTarget(const char* name, Engine::Vector3 at, float height) {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = runtime.CreateObject(name);
        object.SetPosition(at);
        // The third size is the extent towards the camera. A larger height lifts the top of the
        // box and makes it the nearer hit for a ray from above.
        object.AddComponent<Engine::BoxCollider>().SetSize(4, 4, height);
        return object.AddComponent<Counter>();
    }
    // One frame with these events, the clock moving with it.
    void Step(std::vector<PlatformEvent> events = {}) {
        // A new input frame is opened before the events are applied. In the other order the events
        // of this step would be mixed with those of the previous one.
        Engine::Input::BeginFrame();
        for (const PlatformEvent& e : events) {
            Engine::Input::Apply(e);
        }
        // The frame runs before the clock moves, so the code handling these events sees the time
        // at which the step began. A release in the next step is therefore one frame later than
        // the press.
        runtime.StepFrame(Scenario::Frame);
        clock.AdvanceSeconds(Scenario::Frame);
    }
    void Wait(double seconds) {
        // The quotient is rounded because a division such as 0.55 / Frame may land just below a
        // whole number, and truncating it would lose a frame.
        for (int i = 0; i < std::lround(seconds / Scenario::Frame); ++i) {
            Step();
        }
    }
    // Press at (x, y), hold for `frames` frames, release `dx` pixels to the right.
    void Press(float x, float y, int frames, float dx) {
        Step({PlatformEvent::Mouse(PlatformEventType::MouseDown, x, y)});
        // Counting starts at 1 because the press step is already the first held frame. With frames
        // = 1 the loop does nothing and the release follows in the next step.
        for (int i = 1; i < frames; ++i) {
            Step();
        }
        Step({PlatformEvent::Mouse(PlatformEventType::MouseUp, x + dx, y)});
    }

    Engine::FakeClock clock;
    Engine::Runtime runtime;
    // These pointers refer to components owned by objects in the runtime. They are set in SetUp
    // and are not to be deleted here.
    Engine::Camera* camera = nullptr;
    Game::CameraControl::TouchCameraController* controller = nullptr;
    Game::CameraControl::CameraMovement* movement = nullptr;
    Game::TapOnField::TapOnFieldAction* action = nullptr;
    bool overUi = false;
};

// One row of the tap rule. The rows sit on both sides of each limit: 300 ms and 30 pixels still
// select, 301 ms or 31 pixels do not.
struct TapCase {
    const char* Name;
    int Millis;  // from press to release
    float Moved; // pixels
    bool OverUi;
    bool Selects;
};

class Taps : public Field, public ::testing::WithParamInterface<TapCase> {};

TEST_P(Taps, FollowTheTapRule) {
    const TapCase& c = GetParam();
    Counter& target = AddTarget("Target", {0, 0, 0}, 1);
    overUi = c.OverUi;
    // The movement is split evenly around the target's centre. Even 31 pixels puts press and
    // release just 15.5 pixels, about 0.43 units, from the middle of a box 4 units wide, so a
    // refused tap comes from the rule and not from missing the box.
    Step({PlatformEvent::Mouse(PlatformEventType::MouseDown, 640 - c.Moved / 2, 360)});
    // The clock is moved without stepping the runtime. For 300 ms the press is at t, the press
    // step brings the clock to t + Frame, and this line brings it to t + 0.3, which is the time
    // the release sees.
    clock.AdvanceSeconds(c.Millis / 1000.0 - Scenario::Frame); // the press frame moved the clock by one frame
    Step({PlatformEvent::Mouse(PlatformEventType::MouseUp, 640 + c.Moved / 2, 360)});
    EXPECT_EQ(target.Count, c.Selects ? 1 : 0);
}

// The last argument turns each row's Name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Rule, Taps,
                         ::testing::Values(TapCase{"Quick", 20, 0, false, true},
                                           TapCase{"ThirtyPixelsIn300ms", 300, 30, false, true},
                                           TapCase{"ThirtyOnePixels", 100, 31, false, false},
                                           TapCase{"ThreeHundredOneMs", 301, 0, false, false},
                                           TapCase{"OverAWindow", 20, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Field, NearerOfTwoHitsWinsWhicheverWasMadeFirst) {
    Counter& far = AddTarget("Far", {0, 0, 0}, 1);
    // The boxes overlap: Far covers x from -2 to 2, Near from -1 to 3. The press at x = 0 hits
    // both, and Near wins because its top is higher and so closer to the camera.
    Counter& near = AddTarget("Near", {1, 0, 0}, 3);
    Press(640, 360, 1, 0);
    EXPECT_EQ(near.Count, 1);
    EXPECT_EQ(far.Count, 0);
    // Beside the near one only the far one is hit.
    Press(640 - 1.5f * 36, 360, 1, 0);
    // The second press is 54 pixels left of the centre, at x = -1.5. That is inside Far but left
    // of Near's edge at -1.
    EXPECT_EQ(far.Count, 1);
}

TEST_F(Field, PressThatBeganOverTheUiIsNoTapWhenReleasedOnTheField) {
    Counter& target = AddTarget("Target", {0, 0, 0}, 1);
    // The flag is on for the press frame alone. At the release nothing covers the field, so the
    // refusal must come from remembering where the press began.
    overUi = true;
    Step({PlatformEvent::Mouse(PlatformEventType::MouseDown, 640, 360)});
    overUi = false;
    Step({PlatformEvent::Mouse(PlatformEventType::MouseUp, 640, 360)});
    EXPECT_EQ(target.Count, 0);
}

TEST_F(Field, OneFingerTapsAndASecondFingerMakesItNone) {
    Counter& target = AddTarget("Target", {0, 0, 0}, 1);
    // The same finger going down and up without moving counts as a tap, just as the mouse does.
    Step({PlatformEvent::Touch(PlatformEventType::TouchDown, 1, 640, 360)});
    Step({PlatformEvent::Touch(PlatformEventType::TouchUp, 1, 640, 360)});
    EXPECT_EQ(target.Count, 1);
    Step({PlatformEvent::Touch(PlatformEventType::TouchDown, 1, 640, 360)});
    Step({PlatformEvent::Touch(PlatformEventType::TouchDown, 2, 700, 360)});
    // Both fingers lift in one frame and neither has moved, so time and distance alone would allow
    // a tap. The count stays at the 1 from the first tap because a second finger joined.
    Step({PlatformEvent::Touch(PlatformEventType::TouchUp, 1, 640, 360),
          PlatformEvent::Touch(PlatformEventType::TouchUp, 2, 700, 360)});
    EXPECT_EQ(target.Count, 1);
}

// [SECTION] The player's camera control
TEST_F(Field, WheelZoomsAboutThePointerWithinTheLimits) {
    controller->SetZoomLimits(5, 12);
    // The pointer is well off the centre on purpose: 260 pixels right and 160 up, about 7.2 and
    // 4.4 units. Zooming about the screen's centre would shift the ground under it and fail the
    // check below.
    const Engine::ScreenPoint pointer{900, 200};
    const Engine::Vector3 before = camera->ScreenToWorld(pointer);
    // The move comes before the wheel in the same frame, so the zoom already works with the new
    // pointer position.
    Step({PlatformEvent::Mouse(PlatformEventType::MouseMove, pointer.X, pointer.Y),
          PlatformEvent::Wheel(0, 1)});
    EXPECT_LT(camera->OrthographicSize(), 10.0f);
    const Engine::Vector3 after = camera->ScreenToWorld(pointer);
    EXPECT_NEAR(after.x, before.x, 1e-3);
    EXPECT_NEAR(after.z, before.z, 1e-3);
    // Twenty notches out go far past the limit, so the size has to stop at exactly 12.
    Step({PlatformEvent::Wheel(0, -20)});
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 12.0f);
}

// At full zoom-out the prison lies clear of the screen's edges the HUD covers, at any window size,
// also when its width alone would allow a smaller size; zoomed in, the pan bounds let the part under
// the HUD's right column be moved out from under it.
TEST_F(Field, FullZoomOutKeepsTheAreaClearOfTheHudAndZoomedInItPansFree) {
    struct Case {
        int Width, Height;
    };
    // Two 16:9 windows differ in scale alone, while 1024x768 is narrower for its height and makes
    // the width the tighter side.
    for (const Case c : {Case{1280, 720}, Case{1920, 1080}, Case{1024, 768}}) {
        Engine::AppInfo::SetScreenSize(c.Width, c.Height);
        // The margins grow with the window's height, with 720 as the base: at 1080 the factor is
        // 1.5 and a margin of 16 becomes 24 pixels.
        const float s = float(c.Height) / 720;
        const Game::CameraControl::ScreenMargins m{16 * s, 146 * s, 92 * s, 80 * s};
        controller->SetZoomLimits(5, 70);
        controller->SetBounds(-80, -50, 170, 40);
        // The margins are handed over as a function. It captures m by value, because m ends with
        // this loop pass while the controller keeps living.
        controller->SetClearArea(-64, -46, 172, 34, [m] { return m; });
        camera->GetGameObject().SetPosition({-8, 100, 6});
        camera->SetOrthographicSize(26);
        Step({PlatformEvent::Mouse(PlatformEventType::MouseMove, 0.5f * c.Width, 0.5f * c.Height),
              PlatformEvent::Wheel(0, -40)});
        Step(); // the pointer stays, the wheel is done
        // Screen Y grows downwards while z grows upwards on the screen, so the top left corner of
        // the area is its smallest x with its largest z.
        const Engine::ScreenPoint lo = camera->WorldToScreen({-64, 0, 34});
        const Engine::ScreenPoint hi = camera->WorldToScreen({172, 0, -46});
        // Half a pixel of slack absorbs float rounding in the projection.
        EXPECT_GE(lo.X, m.Left - 0.5f) << c.Width;
        EXPECT_GE(lo.Y, m.Top - 0.5f) << c.Width;
        EXPECT_LE(hi.X, c.Width - m.Right + 0.5f) << c.Width;
        EXPECT_LE(hi.Y, c.Height - m.Bottom + 0.5f) << c.Width;
        // The clear area can push the size past the zoom limit of 70. In the 1024x768 window 236
        // units across 1024 pixels leave at most 4.34 pixels per unit, which needs a size of about
        // 88.5 even before the margins are taken off.
        EXPECT_GE(camera->OrthographicSize(), 70.0f) << c.Width;

        // Zoomed in on the right edge: a drag to the left brings it out from under the column.
        camera->SetOrthographicSize(20);
        camera->GetGameObject().SetPosition({150, 100, 0});
        // Press, move and release go in separate frames, so the pan has a previous pointer
        // position to measure from. The drag covers half the window's width.
        Step({PlatformEvent::Mouse(PlatformEventType::MouseDown, 0.9f * c.Width, 0.5f * c.Height)});
        Step({PlatformEvent::Mouse(PlatformEventType::MouseMove, 0.4f * c.Width, 0.5f * c.Height)});
        Step({PlatformEvent::Mouse(PlatformEventType::MouseUp, 0.4f * c.Width, 0.5f * c.Height)});
        EXPECT_LE(camera->WorldToScreen({172, 0, 0}).X, c.Width - m.Right) << c.Width;
    }
    // The screen size is global, so it is put back to the value SetUp uses.
    Engine::AppInfo::SetScreenSize(1280, 720);
}

TEST_F(Field, DragAndTwoFingersPanAndPinch) {
    Step({PlatformEvent::Mouse(PlatformEventType::MouseDown, 640, 360)});
    Step({PlatformEvent::Mouse(PlatformEventType::MouseMove, 676, 360)}); // one unit right
    Step({PlatformEvent::Mouse(PlatformEventType::MouseUp, 676, 360)});
    EXPECT_NEAR(camera->GetGameObject().Position().x, -1.0f, 1e-3); // the ground followed the pointer

    Step({PlatformEvent::Touch(PlatformEventType::TouchDown, 1, 600, 360),
          PlatformEvent::Touch(PlatformEventType::TouchDown, 2, 680, 360)});
    Step({PlatformEvent::Touch(PlatformEventType::TouchMove, 1, 560, 360),
          PlatformEvent::Touch(PlatformEventType::TouchMove, 2, 720, 360)}); // fingers twice as far apart
    // The finger distance grows from 80 to 160 pixels, so the size becomes 10 * 80 / 160 = 5. The
    // midpoint stays at 640, which keeps panning out of this check.
    EXPECT_NEAR(camera->OrthographicSize(), 5.0f, 1e-3);
}

// [SECTION] Flights
Game::CameraControl::CameraTargetPoint& MakePoint(Engine::Runtime& runtime, Engine::Vector3 at, float size) {
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& object = runtime.CreateObject("Point");
    object.SetPosition(at);
    auto& point = object.AddComponent<Game::CameraControl::CameraTargetPoint>();
    // The orthographic size the camera has when its flight to this point ends.
    point.SetSize(size);
    return point;
}

TEST_F(Field, FlightsReplaceEachOtherAndReturnWithControlOffInBetween) {
    auto& a = MakePoint(runtime, {10, 0, 5}, 4);
    auto& b = MakePoint(runtime, {-6, 0, 2}, 7);
    Step();
    // The second argument asks for the current view to be remembered: here x = 0 and size 10. The
    // player's control goes off at once, before any frame has run.
    movement->MoveToTarget(&a, true);
    EXPECT_FALSE(controller->Enabled());
    Wait(0.25);
    // This call comes while the first flight is still under way. It passes false, so the
    // remembered view stays the one from before the first flight and not some place in mid-air.
    movement->MoveToTarget(&b, false); // replaces the flight to a
    Wait(0.5);
    Engine::Vector3 at = camera->GetGameObject().Position();
    EXPECT_NEAR(at.x, -6, 1e-3);
    EXPECT_NEAR(at.z, 2, 1e-3);
    EXPECT_NEAR(at.y, 100, 1e-3); // kept at the camera's height
    EXPECT_NEAR(camera->OrthographicSize(), 7, 1e-3);

    movement->ReturnToRememberedPosition();
    Wait(0.25);
    // A quarter of a second into the return the camera is still flying, and control must not come
    // back before it lands.
    EXPECT_FALSE(controller->Enabled());
    Wait(0.3);
    at = camera->GetGameObject().Position();
    // Back at the view remembered before the flight to a, with b and the interrupted flight
    // leaving no trace.
    EXPECT_NEAR(at.x, 0, 1e-3);
    EXPECT_NEAR(camera->OrthographicSize(), 10, 1e-3);
    EXPECT_TRUE(controller->Enabled());
}

TEST_F(Field, BlockedFlightsNeitherRememberNorReturn) {
    auto& a = MakePoint(runtime, {10, 0, 5}, 4);
    Step();
    // While blocked, the request to remember is ignored and the player keeps control, but the
    // flight itself still takes place.
    movement->SetBlock(true);
    movement->MoveToTarget(&a, true);
    Wait(0.6);
    EXPECT_TRUE(controller->Enabled());
    movement->ReturnToRememberedPosition();
    Wait(0.6);
    // The camera did reach a at x = 10 and stayed there, which shows that the return had nothing
    // to go back to.
    EXPECT_NEAR(camera->GetGameObject().Position().x, 10, 1e-3);
    movement->MoveToTarget(nullptr, false); // no target: skipped
    EXPECT_FALSE(movement->IsFlying());
}

TEST_F(Field, StartPositionSetsSizePositionAndZoomLimits) {
    Engine::Runtime::BuildScope scope(runtime);
    auto& s = camera->GetGameObject().AddComponent<Game::CameraControl::CameraStartPosition>();
    s.SetCamera(camera, controller);
    // Init is called directly and no frame is stepped. The expected numbers are the component's
    // defaults, since the test sets nothing but the camera and controller.
    s.Init();
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 50);
    EXPECT_FLOAT_EQ(controller->MinZoom(), 30);
    EXPECT_FLOAT_EQ(controller->MaxZoom(), 65);
    EXPECT_FLOAT_EQ(camera->GetGameObject().Position().x, -85);
}

// [SECTION] Rooms
class Rooms : public Field {
protected:
    void SetUp() override {
        // The base set-up must come first: the code below needs its runtime, camera and movement.
        Field::SetUp();
        config.Id = 102;
        config.Improvement.UpgradeLevelData.MaximumLevel = 5;
        Game::Improved::Data::ImprovedConfig bed;
        bed.Id = 1;
        bed.UpgradeLevelData.MaximumLevel = 5;
        // Both units start as copies of the same bed, and the next line gives the second one its
        // own id. Lookups by id need them to differ.
        config.Content = {bed, bed};
        config.Content[1].Id = 2;
        Game::Core::World::Rooms::Data::RoomStateData record;
        record.Id = 102;
        // The config and the record carry the same id, 102, which the tests later expect as the
        // window's target. The config is a member declared before the room and so outlives it.
        room = std::make_unique<Game::Core::World::Rooms::RoomState>(record, config);

        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = runtime.CreateObject("Room");
        // The box spans 8 by 8 units around the origin, so a press at the screen's centre lands on
        // the room.
        object.AddComponent<Engine::BoxCollider>().SetSize(8, 8, 1);
        selectable = &object.AddComponent<Game::Selectable::RoomSelectable>();
        selectable->SetRoom(room.get());
        selectable->SetWindows(&opening, &roomWindow);
        selectable->SetCameraMovement(movement);
        site = &MakePoint(runtime, {3, 0, 3}, 6);
        selectable->SetClosedRoomCameraTargetPoint(site);
        std::vector<Game::Improved::ImprovedPlaceSelector*> content;
        for (int id : {1, 2}) {
            Engine::GameObject& unit = runtime.CreateObject("Unit", &object);
            auto& selector = unit.AddComponent<Game::Improved::ImprovedPlaceSelector>();
            selector.SetImprovedState(room->Content().GetItem(id));
            // Unit 2 gets no camera target on purpose, so that picking it covers the case of a
            // highlight without a flight.
            selector.SetCameraTargetPoint(id == 1 ? &MakePoint(runtime, {-2, 0, 1}, 3) : nullptr);
            unit.AddComponent<Game::Improved::ImprovedSelectorHighlight>().SetSelector(&selector);
            content.push_back(&selector);
        }
        selectable->SetPlaces({}, content);
        // Kept in the order of ids 1 and 2, so selectors[0] belongs to unit 1.
        selectors = content;
        // One frame is run so that the new components are started before a test uses them.
        Step();
    }

    Game::Core::World::Rooms::Data::RoomConfig config;
    std::unique_ptr<Game::Core::World::Rooms::RoomState> room;
    Game::Selectable::RoomSelectable* selectable = nullptr;
    Game::CameraControl::CameraTargetPoint* site = nullptr;
    std::vector<Game::Improved::ImprovedPlaceSelector*> selectors;
    FakeWindow opening;
    FakeWindow roomWindow;
};

TEST_F(Rooms, ClosedRoomBoughtInItsOpeningWindowGoesStraightOnToTheRoomWindow) {
    // The room has not been upgraded yet, so it counts as closed and the tap leads to the opening
    // window and a flight to the site at x = 3.
    Press(640, 360, 1, 0);
    EXPECT_EQ(opening.Opens, 1);
    EXPECT_EQ(opening.Target, 102);
    EXPECT_FALSE(controller->Enabled());
    Wait(0.55);
    EXPECT_NEAR(camera->GetGameObject().Position().x, 3, 1e-3);

    Press(640, 360, 1, 0); // a window is open: nothing
    EXPECT_EQ(opening.Opens, 1);

    // The first upgrade is what opens the room. The selectable finds out when the window closes
    // and then chooses between the room window and flying back.
    room->Improvement().Upgradable().Upgrade(); // bought
    opening.StartClose();
    opening.FinishClose();
    EXPECT_EQ(roomWindow.Opens, 1);
    EXPECT_EQ(roomWindow.Target, 102);
    // Long enough for a whole flight, so an unwanted return would have brought the camera back to
    // 0 by now.
    Wait(0.55);
    EXPECT_NEAR(camera->GetGameObject().Position().x, 3, 1e-3); // no flight back yet

    // The flight back begins when closing starts. FinishClose is not called here, and the camera
    // still returns.
    roomWindow.StartClose();
    Wait(0.55);
    EXPECT_NEAR(camera->GetGameObject().Position().x, 0, 1e-3);
    EXPECT_TRUE(controller->Enabled());
}

// Shown from the tap until its window starts closing; a purchase goes straight on to the room window
// without a gap.
TEST_F(Rooms, TheRoomIsShownFromTheTapUntilItsLastWindowStartsClosing) {
    // Declared before the connection, so the subscription is dropped first and its lambda cannot
    // write to a dead vector.
    std::vector<bool> changes;
    Vorn::ScopedConnection shown =
        selectable->ShownChanged().Subscribe([&](bool on) { changes.push_back(on); });
    selectable->Select();
    EXPECT_TRUE(selectable->IsShown());
    opening.StartClose(); // closed without buying
    opening.FinishClose();
    EXPECT_FALSE(selectable->IsShown());

    selectable->Select();
    room->Improvement().Upgradable().Upgrade(); // bought in the window
    opening.StartClose();
    // After a purchase the start of closing must not hide the room, because the room window is
    // about to follow.
    EXPECT_TRUE(selectable->IsShown());
    opening.FinishClose();
    EXPECT_EQ(roomWindow.Opens, 1);
    EXPECT_TRUE(selectable->IsShown());
    roomWindow.StartClose();
    EXPECT_FALSE(selectable->IsShown());
    // Two selections give two on/off pairs. A gap between the opening window and the room window
    // would add an extra false and true.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(Rooms, PickingUnitsMovesTheHighlightAndSkipsAMissingTarget) {
    // Upgraded up front, so Select() goes directly to the room window and the opening window plays
    // no part.
    room->Improvement().Upgradable().Upgrade();
    selectable->Select();
    EXPECT_EQ(roomWindow.Opens, 1);
    auto* first = selectors[0]->GetGameObject().GetComponent<Game::Improved::ImprovedSelectorHighlight>();
    auto* second = selectors[1]->GetGameObject().GetComponent<Game::Improved::ImprovedSelectorHighlight>();

    roomWindow.Pick(*room->Content().GetItem(1));
    EXPECT_TRUE(first->IsShown());
    Wait(0.55);
    EXPECT_NEAR(camera->GetGameObject().Position().x, -2, 1e-3);

    roomWindow.Pick(*room->Content().GetItem(2)); // no camera target: highlight only
    EXPECT_FALSE(first->IsShown());
    EXPECT_TRUE(second->IsShown());
    // Time for a full flight passes, so x = -2 shows that the camera stayed at unit 1's point and
    // did not fly off for unit 2.
    Wait(0.55);
    EXPECT_NEAR(camera->GetGameObject().Position().x, -2, 1e-3);

    // Closing clears both the highlight and the current selector, so the next opening begins
    // without a picked unit.
    roomWindow.StartClose();
    EXPECT_FALSE(second->IsShown());
    EXPECT_EQ(selectable->CurrentPlaceSelector(), nullptr);
}

TEST_F(Rooms, SelectContentOpensTheWindowOnThatUnit) {
    // The argument is a unit's id, not an index.
    selectable->SelectContent(1); // closed room: nothing
    EXPECT_EQ(roomWindow.Opens, 0);
    room->Improvement().Upgradable().Upgrade();
    selectable->SelectContent(1);
    EXPECT_EQ(roomWindow.Opens, 1);
    EXPECT_EQ(selectable->CurrentPlaceSelector(), selectors[0]);
}

} // namespace
