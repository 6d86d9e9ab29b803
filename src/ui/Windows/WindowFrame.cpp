/*
 * Builds the shell that framed windows share: a centred panel with header, body and footer, two
 * inactive blocking objects, and the animations that use them. MakeWindowObject runs first and
 * gives an inactive object; the caller puts its window component on that object and passes it to
 * BuildWindowFrame. That call hangs the whole tree under the window's object and fills the
 * caller's WindowFrame with pointers to the pieces and the body size. The same id names the
 * object, the canvas and the entry in the windows config that picks the animation.
 */
#include "ui/Windows/WindowFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Core/UiElement.h"
#include "ui/GameWindows/WindowsConfig.h"
#include "ui/Localization/Localization.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Image.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/CenteredWindowAnimation.h"
#include "ui/Windows/EmergenceWindowAnimation.h"
#include "ui/Windows/HidingAnimation.h"
#include "ui/Windows/InstantWindowAnimation.h"
#include "ui/Windows/RetractableWindowAnimation.h"
#include "ui/Windows/RightMoveWindowAnimation.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowParts.h"

namespace Game::UI::GameWindows {

namespace {
constexpr float HeaderHeight = 64; // layout units
constexpr float FooterHeight = 84;
constexpr float Margin = 24;

// The window's open and close animation, as the designers picked it for this window.
void AddAnimation(Engine::GameObject& root, const WindowAnimationConfig& config, UiElement& panel,
                  Windows::Window& window, Engine::GameObject& block) {
    // Every case but Centered returns once its component is added, so a window ends up with
    // exactly one open and close animation.
    switch (config.Type) {
    case WindowAnimationKind::Emergence:
        root.AddComponent<Windows::EmergenceWindowAnimation>().SetParts(&panel, &window, &block);
        return;
    case WindowAnimationKind::Instant:
        root.AddComponent<Windows::InstantWindowAnimation>().SetParts(&panel, &window, &block);
        return;
    case WindowAnimationKind::Retractable: {
        auto& animation = root.AddComponent<Windows::RetractableWindowAnimation>();
        animation.SetParts(&panel, &window, &block);
        // A time of 0 or less means the config sets none, and the animation keeps its own.
        if (config.AnimationTime > 0.0) {
            animation.SetAnimationTime(config.AnimationTime);
        }
        return;
    }
    case WindowAnimationKind::RightMove: {
        auto& animation = root.AddComponent<Windows::RightMoveWindowAnimation>();
        animation.SetParts(&panel, &window, &block);
        if (config.AnimationTime > 0.0) {
            animation.SetAnimationTime(config.AnimationTime);
        }
        return;
    }
    case WindowAnimationKind::Centered:
        break;
    }
    // Reached by Centered and by a Type value that matches no case, so an odd config value still
    // gives a window that can open.
    root.AddComponent<Windows::CenteredWindowAnimation>().SetParts(&panel, &window, &block);
}

} // namespace

Engine::GameObject& MakeWindowObject(Engine::Runtime& runtime, const std::string& id) {
    Engine::GameObject& object = runtime.CreateObject(id);
    object.SetActive(false); // windows start inactive; the animation shows them
    return object;
}

void BuildWindowFrame(Engine::Runtime& runtime, Windows::Window& window, const std::string& id,
                      Style::Icon icon, float width, float height, WindowFrame& frame) {
    using namespace Style;
    Engine::GameObject& root = window.GetGameObject();
    window.SetCanvasId(id);
    window.SetOrder(200);
    frame.Root = &root;

    auto& panel = Child<PanelBackground>(runtime, root, "Panel");
    panel.SetAnchor(0.5f, 0.5f);
    panel.SetRect(0, 0, width, height);
    panel.SetLook(Palette::Panel, PanelRounding, true);
    frame.Panel = &panel;

    auto& header = Child<PanelBackground>(runtime, panel.GetGameObject(), "Header");
    header.SetRect(0, 0, width, HeaderHeight);
    header.SetLook(Palette::Header, PanelRounding);
    header.SetTopOnly(true);
    auto& iconView = Child<Widgets::Image>(runtime, header.GetGameObject(), "Icon");
    // The icon spans 20 to 56 across and sits 14 from the top: 14 + 36 + 14 fills the 64 of the
    // header.
    iconView.SetRect(Margin - 4, 14, 36, 36);
    iconView.SetIcon(icon);
    auto& title = Child<Widgets::Text>(runtime, header.GetGameObject(), "Title");
    // The title starts at 68, 12 past the icon, and stops 80 short of the right edge to leave the
    // close button room. At width 600 it is 452 wide and ends at 520.
    title.SetRect(Margin + 44, 0, width - 2 * Margin - 44 - 56, HeaderHeight);
    title.SetStyle(TextStyle::Title);
    title.SetRgb(Palette::TextOnDark);
    title.SetWidgetId("title");
    frame.Title = &title;
    auto& close = Child<Widgets::Button>(runtime, header.GetGameObject(), "Close");
    close.SetAnchor(1, 0);
    close.SetRect(-14, 12, 40, 40);
    close.SetLook(Widgets::ButtonLook::Close);
    close.SetIcon(Icon::Close);
    close.SetWidgetId("close");
    window.AddCloseButton(&close);
    frame.CloseButton = &close;

    auto& body = Child<UiElement>(runtime, panel.GetGameObject(), "Body");
    frame.BodyWidth = width - 2 * Margin;
    // At height 500 the body gets 500 - 64 - 84 - 48 = 304. It then runs from 88 to 392, one
    // margin above the footer at 416.
    frame.BodyHeight = height - HeaderHeight - FooterHeight - 2 * Margin;
    body.SetRect(Margin, HeaderHeight + Margin, frame.BodyWidth, frame.BodyHeight);
    frame.Body = &body;
    auto& footer = Child<UiElement>(runtime, panel.GetGameObject(), "Footer");
    // The footer gives up one margin of its height, so its content ends 24 above the panel's lower
    // edge.
    footer.SetRect(Margin, height - FooterHeight, width - 2 * Margin, FooterHeight - Margin);
    frame.Footer = &footer;

    Engine::GameObject& block = runtime.CreateObject("Block panel", &root);
    block.AddComponent<BlockPanel>();
    block.SetActive(false);
    AddAnimation(root, WindowsConfig::Current().AnimationFor(id), panel, window, block);
    // A second blocking object, so that the hiding animation and the open and close animation each
    // hold their own.
    Engine::GameObject& hidingBlock = runtime.CreateObject("Hiding block", &root);
    hidingBlock.AddComponent<BlockPanel>();
    hidingBlock.SetActive(false);
    root.AddComponent<Windows::HidingAnimation>().SetParts(&panel, &hidingBlock);
}

} // namespace Game::UI::GameWindows
