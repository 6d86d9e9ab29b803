// World drawing, checked on the pixels of the headless target.
#include "engine/app/Application.h"
#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/RenderComponents.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace {

using Engine::Color;
using Engine::Vector3;

// Channels are ints rather than bytes so that they print as numbers and work directly in the near
// and less-than checks. The defaulted comparison is what lets EXPECT_EQ take whole pixels.
struct Rgb {
    int R, G, B;
    bool operator==(const Rgb&) const = default;
};
// GoogleTest finds this through the argument's namespace and uses it to print a failed pixel
// comparison as readable numbers.
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.R << "," << c.G << "," << c.B << ")";
}

const Rgb Black{0, 0, 0};
const Rgb Red{255, 0, 0};
const Rgb Blue{0, 0, 255};

// 320x180 pixels, camera at the origin with size 5: 18 pixels per world unit, origin at (160, 90).
class WorldPixels : public ::testing::Test {
protected:
    void SetUp() override {
        // The quit signal is static, shared by every Application in the process, so it is cleared
        // before a new one starts.
        Engine::Application::ClearQuitSignal();
        Engine::AppConfig config;
        config.Headless = true;
        app = std::make_unique<Engine::Application>(runtime, config,
                                                    std::make_unique<Engine::HeadlessPlatform>(320, 180));
        ASSERT_TRUE(app->Start());
        Engine::GameObject& camera = runtime.CreateObject("Camera");
        auto& view = camera.AddComponent<Engine::Camera>();
        // The size is half the view's height: 10 units over 180 pixels gives the 18 pixels per
        // unit that AtWorld relies on. Changing either number means changing that helper too.
        view.SetOrthographicSize(5);
        view.SetBackgroundColor(Color::Rgba(0, 0, 0));
    }
    void TearDown() override { app.reset(); }

    Engine::ShapeRenderer& Rect(Vector3 at, float w, float d, Color color, int order = 0) {
        Engine::GameObject& o = runtime.CreateObject("Rect");
        o.SetPosition(at);
        auto& s = o.AddComponent<Engine::ShapeRenderer>();
        s.SetRectangle(w, d);
        s.SetColor(color);
        s.SetSortingOrder(order);
        return s;
    }
    // Runs one frame, then captures it into the shared image that At reads. The size checks back
    // up the fixed numbers in AtWorld. A failed ASSERT leaves only this helper, not the calling
    // test.
    void Draw() {
        ASSERT_TRUE(app->RunFrame());
        ASSERT_TRUE(app->CaptureFrame(image));
        ASSERT_EQ(image.Width, 320);
        ASSERT_EQ(image.Height, 180);
    }
    // Three bytes per pixel, row by row: (160, 90) starts at (90 * 320 + 160) * 3 = 86880.
    // Coordinates are not range-checked, so callers must stay inside the picture.
    Rgb At(int x, int y) const {
        const std::size_t i = (std::size_t(y) * image.Width + x) * 3;
        return {image.Rgb[i], image.Rgb[i + 1], image.Rgb[i + 2]};
    }
    // The pixel over a world point on the ground.
    Rgb AtWorld(float x, float z) const { return At(int(160 + x * 18), int(90 - z * 18)); }

    // Declared before app, which is built on it, so that it is also destroyed after it.
    Engine::Runtime runtime;
    std::unique_ptr<Engine::Application> app;
    Engine::Image image;
};

