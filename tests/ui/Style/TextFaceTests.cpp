// The UI's regular text is drawn from a face baked at its own size at the reference screen, and from
// the large face only where it is bigger than every regular face.

#include "engine/ui/ImGuiLayer.h"
#include "ui/Style/Theme.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>

namespace {

using Game::UI::Style::FaceFor;
using Game::UI::Style::Look;
using Game::UI::Style::TextStyle;

TEST(TextFaces, RegularTextTakesTheSmallestFaceBakedAtLeastItsSize) {
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::filesystem::exists(font)) {
        GTEST_SKIP() << "no DejaVu Sans on this machine";
    }
    Engine::ImGuiLayer layer(font, 18.0f);
    ASSERT_NE(Engine::ImGuiLayer::SmallFont(), nullptr);
    struct Case {
        TextStyle Style;
        float Scale;
        float FacePixels;
    };
    for (const Case c :
         {Case{TextStyle::Small, 1.0f, 15}, Case{TextStyle::Body, 1.0f, 18}, Case{TextStyle::Small, 0.9f, 15},
          Case{TextStyle::Body, 1.5f, 32}, Case{TextStyle::Title, 1.0f, 40}}) {
        const float pixels = Look(c.Style).Pixels * c.Scale;
        SCOPED_TRACE(testing::Message() << pixels << " px");
        EXPECT_EQ(FaceFor(Look(c.Style), pixels)->FontSize, c.FacePixels);
    }
}

} // namespace
