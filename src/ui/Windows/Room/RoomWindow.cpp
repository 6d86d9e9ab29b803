/*
 * Builds the room window's widgets, hands them to the displays of the content tab, and fills them
 * with the chosen room each time the window opens. ShowTarget or Open with a room only stores the
 * room; the base Open then raises Opening, and the subscription made at the end of Build runs
 * Fill. Fill runs Init if that has not happened yet and passes the room to the tab. Build has to
 * come first, because Init does nothing until the runtime, the business and the list are set.
 */
#include "ui/Windows/Room/RoomWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/Localization/Localized.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/ProgressBar.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Room/PressedImprovedUpgradeButton.h"
#include "ui/Windows/Room/RoomContentDisplay.h"
#include "ui/Windows/Room/RoomContentItem.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "ui/Windows/WindowFrame.h"
#include "ui/Windows/WindowParts.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Rooms/RoomState.h"

namespace Game::UI::Windows::Room {

namespace {
// Rows start at 42 and are 28 apart, so the fourth ends at 152 (42 + 84 + 26). A higher count
// needs that much more height above the progress block at the bottom of the card.
constexpr int MetricSlots = 4;
} // namespace

void RoomWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                       Core::World::BusinessState& business, Vorn::Common::Currency::ICurrency<double>& money,
                       const Improved::Data::ImprovedMetricConfig* metrics) {
    using namespace Style;
    Engine::Runtime::BuildScope scope(runtime);
    _business = &business;
    _nameRoomDisplay = frame.Title;
    Engine::GameObject& body = frame.Body->GetGameObject();
    const float w = frame.BodyWidth;
    const float h = frame.BodyHeight;

    // The list of cards along the top.
    auto& list = Child<RoomContentDisplay>(runtime, body, "Content list");
    list.SetRect(0, 0, w, RoomContentItem::Height);
    list.SetWidgetId("list");
    _contentTab.SetContentDisplay(&list);

    // The picked unit: name, description, bonus, energy and the maximum mark.
    const float top = RoomContentItem::Height + 16;
    // A body 1000 wide gives details of 580 with 548 for text, then a gap of 16 and a metrics card
    // of 404 starting at 596.
    const float detailsW = w * 0.58f;
    auto& details = Child<PanelBackground>(runtime, body, "Details");
    details.SetRect(0, top, detailsW, h - top);
    details.SetLook(Palette::Card, 12);
    Engine::GameObject& d = details.GetGameObject();
    const float inner = detailsW - 32;
    auto& name = Label(runtime, d, "Name", {16, 10, inner, 34}, TextStyle::Title);
    name.SetWidgetId("name");
    auto& description =
        Label(runtime, d, "Description", {16, 46, inner, 46}, TextStyle::Small, Palette::TextSecondary);
    description.SetWidgetId("description");
    auto& header =
        Label(runtime, d, "Bonus header", {16, 98, inner, 24}, TextStyle::Small, Palette::TextSecondary);
    header.SetWidgetId("bonus_header");
    auto& bonus = Label(runtime, d, "Bonus", {16, 122, inner, 34}, TextStyle::HudNumber);
    bonus.SetWidgetId("bonus");
    auto& energy = Label(runtime, d, "Energy costs", {16, 162, inner, 26}, TextStyle::Body, Palette::Text);
    energy.SetWidgetId("energy");
    // Placed from the bottom edge of the card, so it keeps 10 units below it whatever the body
    // height is.
    auto& maxLevel =
        Label(runtime, d, "Max level", {16, h - top - 36, inner, 26}, TextStyle::Body, Palette::Primary);
    maxLevel.GetGameObject().AddComponent<LocalizedTmp>(Loc("room.max_level"));
    maxLevel.SetWidgetId("max_level");

    // The room: its metrics and the levels bought.
    const float mx = detailsW + 16;
    const float mw = w - mx;
    auto& metricsCard = Child<PanelBackground>(runtime, body, "Metrics");
    metricsCard.SetRect(mx, top, mw, h - top);
    metricsCard.SetLook(Palette::Card, 12);
    Engine::GameObject& m = metricsCard.GetGameObject();
    Label(runtime, m, "Metrics title", {16, 10, mw - 32, 28}, TextStyle::Body)
        .GetGameObject()
        .AddComponent<LocalizedTmp>(Loc("room.metrics"));
    std::vector<Widgets::Text*> slots;
    for (int i = 0; i < MetricSlots; ++i) {
        auto& slot = Label(runtime, m, "Metric", {16, 42 + i * 28.0f, mw - 32, 26}, TextStyle::Small);
        slot.SetWidgetId("metric/" + std::to_string(i));
        slots.push_back(&slot);
    }
    // Measured from the bottom: the title row starts 58 above the card's edge, and the bar, 26
    // lower and 16 high, ends 16 above it.
    const float py = h - top - 58;
    Label(runtime, m, "Progress title", {16, py, mw - 120, 22}, TextStyle::Small, Palette::TextSecondary)
        .GetGameObject()
        .AddComponent<LocalizedTmp>(Loc("room.progress"));
    // Its right edge is at mw - 16, in line with the end of the bar below.
    auto& progressText = Label(runtime, m, "Progress count", {mw - 116, py, 100, 22}, TextStyle::Small);
    progressText.SetAlign(Align::Right);
    progressText.SetWidgetId("progress_count");
    auto& bar = Child<Widgets::ImageFillProgressBar>(runtime, m, "Progress");
    bar.SetRect(16, py + 26, mw - 32, 16);
    bar.SetAnimated(true);
    bar.SetWidgetId("progress");

    // The footer: the shortage panels at the left, the upgrade at the right.
    Engine::GameObject& footer = frame.Footer->GetGameObject();
    // Makes both panels alike but for name, id and icon. The caller places them, and their text is
    // left to the required display.
    auto shortage = [&](const char* objectName, const char* id, Icon icon) -> Widgets::Button& {
        auto& button = Child<Widgets::Button>(runtime, footer, objectName);
        button.SetLook(Widgets::ButtonLook::Secondary);
        button.SetTextColor(Engine::Color::Hex(Palette::Warning));
        button.SetIcon(icon);
        button.SetWidgetId(id);
        return button;
    };
    auto& energyPanel = shortage("Energy needed", "energy_needed", Icon::Energy);
    energyPanel.SetRect(0, 0, 250, 56);
    auto& waterPanel = shortage("Water needed", "water_needed", Icon::Water);
    // Starts at 262, which is the energy panel's width of 250 plus a gap of 12.
    waterPanel.SetRect(262, 0, 250, 56);

    auto& upgrade = Child<Widgets::Button>(runtime, footer, "Upgrade");
    upgrade.SetAnchor(1, 0);
    upgrade.SetRect(0, 0, 330, 56);
    upgrade.SetIcon(Icon::ArrowUp);
    upgrade.SetWidgetId("upgrade");
    _upgradeButton = &upgrade.GetGameObject().AddComponent<PressedImprovedUpgradeButton>();
    _upgradeButton->SetButton(&upgrade);

    // The displays keep plain pointers to these widgets, so the widgets must live as long as the
    // displays use them.
    _contentTab.SelectedContentDisplay().SetParts(&name, &description, &maxLevel, _upgradeButton);
    // The state display is a part of the selected content display, but its widgets are handed over
    // separately, since the call above does not pass them on.
    _contentTab.SelectedContentDisplay().StateDisplay().SetParts(&header, &bonus, &energy, metrics);
    _contentTab.MetricsDisplay().SetParts(std::move(slots), &bar, &progressText, metrics);
    // The window passes itself because the panels' events carry the window they sit in.
    _contentTab.RequiredDisplay().SetParts(this, &energyPanel, &waterPanel);

    _runtime = &runtime;
    _money = &money;
    // Hooked to the event and not to one Open overload, so every way of opening that raises
    // Opening fills the window. The connection is a member, which ties the captured this to the
    // window's lifetime.
    _opening = Opening().Subscribe([this](Window&) { Fill(); });
}