TEST_F(WorldPixels, LowerOrdersDrawFirstAndEqualOrdersInCreationOrder) {
    struct Case {
        int RedOrder, BlueOrder;
        Rgb Top;
    };
    // Both rectangles cover the same spot, so the centre pixel names the one drawn last. At 3 and
    // 3 blue wins as the later one made; at -2 and -5 red wins, being the higher number.
    for (const Case c : {Case{1, 0, Red}, Case{0, 1, Blue}, Case{3, 3, Blue}, Case{-2, -5, Red}}) {
        auto& red = Rect({0, 0, 0}, 4, 4, Color::Rgba(255, 0, 0), c.RedOrder); // made first
        auto& blue = Rect({0, 0, 0}, 4, 4, Color::Rgba(0, 0, 255), c.BlueOrder);
        Draw();
        EXPECT_EQ(AtWorld(0, 0), c.Top) << c.RedOrder << " vs " << c.BlueOrder;
        // Destruction takes effect at the end of a frame, and a headless picture is drawn after
        // that, so the next Draw no longer shows this pair.
        runtime.Destroy(red.GetGameObject());
        runtime.Destroy(blue.GetGameObject());
    }
    // The order is kept between frames: a new z order after a drawn frame still counts.
    Rect({0, 0, 0}, 4, 4, Color::Rgba(255, 0, 0), 1);
    auto& blue = Rect({0, 0, 0}, 4, 4, Color::Rgba(0, 0, 255), 0);
    Draw();
    EXPECT_EQ(AtWorld(0, 0), Red);
    blue.SetSortingOrder(2);
    Draw();
    EXPECT_EQ(AtWorld(0, 0), Blue);
    runtime.Destroy(blue.GetGameObject());
    Draw();
    EXPECT_EQ(AtWorld(0, 0), Red);
}

TEST_F(WorldPixels, OutlinesLeaveTheInsideAndHiddenThingsDrawNothing) {
    // Six units wide around the origin, so its right edge lies at x = 3, which is pixel 160 + 3 *
    // 18 = 214.
    auto& outline = Rect({0, 0, 0}, 6, 6, Color::Rgba(0, 255, 0));
    outline.SetFilled(false);
    outline.SetOutlineWidth(3);
    // Three separate ways to be hidden: an invisible renderer, an inactive object and zero alpha.
    // Each gets its own spot, so a failure tells which one was drawn.
    Rect({-6, 0, 0}, 2, 2, Color::Rgba(255, 0, 0)).SetVisible(false);
    Rect({6, 0, 0}, 2, 2, Color::Rgba(255, 0, 0)).GetGameObject().SetActive(false);
    Rect({0, 0, 4}, 2, 2, Color::Rgba(255, 0, 0, 0)); // fully transparent
    Draw();
    EXPECT_EQ(AtWorld(0, 0), Black);
    EXPECT_EQ(At(160 + 3 * 18, 90), (Rgb{0, 255, 0})); // on the right edge
    EXPECT_EQ(AtWorld(-6, 0), Black);
    EXPECT_EQ(AtWorld(6, 0), Black);
    EXPECT_EQ(AtWorld(0, 4), Black);
}

TEST_F(WorldPixels, ShapesTurnWithTheirObjectAndBlendByAlpha) {
    auto& bar = Rect({0, 0, 0}, 6, 1, Color::Rgba(255, 0, 0)); // long along x
    bar.GetGameObject().SetRotation(90);                       // now long along z
    Engine::GameObject& disc = runtime.CreateObject("Disc");
    disc.SetPosition({-5, 0, 0});
    auto& circle = disc.AddComponent<Engine::ShapeRenderer>();
    circle.SetCircle(1.5f);
    circle.SetColor(Color::Rgba(0, 0, 255, 128));
    Draw();
    // After the quarter turn the bar reaches 3 units along z but only half a unit along x, so the
    // first point is covered and the second is not.
    EXPECT_EQ(AtWorld(0, 2.5f), Red);
    EXPECT_EQ(AtWorld(2.5f, 0), Black);
    const Rgb half = AtWorld(-5, 0);
    // Alpha 128 over black leaves 255 * 128 / 255 = 128 of blue; the tolerance allows for rounding
    // in the blend.
    EXPECT_NEAR(half.B, 128, 2);
    EXPECT_EQ(AtWorld(-5, 1.8f), Black);
}

