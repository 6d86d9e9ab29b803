/*
 * Builds and refreshes the window that reports on the prison's satisfaction, needs, head count and
 * income. Build creates the widgets and one NeedItem per row from the ids alone; Init later
 * resolves those ids against the prison given through Setup, so both must come before it. From
 * then on Refresh runs on opening and on every Update, comparing each value with the one last
 * written and touching a widget only if it differs or the language has changed. The _shown fields
 * and NeedItem::Shown are that memory, and OnEnable resets them to -1 to force a full rewrite.
 */
#include "ui/Windows/Prisoners/PrisonersWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/Image.h"
#include "ui/Widgets/ProgressBar.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/WindowParts.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Prison/PrisonerNeeds.h"
#include "world_state/Prison/PrisonersProfit.h"

#include <algorithm>
#include <cmath>

namespace Game::UI::Windows::Prisoners {

namespace {
constexpr float Gap = 16;           // layout units between cards
constexpr float NeedRowHeight = 44; // layout units
constexpr int NeedColumns = 2;

// Without a Localization instance the key itself becomes the text. The key must not be null, which
// is why Refresh tests the result of NeedKey first.
std::string Tr(const char* key) {
    auto* localization = Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : std::string(key);
}

std::string Format(const char* key, std::vector<FormatArg> values) {
    return TextFormat::Format(Tr(key), values);
}

// At most one decimal, as every percentage the windows show.
std::string Percent(double share) {
    // Takes a share, not a percentage: 0.25 is passed on as 25.
    return Format(Loc("prisoners.percent"), {Vorn::ScientificNotation::ToScnString(share * 100.0, 1)});
}

// The language file's name of a need.
const char* NeedKey(Improved::Data::ImprovedBonusType type) {
    using Improved::Data::ImprovedBonusType;
    switch (type) {
    case ImprovedBonusType::Food:
        return Loc("need.food");
    case ImprovedBonusType::Health:
        return Loc("need.health");
    case ImprovedBonusType::Mood:
        return Loc("need.mood");
    case ImprovedBonusType::Hygiene:
        return Loc("need.hygiene");
    case ImprovedBonusType::Security:
        return Loc("need.security");
    case ImprovedBonusType::Cleanliness:
        return Loc("need.cleanliness");
    default:
        // A type without a name here yields null, and Refresh then labels the row with the need's
        // numeric id.
        return nullptr;
    }
}

// A need's share of what the prisoners need: min(1, total ÷ target), full when nothing is needed.
double NeedShare(Core::World::Prisonable::PrisonerNeed& need) {
    const int target = need.TargetPoints().Value();
    // Also keeps a zero target out of the division below.
    if (target <= 0) {
        return 1.0;
    }
    const double share = need.TotalPoints().Value() / target;
    // 50 points against a target of 40 are cut to 1. A non-finite result becomes 0 because clamp
    // would let NaN through, and NaN differs even from itself, so Refresh would rewrite the row on
    // every update.
    return std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
}
} // namespace

void PrisonersWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                            std::vector<int> needIds) {
    using namespace Style;
    Engine::Runtime::BuildScope scope(runtime);
    frame.Title->GetGameObject().AddComponent<LocalizedTmp>(Loc("prisoners.title"));
    Engine::GameObject& body = frame.Body->GetGameObject();
    const float w = frame.BodyWidth;

    // The satisfaction: its name, the per cent and the bar.
    auto& satisfaction = Child<PanelBackground>(runtime, body, "Satisfaction");
    satisfaction.SetRect(0, 0, w, 92);
    satisfaction.SetLook(Palette::Card, 12);
    Engine::GameObject& s = satisfaction.GetGameObject();
    Label(runtime, s, "Name", {20, 10, w * 0.6f, 34}, TextStyle::Body)
        .GetGameObject()
        .AddComponent<LocalizedTmp>(Loc("prisoners.satisfaction"));
    _satisfactionDisplay =
        &Label(runtime, s, "Value", {w * 0.6f, 8, w * 0.4f - 20, 38}, TextStyle::HudNumber);
    _satisfactionDisplay->SetAlign(Align::Right);
    _satisfactionDisplay->SetWidgetId("satisfaction");
    _satisfactionBar = &Child<Widgets::ImageFillProgressBar>(runtime, s, "Bar");
    _satisfactionBar->SetAnimated(true);
    _satisfactionBar->SetRect(20, 54, w - 40, 22);
    _satisfactionBar->SetColors(Palette::Primary, Palette::Disabled);
    _satisfactionBar->SetWidgetId("satisfaction_bar");

    // The needs, two columns.
    const std::size_t count = std::min<std::size_t>(needIds.size(), 12);
    // Rounds up so that an odd last need still gets a row: 5 needs give (5 + 1) / 2 = 3 rows.
    const int rows = static_cast<int>((count + NeedColumns - 1) / NeedColumns);
    const float needsTop = 92 + Gap;
    // 44 units hold the title and 8 pad the bottom, so 3 rows make a card of 44 + 132 + 8 = 184.
    // The cards below are placed from this height and move down as rows are added.
    const float needsHeight = 44 + rows * NeedRowHeight + 8;
    auto& needs = Child<PanelBackground>(runtime, body, "Needs");
    needs.SetRect(0, needsTop, w, needsHeight);
    needs.SetLook(Palette::Card, 12);
    Engine::GameObject& n = needs.GetGameObject();
    Label(runtime, n, "Title", {20, 8, w - 40, 30}, TextStyle::Body)
        .GetGameObject()
        .AddComponent<LocalizedTmp>(Loc("prisoners.needs"));
    // The 40 is the card's padding of 20 on both sides; one Gap separates the two columns.
    const float columnWidth = (w - 40 - Gap) / NeedColumns;
    for (std::size_t i = 0; i < count; ++i) {
        NeedItem item;
        item.Id = needIds[i];
        const std::string index = std::to_string(i);
        // Rows fill left to right, then down: index 3 lands in column 1 of row 1, at y = 42 + 44 =
        // 86.
        const float x = 20 + static_cast<float>(i % NeedColumns) * (columnWidth + Gap);
        const float y = 42 + static_cast<float>(i / NeedColumns) * NeedRowHeight;
        const float nameWidth = columnWidth * 0.42f;
        const float valueWidth = 72;
        item.Name =
            &Label(runtime, n, "Need name", {x, y, nameWidth, 30}, TextStyle::Small, Palette::TextSecondary);
        item.Name->SetWidgetId("need_name/" + index);
        item.Bar = &Child<Widgets::ImageFillProgressBar>(runtime, n, "Need bar");
        item.Bar->SetAnimated(true);
        // The bar takes what the name and value leave, with 6 units free on either side. In a
        // column of 300 the name has 126 and the value 72, so the bar is 300 - 126 - 72 - 12 = 90
        // wide.
        item.Bar->SetRect(x + nameWidth + 6, y + 8, columnWidth - nameWidth - valueWidth - 12, 14);
        item.Bar->SetColors(Palette::Primary, Palette::Disabled);
        item.Bar->SetWidgetId("need/" + index);
        item.Value = &Label(runtime, n, "Need value", {x + columnWidth - valueWidth, y, valueWidth, 30},
                            TextStyle::Small);
        item.Value->SetAlign(Align::Right);
        item.Value->SetWidgetId("need_value/" + index);
        // The item is stored with Need still null; Init fills it in, and Refresh skips the row
        // until then.
        _needItems.push_back(item);
    }

    // The prisoners, the profit and the prestige bonus, three cards in a row.
    const float infoTop = needsTop + needsHeight + Gap;
    // Two gaps between three cards: a body 632 wide gives (632 - 32) / 3 = 200 each, starting at
    // 0, 216 and 432.
    const float infoWidth = (w - 2 * Gap) / 3;
    // Makes one card with a localized caption and an icon, and returns only its value text, the
    // part Refresh has to reach later.
    auto info = [&](int column, const char* name, const char* key, const char* id,
                    Icon icon) -> Widgets::Text& {
        auto& card = Child<PanelBackground>(runtime, body, name);
        card.SetRect(column * (infoWidth + Gap), infoTop, infoWidth, 84);
        card.SetLook(Palette::Card, 12);
        Engine::GameObject& c = card.GetGameObject();
        Label(runtime, c, "Name", {16, 8, infoWidth - 32, 26}, TextStyle::Small, Palette::TextSecondary)
            .GetGameObject()
            .AddComponent<LocalizedTmp>(key);
        auto& view = Child<Widgets::Image>(runtime, c, "Icon");
        view.SetRect(14, 40, 32, 32);
        view.SetIcon(icon);
        auto& value = Label(runtime, c, "Value", {54, 38, infoWidth - 66, 38}, TextStyle::HudNumber);
        value.SetWidgetId(id);
        return value;
    };
    _prisonersDisplay = &info(0, "Prisoners", Loc("prisoners.prisoners"), "prisoners", Icon::Prisoner);
    _profitDisplay = &info(1, "Profit", Loc("prisoners.profit"), "profit", Icon::Money);
    _prestigeBonusDisplay = &info(2, "Prestige bonus", Loc("prisoners.prestige"), "prestige", Icon::Prestige);

    auto& dismiss = Child<Widgets::Button>(runtime, frame.Footer->GetGameObject(), "Close");
    dismiss.SetAnchor(1, 0);
    dismiss.SetRect(0, 0, 170, 56);
    dismiss.SetLook(Widgets::ButtonLook::Secondary);
    dismiss.SetWidgetId("dismiss");
    dismiss.GetGameObject().AddComponent<LocalizedTmp>(Loc("ui.close"));
    AddCloseButton(&dismiss);
}

