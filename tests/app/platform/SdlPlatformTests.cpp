// The window backend on SDL's dummy video driver: it opens without a display, and SDL's events
// come out as the same platform events the headless queue scripts.
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/platform/sdl/WindowIcon.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using Engine::PlatformEvent;
using T = Engine::PlatformEventType;

// Fixture that gives each test its own started 320x200 window. SetUp picks the dummy driver and
// drains the opening events, so a test sees only what it pushes itself; the helpers below build
// those events and PollEvents hands back their translation.
class DummyWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // The driver variable has to be in the environment by now, because SDL reads it when its
        // video subsystem starts.
        window = std::make_unique<Engine::SdlPlatform>("Idle Warden", 320, 200);
        ASSERT_TRUE(window->Start());
        std::vector<PlatformEvent> startup;
        window->PollEvents(startup); // whatever the driver sends on opening
    }
    void TearDown() override {
        // Destroys the window while the driver variable is still set, so each test begins and ends
        // with the same environment.
        window.reset();
        ::unsetenv("SDL_VIDEODRIVER");
    }
    std::unique_ptr<Engine::SdlPlatform> window;
};

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
// Only the scancode is filled in and the keysym's keycode stays zero, so the expected keys must
// come from the physical key. A nonzero repeat marks the auto-repeat of a held key.
SDL_Event Key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(DummyWindow, TranslatesSdlEventsIntoPlatformEvents) {
    // One row pairs a pushed event with what must come out. When Expected is false the remaining
    // columns are placeholders that are not compared.
    struct Case {
        const char* Name;
        SDL_Event In;
        bool Expected; // false: the event is dropped
        T Type;
        Engine::Key KeyCode;
        int Button;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A flipped wheel reports its direction reversed, so the raw -2 has to arrive as +2.
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // Button numbers differ between the two sides: SDL counts the right button as 3, while the
    // platform event carries 1. A side button has no counterpart and is dropped.
    const std::vector<Case> cases = {
        {"quit", quit, true, T::Quit, Engine::Key::None, 0},
        {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), true, T::Quit, Engine::Key::None, 0},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), true, T::FocusLost, Engine::Key::None, 0},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true, T::FocusGained, Engine::Key::None,
         0},
        {"minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), true, T::Minimized, Engine::Key::None, 0},
        {"restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), true, T::Restored, Engine::Key::None, 0},
        {"escape", Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), true, T::KeyDown, Engine::Key::Escape, 0},
        {"device back", Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), true, T::KeyUp, Engine::Key::Escape, 0},
        {"letter", Key(SDL_KEYDOWN, SDL_SCANCODE_Q), true, T::KeyDown, Engine::Key::Q, 0},
        {"repeat", Key(SDL_KEYDOWN, SDL_SCANCODE_Q, 1), false, T::KeyDown, Engine::Key::None, 0},
        {"function key", Key(SDL_KEYDOWN, SDL_SCANCODE_F1), true, T::KeyDown, Engine::Key::F1, 0},
        {"unmapped key", Key(SDL_KEYDOWN, SDL_SCANCODE_CAPSLOCK), false, T::KeyDown, Engine::Key::None, 0},
        {"right button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 30, 40), true, T::MouseDown,
         Engine::Key::None, 1},
        {"side button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 30, 40), false, T::MouseDown,
         Engine::Key::None, 0},
        {"flipped wheel", wheel, true, T::MouseWheel, Engine::Key::None, 0},
    };
    for (const Case& c : cases) {
        // SDL_PushEvent takes a non-const pointer, so the const row is copied first. It returns 1
        // when the event was queued, 0 when a filter swallowed it and a negative value on error.
        SDL_Event in = c.In;
        ASSERT_EQ(SDL_PushEvent(&in), 1) << c.Name << ": " << SDL_GetError();
        std::vector<PlatformEvent> out;
        window->PollEvents(out);
        if (!c.Expected) {
            EXPECT_TRUE(out.empty()) << c.Name;
            continue;
        }
        // Stops the test here on a wrong count, since the checks below index out[0].
        ASSERT_EQ(out.size(), 1u) << c.Name;
        EXPECT_EQ(out[0].Type, c.Type) << c.Name;
        EXPECT_EQ(out[0].KeyCode, c.KeyCode) << c.Name;
        EXPECT_EQ(out[0].Button, c.Button) << c.Name;
        if (c.Type == T::MouseDown) {
            EXPECT_EQ(out[0].X, 30);
            EXPECT_EQ(out[0].Y, 40);
        }
        if (c.Type == T::MouseWheel) {
            EXPECT_EQ(out[0].Y, 2); // flipped back: positive is away from the user
        }
    }
}

TEST_F(DummyWindow, DrawsAndReadsBackAtItsSize) {
    window->SetClearColor(10, 20, 30);
    Engine::Image image;
    // No world drawing is needed for this: the picture is just the clear colour, so the first
    // pixel's three bytes must be exactly 10, 20 and 30.
    ASSERT_TRUE(window->Capture(nullptr, image));
    EXPECT_EQ(image.Width, 320);
    EXPECT_EQ(image.Height, 200);
    EXPECT_EQ(image.Rgb[0], 10);
    EXPECT_EQ(image.Rgb[1], 20);
    EXPECT_EQ(image.Rgb[2], 30);
    EXPECT_FALSE(window->IsHeadless());
    EXPECT_FALSE(window->RendererName().empty());
}

// The compiled-in icon is the badge baked from the SVG: its rounded corner clear, its centre the gold badge.
TEST(WindowIcon, IsTheBadgeBakedFromTheSvg) {
    const Engine::WindowIconPixels icon = Engine::DecodeWindowIcon();
    ASSERT_EQ(icon.Width, 128);
    ASSERT_EQ(icon.Height, 128);
    // Four bytes per pixel; this size check guards the unchecked indexing in the lambda below.
    ASSERT_EQ(icon.Rgba.size(), 128u * 128u * 4u);
    // Rows come first: pixel (64, 60) starts at byte (60 * 128 + 64) * 4 = 30976. The fourth byte,
    // index 3, is alpha.
    const auto pixel = [&](int x, int y) { return &icon.Rgba[(static_cast<std::size_t>(y) * 128 + x) * 4]; };
    EXPECT_EQ(pixel(0, 0)[3], 0) << "the corner is not clear";
    const unsigned char* badge = pixel(64, 60);
    EXPECT_EQ(badge[3], 255);
    EXPECT_GT(badge[0], 150); // amber, its fill or its rim: red above green well above blue
    EXPECT_GT(badge[0], badge[1]);
    EXPECT_GT(badge[1], badge[2] + 60);
}

} // namespace