void RoomWindow::Init() {
    // Returning before the flag is set lets a call that came too early be repeated later; once the
    // flag is set, further calls do nothing.
    if (_initialized || _runtime == nullptr || _business == nullptr ||
        _contentTab.ContentDisplay() == nullptr) {
        return;
    }
    _initialized = true;
    Engine::Runtime::BuildScope scope(*_runtime);
    // Sized over all the rooms of the business and not for the one shown, because this runs once
    // and the same cards serve whichever room is opened later.
    _contentTab.ContentDisplay()->Init(*_runtime, _money,
                                       RoomContentDisplay::LargestItemCount(_business->Rooms()));
    _contentTab.Init(*_money, _business->Energy(), _business->Water());
}

// Only remembers the room; opening is a separate call. A target of another kind leaves the earlier
// room in place.
void RoomWindow::ShowTarget(Selectable::SelectionTarget kind, int id) {
    if (kind != Selectable::SelectionTarget::Room || _business == nullptr) {
        return;
    }
    _roomState = _business->Rooms().GetItem(id);
}

// The room is stored before the base Open, because Fill reads it while Opening is raised. Only its
// address is kept.
void RoomWindow::Open(Core::World::Rooms::RoomState& room) {
    _roomState = &room;
    Window::Open();
}

// Shows the room stored last. The override is also needed because the overload taking a room would
// otherwise hide the base Open from callers that hold a RoomWindow.
void RoomWindow::Open() {
    Window::Open();
}

void RoomWindow::Fill() {
    // Filled as the opening starts, after any close still running has been completed.
    if (_roomState == nullptr) {
        return;
    }
    // Has to precede the tab's Set, which relies on the cards and conditions made here; after the
    // first time it returns at once.
    Init();
    if (_nameRoomDisplay != nullptr) {
        // The room's own name: its improvement is the renovation every room shares a name for.
        _nameRoomDisplay->SetText(Tr(_roomState->Config().Name));
    }
    _contentTab.Set(*_roomState);
}

// Null until Build has given the tab its list, so the caller has to check the result.
Vorn::Sink<Improved::ImprovedState&>* RoomWindow::UnitSelected() {
    return _contentTab.ContentDisplay() != nullptr ? &_contentTab.ContentDisplay()->Selected() : nullptr;
}

// The stored room is kept, so a later Open without a room shows the same one again.
void RoomWindow::OnDisable() {
    _contentTab.Disable();
    Window::OnDisable();
}

} // namespace Game::UI::Windows::Room