void PrisonersWindow::BuildHudButton(Engine::Runtime& runtime, Engine::GameObject& hudRoot) {
    auto& button = Child<Widgets::Button>(runtime, hudRoot, "prisoners");
    button.SetAnchor(1, 0.5f);
    button.SetRect(-20, -84, 64, 64);
    button.SetLook(Widgets::ButtonLook::Secondary);
    button.SetIcon(Style::Icon::Prisoner);
    button.SetWidgetId("prisoners");
    _hudClicked = button.Clicked().Subscribe([this] {
        // A click counts only while the window is fully closed, so pressing the button again
        // cannot reopen a window that is already showing.
        if (State() == StateWindow::Close) {
            Open();
        }
    });
}

void PrisonersWindow::Init() {
    // Both the start-up and the first OnEnable may call this; whichever comes first does the work.
    if (_initialized) {
        return;
    }
    // Set before the prison is checked, so a missing prison is logged once and not retried. Setup
    // therefore has to run before the first Init, or the needs stay unresolved.
    _initialized = true;
    if (_prisonState == nullptr) {
        Engine::Log::Error("[Prisoners] The window has no prison; it shows nothing");
        return;
    }
    auto& needs = _prisonState->PrisonerNeeds();
    for (NeedItem& item : _needItems) {
        item.Need = needs.GetItem(item.Id);
        // A missing need is not fatal: the null pointer stays, and the other rows work as usual.
        if (item.Need == nullptr) {
            Engine::Log::Warning("[Prisoners] The prison has no need {}; its row stays empty", item.Id);
        }
    }
}

