/*
 * Shows the game's main numbers as icon-and-text values and keeps them in step with the game
 * state. Build creates the values once under the HUD's object and ends with a first Refresh; after
 * that Update calls Refresh every frame. Refresh compares each number with the one last shown and
 * formats new text only on a difference, while the goal line is searched for at intervals and
 * hidden behind open windows. Each state object is looked up anew and may be absent, in which case
 * its values keep their last text.
 */
#include "ui/Hud/Hud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "ui/Hud/NextGoal.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/TextDraw.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/ValueDisplays.h"
#include "ui/Windows/WindowActivity.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/Prestige.h"
#include "world_state/Prison/PrisonState.h"
#include "world_state/Prison/PrisonersProfit.h"
#include "world_state/Rooms/UtilityService.h"
#include "world_state/Shared/GameCurrency.h"
#include "world_state/Shared/WorldTime.h"

#include <cmath>
#include <cstdio>
#include <imgui.h>

namespace Game::UI::Hud {

void HudValue::OnDraw(DrawContext& context, const ScreenRect& rect) {
    ImDrawList* list = context.List;
    if (list == nullptr) {
        return;
    }
    const float s = context.Scale;
    const float a = context.Alpha;
    if (_pill) {
        const float r = rect.H / 2;
        // The shadow goes in first, shifted right and down, so that the pill covers all but its
        // edge. A radius of half the height makes the ends round.
        list->AddRectFilled(ImVec2(rect.X + 2 * s, rect.Y + 4 * s),
                            ImVec2(rect.X + rect.W + 2 * s, rect.Y + rect.H + 4 * s),
                            Style::Packed(0x000000, 0.18f * a), r);
        list->AddRectFilled(ImVec2(rect.X, rect.Y), ImVec2(rect.X + rect.W, rect.Y + rect.H),
                            Style::Packed(Style::Palette::HudPill, a), r);
    }
    const float icon = rect.H * (_pill ? 0.78f : 0.7f);
    const float pad = _pill ? (rect.H - icon) / 2 : 0;
    Style::DrawIcon(list, _icon, {rect.X + pad, rect.CenterY() - icon / 2, icon, icon}, a);
    const Style::TextStyle style = _large ? Style::TextStyle::HudNumber : Style::TextStyle::Small;
    const ScreenRect text{rect.X + pad + icon + 8 * s, rect.Y, rect.W - pad * 2 - icon - 14 * s, rect.H};
    Style::DrawText(list, _text, style, s * (_large ? 1.25f : 1.0f), text,
                    _pill ? Style::Palette::TextOnDark : Style::Palette::Text, a, Style::Align::Left, false);
}

namespace {
// The id names both the object and the widget, which the dump lists behind the canvas id, as in
// "hud/money".
HudValue& AddValue(Engine::Runtime& runtime, Engine::GameObject& parent, const char* id, Style::Icon icon,
                   bool large) {
    auto& value = runtime.CreateObject(id, &parent).AddComponent<HudValue>();
    value.Setup(icon, large);
    value.SetWidgetId(id);
    return value;
}
} // namespace

void Hud::Build(Engine::Runtime& runtime) {
    SetCanvasId("hud");
    SetOrder(100);
    SetModal(false);
    Engine::GameObject& root = GetGameObject();
    // Top left: money, its income below, then gems.
    _money = &AddValue(runtime, root, "money", Style::Icon::Money, true);
    // The side columns share their rows: the large pill ends at 14 + 52 = 66, the next row runs
    // from 72 to 102 and the last starts at 108, leaving gaps of 6.
    _money->SetRect(16, 14, 250, 52);
    _income = &AddValue(runtime, root, "income", Style::Icon::ArrowUp, false);
    _income->SetRect(30, 72, 190, 30);
    _gems = &AddValue(runtime, root, "gems", Style::Icon::Gem, false);
    _gems->SetRect(30, 108, 190, 30);
    // Top centre: the clock.
    _clock = &AddValue(runtime, root, "clock", Style::Icon::Sun, true);
    _clock->SetAnchor(0.5f, 0);
    _clock->SetRect(0, 14, 150, 52);
    // Top right: prestige, energy, water.
    _prestige = &AddValue(runtime, root, "prestige", Style::Icon::Prestige, true);
    _prestige->SetAnchor(1, 0);
    _prestige->SetRect(-16, 14, 170, 52);
    _energy = &AddValue(runtime, root, "energy", Style::Icon::Energy, false);
    _energy->SetAnchor(1, 0);
    _energy->SetRect(-16, 72, 150, 30);
    _water = &AddValue(runtime, root, "water", Style::Icon::Water, false);
    _water->SetAnchor(1, 0);
    _water->SetRect(-16, 108, 150, 30);
    // Under the clock: the next goal, while no window is open.
    _goal = &AddValue(runtime, root, "goal", Style::Icon::Money, false);
    _goal->SetAnchor(0.5f, 0);
    _goal->SetRect(0, 72, 420, 30);
    // Fills the values at once instead of leaving them blank until the first Update; it needs all
    // the pointers set above.
    Refresh();
}

void Hud::RefreshGoal(Core::World::BusinessState& business, double money) {
    auto* windows = Windows::WindowActivity::Instance();
    // Without a window register the goal is treated as if no window were open.
    const bool windowOpen = windows != nullptr && !windows->Windows().empty();
    // The goal's search walks every room: twice a second is enough for a line that changes with a buy.
    if (!windowOpen && (_goalFrames++ % 30 == 0 || !_goal->GetGameObject().ActiveSelf())) {
        // Reached on every 30th counted frame, or at once when the line is hidden, so it returns
        // without a wait after a window closes. The counter stands still while a window is open.
        const NextGoal goal = NextGoal::Find(business, money);
        auto* localization = Localization::Instance();
        auto tr = [&](const std::string& key) {
            // Without localization the key itself is shown.
            return localization != nullptr ? localization->GetValue(key) : key;
        };
        std::string text;
        if (goal.Exists()) {
            // The goal's own name is preferred; when its key or its translation is empty, the
            // fallback text is formatted with the goal's id.
            std::string name = !goal.NameKey.empty() ? tr(goal.NameKey) : std::string();
            if (name.empty() && !goal.FallbackKey.empty()) {
                const FormatArg id[] = {std::int64_t{goal.Id}};
                name = TextFormat::Format(tr(goal.FallbackKey), id);
            }
            // The argument order is fixed for the translated texts: {0} is the name, {1} the
            // required prestige and {2} the current one. The other two texts get the name and the
            // price.
            if (goal.Missing == NextGoal::Need::Prestige) {
                const FormatArg values[] = {name, std::int64_t{goal.RequiredPrestige},
                                            std::int64_t{business.Prestige().Value()}};
                text = TextFormat::Format(tr(Loc("hud.goal_prestige")), values);
            } else {
                const FormatArg values[] = {name, Vorn::ScientificNotation::ToScnString(goal.Price, 2)};
                text = TextFormat::Format(
                    tr(Loc(goal.Missing == NextGoal::Need::Money ? "hud.goal_money" : "hud.goal_ready")),
                    values);
            }
            _goal->SetIcon(goal.Missing == NextGoal::Need::Prestige ? Style::Icon::Prestige
                                                                    : Style::Icon::Money);
        }
        _goal->SetText(text);
        // No goal means empty text, which hides the line rather than drawing an empty pill.
        _goal->GetGameObject().SetActive(!text.empty());
        return;
    }
    if (windowOpen) {
        _goal->GetGameObject().SetActive(false);
    }
}

void Hud::Refresh() {
    // Build sets this pointer, so a null means the values do not exist yet.
    if (_money == nullptr) {
        return;
    }
    if (auto* currency = Core::World::GameCurrency::Instance()) {
        const double money = currency->Money().Value();
        // The remembered numbers start at -1, so a first value of 0 still counts as a change and
        // gets written.
        if (money != _lastMoney) {
            _lastMoney = money;
            _money->SetText(Vorn::ScientificNotation::ToScnString(money));
        }
        const int gems = currency->Gems().Value();
        if (gems != _lastGems) {
            _lastGems = gems;
            _gems->SetText(Vorn::UI::IntValueDisplay::Format(gems));
        }
    }
    if (auto* business = Core::World::BusinessState::Instance()) {
        const double income = business->Prison().PrisonersProfit().Value();
        // The format is checked too, so a language picked later redraws an unchanged income.
        auto* localization = Localization::Instance();
        std::string format = localization != nullptr ? localization->GetValue(Loc("ui.per_hour")) : "{0} /h";
        if (income != _lastIncome || format != _lastIncomeFormat) {
            _lastIncome = income;
            _lastIncomeFormat = format;
            // Built by append: GCC 12's -Wrestrict misfires on "+" + std::string at -O2.
            std::string amount = "+";
            // The plus sign is part of the argument, so the translated format holds only the
            // placeholder and the unit.
            amount += Vorn::ScientificNotation::ToScnString(income);
            const FormatArg values[] = {amount};
            _income->SetText(TextFormat::Format(format, values));
        }
        const int prestige = business->Prestige().Value();
        if (prestige != _lastPrestige) {
            _lastPrestige = prestige;
            _prestige->SetText(std::to_string(prestige));
        }
        // Generic over the service, with the remembered pair passed by reference so that energy
        // and water each keep their own. The capacity is rounded before the comparison: costs of
        // 12 and a generation of 19.6 show "12/20", and a move to 20.2 rewrites nothing.
        auto utility = [](HudValue* view, auto& service, int& lastCosts, long long& lastCap) {
            const int costs = service.Costs().Value();
            const long long cap = std::llround(service.Generation().Value());
            if (costs != lastCosts || cap != lastCap) {
                lastCosts = costs;
                lastCap = cap;
                view->SetText(std::to_string(costs) + "/" + std::to_string(cap));
            }
        };
        utility(_energy, business->Energy(), _lastEnergy, _lastEnergyCap);
        utility(_water, business->Water(), _lastWater, _lastWaterCap);
        auto* currency = Core::World::GameCurrency::Instance();
        // With no currency object the goal is searched for as if the player had no money.
        RefreshGoal(*business, currency != nullptr ? currency->Money().Value() : 0.0);
    }
    if (auto* time = Core::World::WorldTime::Instance()) {
        const Engine::DateTime now = time->Value();
        // Minutes since midnight, so 14:05 gives 845 and the clock's text is rewritten once per
        // game minute at most.
        const int minute = now.Hour() * 60 + now.Minute();
        if (minute != _lastMinute) {
            _lastMinute = minute;
            char text[8];
            std::snprintf(text, sizeof text, "%02d:%02d", now.Hour(), now.Minute());
            _clock->SetText(text);
            // The sun shows from 06:00 to 20:59. Both switches fall on a new minute, so setting
            // the icon inside this check misses neither.
            _clock->SetIcon(now.Hour() >= 6 && now.Hour() < 21 ? Style::Icon::Sun : Style::Icon::Moon);
        }
    }
}

} // namespace Game::UI::Hud
