/*
 * Builds the tutorial's layer over the game in one call and then keeps the block panel in step
 * with the hand. Build creates the objects parent first, wires the dialog's pieces to each other
 * and routes taps on the block panel to the dialog. After that, LateUpdate turns the hand's target
 * rectangle into the block panel's hole. Both blockers are ordered below the canvas that holds the
 * dialog and the hand, so those stay above the dimming.
 */
#include "tutorial/Overlay/TutorialOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "tutorial/Dialogs/BigDialog.h"
#include "tutorial/Dialogs/BigDialogAnimation.h"
#include "tutorial/Dialogs/TextDialog.h"
#include "tutorial/Overlay/Hand.h"
#include "ui/Core/Canvas.h"
#include "ui/Tutorial/DialogPanel.h"
#include "ui/Tutorial/HandPointer.h"
#include "ui/Tutorial/InputBlocker.h"
#include "ui/Widgets/Button.h"

namespace Game::Tutorial {

TutorialOverlay& TutorialOverlay::Build(Engine::Runtime& runtime, Engine::GameObject& parent) {
    Engine::GameObject& root = runtime.CreateObject("Tutorial overlay", &parent);
    auto& overlay = root.AddComponent<TutorialOverlay>();

    Engine::GameObject& block = runtime.CreateObject("block", &root);
    overlay._block = &block.AddComponent<UI::Tutorial::InputBlocker>();
    overlay._block->SetCanvasId("TutorialBlock");
    overlay._block->SetOrder(BlockOrder);
    // Both blockers start inactive, and IsBlocking stays false until one of them is switched on.
    block.SetActive(false);
    Engine::GameObject& pause = runtime.CreateObject("pause", &root);
    overlay._pause = &pause.AddComponent<UI::Tutorial::InputBlocker>();
    overlay._pause->SetCanvasId("TutorialPause");
    // One above the block panel and still below the canvas: 901, between 900 and 920.
    overlay._pause->SetOrder(BlockOrder + 1);
    overlay._pause->SetDim(0);
    pause.SetActive(false);

    Engine::GameObject& canvasObject = runtime.CreateObject("Tutorial", &root);
    overlay._canvas = &canvasObject.AddComponent<UI::Canvas>();
    overlay._canvas->SetCanvasId("Tutorial");
    overlay._canvas->SetOrder(CanvasOrder);

    Engine::GameObject& panelObject = runtime.CreateObject("Dialog", &canvasObject);
    overlay._panel = &panelObject.AddComponent<UI::Tutorial::DialogPanel>();
    overlay._panel->SetWidgetId("dialog");
    overlay._panel->PlaceAtTop(false);
    // The next button: the whole panel, drawn as nothing (the panel is its look).
    Engine::GameObject& nextObject = runtime.CreateObject("Next", &panelObject);
    auto& next = nextObject.AddComponent<UI::Widgets::Button>();
    next.SetLook(UI::Widgets::ButtonLook::Icon);
    next.SetRect(0, 0, UI::Tutorial::DialogPanel::Width, UI::Tutorial::DialogPanel::Height);
    panelObject.SetActive(false);

    Engine::GameObject& handObject = runtime.CreateObject("Hand", &canvasObject);
    auto& pointer = handObject.AddComponent<UI::Tutorial::HandPointer>();
    // The Hand sits on the root, not on the pointer's object, because it switches that object on
    // and off itself.
    overlay._hand = &root.AddComponent<Hand>();
    overlay._hand->SetPointer(&pointer);
    handObject.SetActive(false);

    // The dialog's logic has its own object beside the canvas, so hiding the panel does not
    // deactivate it.
    Engine::GameObject& dialogObject = runtime.CreateObject("Dialog logic", &root);
    auto& text = dialogObject.AddComponent<TextDialog>();
    text.SetTextDisplay(overlay._panel);
    auto& animation = dialogObject.AddComponent<BigDialogAnimation>();
    animation.SetDialogPanel(overlay._panel);
    animation.Init();
    overlay._dialog = &dialogObject.AddComponent<BigDialog>();
    overlay._dialog->Setup(overlay._panel, &next, &text, &animation, overlay._hand);

    // A tap on the dimmed screen goes on with a dialog, as a tap on the dialog does.
    BigDialog* dialog = overlay._dialog;
    // The overlay keeps the connection and drops it when destroyed, so no tap is passed on to the
    // dialog afterwards.
    overlay._blockTapped = overlay._block->Tapped().Subscribe([dialog] { dialog->Next(); });
    return overlay;
}

Engine::GameObject* TutorialOverlay::FindPanel(std::string_view name) const {
    if (name == "block") {
        return &_block->GetGameObject();
    }
    if (name == "pause") {
        return &_pause->GetGameObject();
    }
    return nullptr;
}

bool TutorialOverlay::IsBlocking() const {
    return _block->GetGameObject().ActiveInHierarchy() || _pause->GetGameObject().ActiveInHierarchy();
}

void TutorialOverlay::LateUpdate() {
    // The hole follows the hand's target; no hole while the hand is home or its target is hidden.
    std::optional<UI::ScreenRect> hole = _hand->TargetRect();
    if (hole) {
        const float pad = UI::Tutorial::InputBlocker::HolePadding;
        // The corner moves out by the padding and the size grows by twice that: with a padding of
        // 10, 100 by 40 becomes 120 by 60.
        hole = UI::ScreenRect{hole->X - pad, hole->Y - pad, hole->W + 2 * pad, hole->H + 2 * pad};
    }
    // Set on every update, even when empty, so an old hole does not outlast its target.
    _block->SetHole(hole);
    // A light dim while the dialog talks, a deeper one around the spot the hand shows.
    _block->SetDim(hole ? 0.3f : 0.15f);
}

} // namespace Game::Tutorial