void PrisonersWindow::OnEnable() {
    Window::OnEnable();
    if (!_initialized) {
        Init(); // opened before the start-up reached it
    }
    // Shown afresh on every opening: the bars jump to the current values, the texts are rewritten.
    _shownSatisfaction = _shownProfit = _shownPrestige = -1;
    // With the language forgotten too, Refresh sees a change of language and rewrites every text,
    // whatever the values are.
    _shownPrisoners = _shownPlaces = _shownLanguage = -1;
    for (NeedItem& item : _needItems) {
        item.Shown = -1;
    }
    Refresh();
}

void PrisonersWindow::Refresh() {
    // The satisfaction text stands for all widgets here: Build sets them together, so while it is
    // null the others cannot be used either.
    if (_prisonState == nullptr || _satisfactionDisplay == nullptr) {
        return;
    }
    auto* localization = Localization::Instance();
    const int language = localization != nullptr ? localization->Language() : 0;
    // The formatted texts depend on the language as well as on the value, so a switch must rewrite
    // them even when no number has moved.
    const bool relabel = language != _shownLanguage;
    _shownLanguage = language;

    const double satisfaction = std::clamp(_prisonState->PrisonerNeeds().Satisfaction().Value(), 0.0, 1.0);
    if (satisfaction != _shownSatisfaction || relabel) {
        // Shares are clamped to 0 to 1, so a negative memory can only mean the first refresh since
        // opening. The bar is then reset to the value; later changes go through SetValue on the
        // animated bar.
        const bool first = _shownSatisfaction < 0;
        _shownSatisfaction = satisfaction;
        _satisfactionDisplay->SetText(Percent(satisfaction));
        first ? _satisfactionBar->ResetValue(satisfaction) : _satisfactionBar->SetValue(satisfaction);
    }
    for (NeedItem& item : _needItems) {
        if (item.Need == nullptr) {
            continue;
        }
        // Need names depend on the language alone. They are written here and not in Build because
        // the need's type is known only once Init has found it.
        if (relabel) {
            const char* key = NeedKey(item.Need->NeedType());
            item.Name->SetText(key != nullptr ? Tr(key) : std::to_string(item.Id));
        }
        const double share = NeedShare(*item.Need);
        if (share != item.Shown || relabel) {
            const bool first = item.Shown < 0;
            item.Shown = share;
            item.Value->SetText(Percent(share));
            // Exactly half still counts as normal: 0.5 gets the text colour, 0.49 the warning
            // colour.
            item.Value->SetRgb(share < 0.5 ? Style::Palette::Warning : Style::Palette::Text);
            first ? item.Bar->ResetValue(share) : item.Bar->SetValue(share);
        }
    }
    const int prisoners = _prisonState->VisitorCount().Value();
    const int places = _prisonState->PlaceCounter().Value();
    // Both numbers share one text, so a change in either rewrites it.
    if (prisoners != _shownPrisoners || places != _shownPlaces || relabel) {
        _shownPrisoners = prisoners;
        _shownPlaces = places;
        _prisonersDisplay->SetText(TextFormat::Format(
            "{0}/{1}", std::vector<FormatArg>{std::int64_t{prisoners}, std::int64_t{places}}));
    }
    auto& profit = _prisonState->PrisonersProfit();
    const double income = profit.Value();
    if (income != _shownProfit || relabel) {
        _shownProfit = income;
        _profitDisplay->SetText(
            Format(Loc("ui.per_hour"), {Vorn::ScientificNotation::ToScnString(income, 2)}));
    }
    const double prestige = profit.PrestigeProfit().Value();
    if (prestige != _shownPrestige || relabel) {
        _shownPrestige = prestige;
        // The bonus is a share as well but is not clamped: 0.25 is written as 25 per cent after
        // the plus, and 1.5 as 150.
        _prestigeBonusDisplay->SetText("+" + Percent(prestige));
    }
}

} // namespace Game::UI::Windows::Prisoners