TEST_F(WorldPixels, ASoftShadowDarkensBesideTheShape) {
    // A shadow can only darken, so it would not show on the fixture's black background.
    runtime.FindObjectOfType<Engine::Camera>()->SetBackgroundColor(Color::Rgba(200, 200, 200));
    auto& block = Rect({0, 0, 0}, 2, 2, Color::Rgba(255, 255, 255));
    Engine::SoftShadow shadow;
    shadow.Enabled = true;
    shadow.Tint = Color::Rgba(0, 0, 0, 160);
    shadow.OffsetX = 0.5f;
    shadow.OffsetZ = -0.5f;
    shadow.Softness = 0.4f;
    block.SetShadow(shadow);
    Draw();
    EXPECT_EQ(AtWorld(0, 0), (Rgb{255, 255, 255}));
    // The block ends at 1 and the offset moves the shadow's edge to 1.5. The point at 1.2 is
    // inside that edge, and the one at 1.62 lies just past it, in the soft fringe.
    const Rgb inShadow = AtWorld(1.2f, -1.2f);
    const Rgb faint = AtWorld(1.62f, -1.62f);
    EXPECT_LT(inShadow.R, faint.R); // denser near the shape, softer outwards
    EXPECT_LT(faint.R, 200);
    EXPECT_EQ(AtWorld(-1.6f, 1.6f), (Rgb{200, 200, 200})); // the far side gets none
}

TEST_F(WorldPixels, LabelsDrawTextCentredOnTheirObject) {
    Engine::GameObject& sign = runtime.CreateObject("Sign");
    sign.SetPosition({-4, 0, 0});
    auto& label = sign.AddComponent<Engine::LabelRenderer>();
    label.SetText("ЖЖЖ");
    label.SetSize(2);
    label.SetColor(Color::Rgba(255, 255, 255));
    Draw();
    int lit = 0;
    int litOnTheRight = 0;
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 320; ++x) {
            // Counts only clearly lit pixels, leaving out the faint ones at smoothed glyph edges.
            // The label's centre is at pixel 160 - 4 * 18 = 88, so nothing may light up right of
            // the middle.
            if (At(x, y).R > 128) {
                ++lit;
                litOnTheRight += x > 160 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_EQ(litOnTheRight, 0);
    EXPECT_EQ(app->World().LastDrawnCount(), 1u);
}

TEST_F(WorldPixels, AHeadlessFrameDrawsNoWorldUntilAPictureIsAskedFor) {
    Rect({0, 0, 0}, 4, 4, Color::Rgba(255, 0, 0));
    ASSERT_TRUE(app->RunFrame());
    EXPECT_EQ(app->World().LastDrawnCount(), 0u);
    // ImGui's draw data stays valid from Render until the next NewFrame, so it still describes the
    // frame just run. Zero vertices over all lists means nothing at all was submitted.
    const ImDrawData* frame = ImGui::GetDrawData();
    ASSERT_NE(frame, nullptr);
    int vertices = 0;
    for (int i = 0; i < frame->CmdListsCount; ++i) {
        vertices += frame->CmdLists[i]->VtxBuffer.Size;
    }
    EXPECT_EQ(vertices, 0);
    // The capture itself draws the world, without another RunFrame, and the drawn count goes from
    // 0 to 1.
    ASSERT_TRUE(app->CaptureFrame(image));
    EXPECT_EQ(AtWorld(0, 0), Red);
    EXPECT_EQ(app->World().LastDrawnCount(), 1u);
}

TEST_F(WorldPixels, TheCameraTintLightsTheWorldAndTheBackground) {
    Engine::Camera::Main()->SetBackgroundColor(Color::Rgba(200, 200, 200));
    Engine::Camera::Main()->SetTint(Color::Rgba(128, 128, 255));
    Rect({0, 0, 0}, 4, 4, Color::Rgba(255, 255, 255));
    Draw();
    // The tint multiplies channel by channel: white becomes the tint itself, and the background's
    // 200 becomes 200 * 128 / 255, about 100, while blue at 255 keeps its 200.
    EXPECT_EQ(AtWorld(0, 0), (Rgb{128, 128, 255}));
    EXPECT_EQ(AtWorld(-6, 3), (Rgb{100, 100, 200}));
}

} // namespace
