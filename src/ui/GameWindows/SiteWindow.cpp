/*
 * Shows one room, prison block or prison sector and lets the player pay to start building it.
 * Build lays the widgets out once, then ShowTarget turns a kind and an id into a state pointer and
 * refreshes the texts. From there Update calls Refresh about four times a second, so the countdown
 * and the button follow the game state without events. A click runs BuildTarget, which asks
 * BuildRefusal, the same check that enables the button. Build has to come first, since Refresh
 * returns early while there is no title.
 */
#include "ui/GameWindows/SiteWindow.h"

#include "engine/core/Runtime.h"
#include "engine/time/Time.h"
#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Formatting/TimeConvertor.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Text.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/GameCurrency.h"
#include "world_state/Core/Prestige.h"
#include "world_state/Prison/PrisonBlockState.h"
#include "world_state/Prison/PrisonConfig.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Rooms/RoomState.h"
#include "world_state/Rooms/RoomStateCollection.h"

#include <imgui.h>

namespace Game::UI::GameWindows {

using Selectable::SelectionTarget;

namespace {

// Falls back to the key itself while no localization exists, so a label shows its key instead of
// being blank.
std::string Tr(const char* key) {
    auto* localization = Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : std::string(key);
}

std::string Tr(const char* key, FormatArg value) {
    const FormatArg values[] = {std::move(value)};
    return TextFormat::Format(Tr(key), values);
}

// For keys that come out of the game's config at run time, such as room names, with the same
// fallback to the key.
std::string TrKey(const std::string& key) {
    auto* localization = Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : key;
}

} // namespace

// The big round badge left of the status: a hammer for a site, a clock while building, a check.
class StatusIcon final : public UiElement {
public:
    Style::Icon Icon = Style::Icon::Build;
    bool BlocksPointer() const override { return false; }

protected:
    void OnDraw(DrawContext& context, const ScreenRect& rect) override {
        if (context.List == nullptr) {
            return;
        }
        context.List->AddCircleFilled(ImVec2(rect.CenterX(), rect.CenterY()), rect.W / 2,
                                      Style::Packed(0xE8DFCC, context.Alpha), 32);
        // The icon keeps 22% of the width free on each side. For the 96-unit badge that is about
        // 21 units, leaving an icon of about 54, whose corners lie 38 from the centre and so stay
        // inside the circle's radius of 48.
        const float inset = rect.W * 0.22f;
        Style::DrawIcon(context.List, Icon,
                        {rect.X + inset, rect.Y + inset, rect.W - 2 * inset, rect.H - 2 * inset},
                        context.Alpha);
    }
};

void SiteWindow::Build(Engine::Runtime& runtime, const WindowFrame& frame) {
    using namespace Style;
    _title = frame.Title;
    auto& card = runtime.CreateObject("Card", &frame.Body->GetGameObject()).AddComponent<PanelBackground>();
    card.SetRect(0, 0, frame.BodyWidth, frame.BodyHeight);
    card.SetLook(Palette::Card, 12);
    _icon = &runtime.CreateObject("Status icon", &card.GetGameObject()).AddComponent<StatusIcon>();
    _icon->SetRect(20, 20, 96, 96);
    _status = &runtime.CreateObject("Status", &card.GetGameObject()).AddComponent<Widgets::Text>();
    // The text starts at 136, right of the badge that ends at 116, and the width leaves 20 units
    // free at the card's right edge (136 + 20 = 156).
    _status->SetRect(136, 18, frame.BodyWidth - 156, 56);
    _status->SetWidgetId("status");
    _detail = &runtime.CreateObject("Detail", &card.GetGameObject()).AddComponent<Widgets::Text>();
    _detail->SetRect(136, 76, frame.BodyWidth - 156, 40);
    _detail->SetRgb(Palette::TextSecondary);
    _detail->SetWidgetId("detail");

    _build = &runtime.CreateObject("Build", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    _build->SetAnchor(1, 0);
    _build->SetRect(0, 0, 250, 56);
    _build->SetIcon(Icon::Money);
    _build->SetWidgetId("build");
    _build->Clicked().Subscribe(this, &SiteWindow::BuildTarget);
    _closeFooter =
        &runtime.CreateObject("Close", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    _closeFooter->SetAnchor(1, 0);
    // Build takes the rightmost 250 units of the footer, so an offset of 266 leaves a gap of 16
    // between the two buttons.
    _closeFooter->SetRect(-266, 0, 170, 56);
    _closeFooter->SetLook(Widgets::ButtonLook::Secondary);
    _closeFooter->SetWidgetId("dismiss");
    // The window is built once at start, so its fixed text follows later language changes.
    _closeFooter->GetGameObject().AddComponent<LocalizedTmp>(Loc("ui.close"));
    // A second way to close the window, beside the cross that the frame has already registered.
    AddCloseButton(_closeFooter);
}

// Clears all three pointers first, so at most one is set afterwards; the other methods pick their
// branch by which one is not null. If the id is not found, all three stay null and the queries
// return false or 0.
void SiteWindow::ShowTarget(SelectionTarget kind, int id) {
    _kind = kind;
    _id = id;
    _room = nullptr;
    _block = nullptr;
    _sector = nullptr;
    auto* business = Core::World::BusinessState::Instance();
    if (business != nullptr) {
        if (kind == SelectionTarget::Room) {
            _room = business->Rooms().GetItem(id);
        } else if (kind == SelectionTarget::Sector) {
            _sector = business->Prison().GetItem(id);
        } else {
            // A block is looked up by its id alone, so every sector has to be asked for it.
            for (auto& sector : business->Prison()) {
                if (auto* block = sector.GetItem(id)) {
                    _block = block;
                }
            }
        }
    }
    Refresh();
}

bool SiteWindow::IsOpenTarget() const {
    return _room != nullptr    ? _room->IsOpen()
           : _block != nullptr ? _block->IsOpen()
                               : _sector != nullptr && _sector->IsOpen();
}

bool SiteWindow::IsBuilding() const {
    if (_room != nullptr) {
        return _room->OpenTimer().IsActive();
    }
    if (_block != nullptr) {
        return _block->OpenTimer().IsActive();
    }
    return _sector != nullptr && _sector->OpenTimer().IsActive();
}

// The price that BuildRefusal tests, BuildTarget pays and the button shows, so all three agree; 0
// when no target is set.
double SiteWindow::Price() const {
    return _room != nullptr     ? _room->Config().OpenPrice
           : _block != nullptr  ? _block->Config().OpenPrice
           : _sector != nullptr ? _sector->Config().OpenPrice
                                : 0;
}

// Used for the build time text of a closed site. The casts drop any fraction of a second.
int SiteWindow::OpenTime() const {
    return _room != nullptr     ? _room->Config().OpenTime
           : _block != nullptr  ? int(_block->Config().OpenTime)
           : _sector != nullptr ? int(_sector->Config().OpenTime)
                                : 0;
}

int SiteWindow::RequiredPrestige() const {
    return _room != nullptr     ? _room->Config().RequiredPrestige
           : _block != nullptr  ? _block->Config().RequiredPrestige
           : _sector != nullptr ? _sector->Config().RequiredPrestige
                                : 0;
}

// Tests in a fixed order and returns the first reason found: already open or building, prestige,
// required room, money. A player who lacks both prestige and money is told about the prestige
// only.
std::string SiteWindow::BuildRefusal() const {
    if (IsOpenTarget() || IsBuilding()) {
        // Only has to be non-empty to stop BuildTarget; Refresh hides the button in these two
        // states.
        return "-";
    }
    auto* business = Core::World::BusinessState::Instance();
    // The needed value itself is enough: with 3 required, prestige 3 passes and 2 is refused.
    if (business != nullptr && business->Prestige().Value() < RequiredPrestige()) {
        return Tr(Loc("ui.needs_prestige"), std::int64_t(RequiredPrestige()));
    }
    // A required room id of 0 means that the room depends on no other. An id that finds no room
    // does not block the building either.
    if (_room != nullptr && _room->Config().RequiredRoomId != 0 && business != nullptr) {
        auto* required = business->Rooms().GetItem(_room->Config().RequiredRoomId);
        if (required != nullptr && !required->IsOpen()) {
            return Tr(Loc("ui.needs_room"), TrKey(required->Config().Name));
        }
    }
    auto* currency = Core::World::GameCurrency::Instance();
    // Without a currency object the building is refused, as if the money were short.
    if (currency == nullptr || !currency->Money().CheckSpend(Price())) {
        return Tr(Loc("ui.needs"), Vorn::ScientificNotation::ToScnString(Price(), 2));
    }
    return {};
}

// Checks again at the click, because the button's state can be up to a quarter of a second old.
void SiteWindow::BuildTarget() {
    if (!BuildRefusal().empty()) {
        return;
    }
    auto* currency = Core::World::GameCurrency::Instance();
    // The money is taken before the building starts, and a failed payment leaves the target
    // untouched. All other conditions must be checked above this line, as nothing here pays the
    // money back.
    if (currency == nullptr || !currency->Money().TrySpend(Price())) {
        return;
    }
    if (_room != nullptr) {
        _room->Build();
    } else if (_block != nullptr) {
        _block->Build();
    } else if (_sector != nullptr) {
        _sector->Build();
    }
    // Switches to the building state at once instead of waiting for the next timed refresh.
    Refresh();
}

void SiteWindow::Update() {
    // Counts in unscaled time, so the refresh rate does not depend on the game's time scale.
    _refreshIn -= Engine::Time::UnscaledDeltaTime();
    if (_refreshIn <= 0) {
        Refresh();
    }
}

void SiteWindow::Refresh() {
    // Reset here and not in Update, so a refresh from ShowTarget or BuildTarget also restarts the
    // quarter second.
    _refreshIn = 0.25;
    if (_title == nullptr) {
        return;
    }
    if (_room != nullptr) {
        _title->SetText(TrKey(_room->Config().Name));
    } else {
        // Blocks and sectors have no name of their own here; their number is put into a shared
        // text.
        _title->SetText(
            Tr(_kind == SelectionTarget::Sector ? Loc("sector.name") : Loc("block.name"), std::int64_t(_id)));
    }
    const bool open = IsOpenTarget();
    const bool building = IsBuilding();
    // Open is tested before building, so a target that reports both is shown as open.
    if (open) {
        _icon->Icon = Style::Icon::Check;
        _status->SetText(Tr(Loc("site.open")));
        _detail->SetText(
            _room != nullptr ? Tr(Loc("site.level"), std::int64_t(_room->Improvement().CurrentLevel())) : "");
    } else if (building) {
        double left = 0;
        if (_room != nullptr) {
            left = _room->OpenTimer().LeftTime();
        } else if (_block != nullptr) {
            left = _block->OpenTimer().LeftTime();
        } else if (_sector != nullptr) {
            left = _sector->OpenTimer().LeftTime();
        }
        _icon->Icon = Style::Icon::Timer;
        _status->SetText(Tr(Loc("site.building"), Vorn::Time::TimeConvertor::GetStringTime(left)));
        _detail->SetText("");
    } else {
        _icon->Icon = Style::Icon::Build;
        _status->SetText(Tr(Loc("site.closed")));
        _detail->SetText(Tr(Loc("site.build_time"), Vorn::Time::TimeConvertor::GetStringTime(OpenTime())));
    }
    _build->GetGameObject().SetActive(!open && !building);
    // One result drives both the enabled state and the reason, so the two cannot disagree. It is
    // worked out on each refresh, so the button comes on by itself once the player has enough
    // money.
    const std::string refusal = BuildRefusal();
    _build->SetInteractable(refusal.empty());
    _build->SetDisabledReason(refusal);
    _build->SetText(Tr(Loc("ui.build")) + "  " + Vorn::ScientificNotation::ToScnString(Price(), 2));
}

} // namespace Game::UI::GameWindows
