// What the recorder kept of a frame describes nothing once the interface that drew it is gone, even
// when the next interface has drawn as many frames and its context may sit at the same address.

#include "engine/log/Log.h"
#include "engine/ui/ImGuiLayer.h"
#include "ui/Core/UiRecorder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(UiRecorder, RecordsOfAnEndedInterfaceAreStaleInTheNextOneAtTheSameFrame) {
    Engine::Log::Capture capture; // the built-in font: one warning, and no font to build
    Game::UI::UiRecorder::Clear();
    Game::UI::UiRecorder::SetEnabled(true);
    std::optional<Engine::ImGuiLayer> layer;
    layer.emplace("/nonexistent/font.ttf", 13);
    layer->NewFrame(1.0 / 60, 320, 180);
    const int canvas = Game::UI::UiRecorder::BeginCanvas("Window", false, 1);
    Game::UI::WidgetRecord record;
    record.Id = "Window/button";
    record.Window = "Window";
    record.Layer = canvas;
    Game::UI::UiRecorder::Add(record);
    layer->Render();
    ASSERT_EQ(Game::UI::UiRecorder::Widgets().size(), 1u);

    // The game restarts: a new interface, drawn up to the same frame, records nothing.
    layer.reset();
    layer.emplace("/nonexistent/font.ttf", 13);
    layer->NewFrame(1.0 / 60, 320, 180);
    layer->Render();
    EXPECT_TRUE(Game::UI::UiRecorder::Widgets().empty());
    EXPECT_TRUE(Game::UI::UiRecorder::Canvases().empty());

    layer.reset();
    Game::UI::UiRecorder::SetEnabled(false);
    Game::UI::UiRecorder::Clear();
}

} // namespace
