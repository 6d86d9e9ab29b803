/*
 * Runs the opening window of a single room, including the panel for a room that has to be open
 * first. The room is chosen by ShowTarget or Open, and the opening signal makes Fill pass it to
 * both the required-room display and the shared target view. One OpenRoomCondition, owned by the
 * window, serves the display, the buy button and the refusal text, so all three follow the same
 * rule. The window closes itself once the shown room reports that it is open.
 */
#include "ui/Windows/Opening/RoomOpeningWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "prison_world/Conditions/OpenRoomCondition.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/PurchaseButtons.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Operations/Construction.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::UI::Windows::Opening {

// Constructor and destructor are defaulted here because the unique_ptr needs the complete
// OpenRoomCondition type to delete it, and this .cpp includes it.
RoomOpeningWindow::RoomOpeningWindow() = default;
RoomOpeningWindow::~RoomOpeningWindow() = default;

void RoomOpeningWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                              Core::World::BusinessState& business,
                              Vorn::Common::Currency::ICurrency<double>& money,
                              Vorn::Common::Currency::ICurrency<int>& gems) {
    // Must exist before the display's Init dereferences it below; creating it ahead of the base
    // Build also means AddConditions has a condition to hand over from then on.
    _openRoomCondition = std::make_unique<Conditions::OpenRoomCondition>(business.Rooms());
    OpeningWindow::Build(runtime, frame, business, money, gems);
    Engine::Runtime::BuildScope scope(runtime);
    auto& panel = runtime.CreateObject("Room required", RequirementsParent()).AddComponent<Widgets::Button>();
    panel.SetRect(0, 38, 460, 52);
    panel.SetLook(Widgets::ButtonLook::Secondary);
    panel.SetTextColor(Engine::Color::Hex(Style::Palette::Warning));
    panel.SetIcon(Style::Icon::Lock);
    panel.SetWidgetId("room_required");
    _roomRequiredDisplay.SetParts(this, &panel);
    _roomRequiredDisplay.Init(*_openRoomCondition);
    panel.GetGameObject().SetActive(false);
    _opening = Opening().Subscribe([this](Window&) { Fill(); });
}

void RoomOpeningWindow::AddConditions(Vorn::Purchased::ConditionDoubleBuyButton& buy) {
    // The button gets a raw pointer while ownership stays with the window, so the condition must
    // not be replaced while the button uses it.
    buy.AddCondition(_openRoomCondition.get());
}

std::string RoomOpeningWindow::ExtraRefusal() const {
    // A text is given only when the condition fails and can name its room; in the other cases the
    // empty string means there is nothing to add.
    if (_openRoomCondition != nullptr && !_openRoomCondition->IsCorrect() &&
        _openRoomCondition->RoomState() != nullptr) {
        return Room::TrFormat(Loc("ui.needs_room"),
                              {Room::Tr(_openRoomCondition->RoomState()->Config().Name)});
    }
    return {};
}

void RoomOpeningWindow::ShowTarget(Selectable::SelectionTarget kind, int id) {
    // Another kind of target, or a call before the business is set, leaves the previously chosen
    // room in place.
    if (kind == Selectable::SelectionTarget::Room && Business() != nullptr) {
        _roomState = Business()->Rooms().GetItem(id);
    }
}

void RoomOpeningWindow::Open(Core::World::Rooms::RoomState& room) {
    _roomState = &room;
    Window::Open();
}

void RoomOpeningWindow::Open() {
    // Opens over the room already stored by ShowTarget or an earlier Open; if there is none, Fill
    // returns early.
    Window::Open();
}

void RoomOpeningWindow::Fill() {
    if (_roomState == nullptr) {
        return;
    }
    const auto& config = _roomState->Config();
    Target target;
    target.NameKey = config.Name;
    target.DescriptionKey = config.Description;
    target.OpenPrice = config.OpenPrice;
    target.OpenTime = config.OpenTime;
    target.RequiredPrestige = config.RequiredPrestige;
    target.OpenTimer = &_roomState->OpenTimer();
    _roomRequiredDisplay.SetRoom(*_roomState);
    ShowTargetData(target);
    _openChanged = _roomState->OpenChanged().Subscribe([this](Core::World::Rooms::RoomState&, bool open) {
        if (open) {
            Close();
        }
    });
}

bool RoomOpeningWindow::TargetIsOpen() const {
    return _roomState != nullptr && _roomState->IsOpen();
}

Operations::OperationAnswer RoomOpeningWindow::QueryTarget() const {
    return _roomState != nullptr ? Construction().QueryBuild(*_roomState)
                                 : Operations::OperationAnswer{Operations::Refusal::NoTarget};
}

Operations::OperationAnswer RoomOpeningWindow::BuildTarget() {
    return _roomState != nullptr ? Construction().Build(*_roomState)
                                 : Operations::OperationAnswer{Operations::Refusal::NoTarget};
}

void RoomOpeningWindow::OnDisable() {
    _openChanged.Disconnect();
    // The panel is hidden along with the target, but _roomState survives, so ShownRoom still
    // answers after the window has closed.
    _roomRequiredDisplay.SetActive(false);
    ClearTarget();
    OpeningWindow::OnDisable();
}

} // namespace Game::UI::Windows::Opening
