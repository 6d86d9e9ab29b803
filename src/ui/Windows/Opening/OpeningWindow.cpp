/*
 * Runs the shared part of the windows that sell a construction: price and build time, open
 * requirements, the buy button, and the countdown with its two ways to shorten it. Build creates
 * the widgets and wires the operations and conditions once; a derived window then passes its
 * target to ShowTargetData and answers QueryTarget and BuildTarget for it. Changes in the timer,
 * the prestige condition or the buy button lead to Refresh, which recomputes the view from
 * _target. ClearTarget lets go of the target's timer.
 */
#include "ui/Windows/Opening/OpeningWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Conditions/ICondition.h"
#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Formatting/TimeConvertor.h"
#include "framework/Timers/TimeTimer.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/AdsWatching.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/PurchaseButtons.h"
#include "ui/Widgets/TargetIntValueCondition.h"
#include "ui/Widgets/Text.h"
#include "ui/Windows/Room/RoomTexts.h"
#include "ui/Windows/WindowFrame.h"
#include "ui/Windows/WindowParts.h"
#include "world_state/Core/BusinessState.h"
#include "world_state/Core/Prestige.h"
#include "world_state/Operations/BuildHurry.h"
#include "world_state/Operations/Construction.h"
#include "world_state/Operations/IOperation.h"

namespace Game::UI::Windows::Opening {

using Room::Tr;
using Room::TrFormat;

// Holds while no building of the target runs: the buy button is off while the timer runs, so a
// second press never pays again.
class BuildIdleCondition final : public Vorn::Common::ICondition {
public:
    Vorn::Sink<bool>& CorrectChanged() override { return _correctChanged; }
    bool IsCorrect() const override { return _isCorrect; }
    // Ignored on purpose of the rule: the condition follows the timer alone and cannot be switched
    // off.
    void SetActive(bool) override {}
    // Drops the subscriptions to the previous timer first, so that one can no longer change the
    // answer. A null timer is allowed and counts as idle.
    void Follow(Vorn::Time::Timer::TimeTimer* timer) {
        _started.Disconnect();
        _stopped.Disconnect();
        _timer = timer;
        if (timer != nullptr) {
            _started = timer->Started().Subscribe([this] { Evaluate(); });
            _stopped = timer->Stopped().Subscribe([this] { Evaluate(); });
        }
        Evaluate();
    }

private:
    void Evaluate() {
        const bool correct = _timer == nullptr || !_timer->IsActive();
        // Listeners hear only real changes: following a second idle timer after a first one raises
        // no event.
        if (correct != _isCorrect) {
            _isCorrect = correct;
            _correctChanged.Invoke(correct);
        }
    }
    Vorn::Event<bool> _correctChanged;
    bool _isCorrect = true;
    Vorn::Time::Timer::TimeTimer* _timer = nullptr;
    Vorn::ScopedConnection _started, _stopped;
};

namespace {
// As a player reads it ("2 min"), in every window the same.
std::string Duration(double seconds) {
    return TextFormat::DurationText(seconds);
}
} // namespace

// Defined here because the unique_ptr members need complete types, among them BuildIdleCondition,
// which exists only in this file. The connections are declared last in the class and so are
// destroyed first, before the conditions they listen to.
OpeningWindow::OpeningWindow() = default;
OpeningWindow::~OpeningWindow() = default;

void OpeningWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
                          Core::World::BusinessState& business,
                          Vorn::Common::Currency::ICurrency<double>& money,
                          Vorn::Common::Currency::ICurrency<int>& gems) {
    using namespace Style;
    Engine::Runtime::BuildScope scope(runtime);
    _business = &business;
    _construction = std::make_unique<Operations::Construction>(money, business.Prestige(), business.Rooms());
    _hurry = std::make_unique<Operations::BuildHurry>(gems);
    // Both callbacks go to virtual methods, so the same buy button serves each kind of window.
    // They read the target when called, not when bound, and need no rebinding when another target
    // is shown.
    _buyOperation = std::make_unique<Operations::BoundOperation>([this] { return QueryTarget(); },
                                                                 [this] { return BuildTarget(); });
    _nameDisplay = frame.Title;
    Engine::GameObject& body = frame.Body->GetGameObject();
    const float w = frame.BodyWidth;

    _descriptionDisplay =
        &Label(runtime, body, "Description", {0, 0, w, 52}, TextStyle::Body, Palette::TextSecondary);
    _descriptionDisplay->SetWidgetId("description");

    auto& card = Child<PanelBackground>(runtime, body, "Price card");
    card.SetRect(0, 62, w, 92);
    card.SetLook(Palette::Card, 12);
    Engine::GameObject& c = card.GetGameObject();
    // The card has two equal columns: with w at 720 each label is 320 wide, the price column
    // starting at 20 and the build time column at 380.
    auto& priceTitle =
        Label(runtime, c, "Price title", {20, 10, w / 2 - 40, 24}, TextStyle::Small, Palette::TextSecondary);
    priceTitle.SetWidgetId("price_title");
    // Built once at start: the fixed texts follow a language picked later.
    priceTitle.GetGameObject().AddComponent<LocalizedTmp>(Loc("opening.price"));
    _priceDisplay =
        &Label(runtime, c, "Price", {20, 38, w / 2 - 40, 40}, TextStyle::HudNumber, Palette::Primary);
    _priceDisplay->SetWidgetId("price");
    Label(runtime, c, "Build time title", {w / 2 + 20, 10, w / 2 - 40, 24}, TextStyle::Small,
          Palette::TextSecondary)
        .GetGameObject()
        .AddComponent<LocalizedTmp>(Loc("opening.build_time"));
    _timerTimeDisplay =
        &Label(runtime, c, "Build time", {w / 2 + 20, 38, w / 2 - 40, 40}, TextStyle::HudNumber);
    _timerTimeDisplay->SetWidgetId("build_time");

    // What is still required (rows added by the kind of window go under the prestige line).
    Engine::GameObject& requirements = runtime.CreateObject("Requirements", &body);
    // Sits at the same height as the building row below, 12 under the price card (62 + 92 + 12 =
    // 166). The two overlap, so Refresh shows one and hides the other.
    requirements.AddComponent<UiElement>().SetRect(0, 166, w, 110);
    _requirements = &requirements;
    _prestigeRequired =
        &Label(runtime, requirements, "Prestige required", {0, 0, w, 30}, TextStyle::Body, Palette::Warning);
    _prestigeRequired->SetWidgetId("prestige_required");

    // While building: the countdown, the reward button and the gem finish.
    Engine::GameObject& building = runtime.CreateObject("Building", &body);
    building.AddComponent<UiElement>().SetRect(0, 166, w, 150);
    _buildingRow = &building;
    _timerDisplay = &Label(runtime, building, "Countdown", {0, 0, w, 40}, TextStyle::HudNumber);
    _timerDisplay->SetWidgetId("timer");
    Engine::GameObject& reward = runtime.CreateObject("Reward panel", &building);
    // The reward and gem halves leave 24 between them: with w at 720 the first ends at 348 and the
    // second starts at 372.
    reward.AddComponent<UiElement>().SetRect(0, 52, w / 2 - 12, 90);
    _rewardPanel = &reward;
    _rewardButton = &Child<Widgets::Button>(runtime, reward, "Reward");
    _rewardButton->SetRect(0, 0, w / 2 - 12, 56);
    _rewardButton->SetLook(Widgets::ButtonLook::Reward);
    _rewardButton->SetIcon(Icon::Reward);
    _rewardButton->SetWidgetId("reward");
    _rewardText = &Label(runtime, reward, "Reward text", {0, 60, w / 2 - 12, 24}, TextStyle::Small,
                         Palette::TextSecondary);
    _gems = &Child<Widgets::Button>(runtime, building, "Gems");
    _gems->SetRect(w / 2 + 12, 52, w / 2 - 12, 56);
    _gems->SetIcon(Icon::Gem);
    _gems->SetTextColor(Engine::Color::Hex(Palette::TextOnDark));
    _gems->SetWidgetId("gems");
    _reduceTimeButton = &_gems->GetGameObject().AddComponent<Vorn::Purchased::ReduceTimeButton>();
    _reduceTimeButton->SetButton(_gems);
    // The gem button is also the place where its price is written, so no separate price label
    // exists.
    _reduceTimeButton->SetPriceText(_gems);
    // The button gets a plain pointer to an operation this window owns. It has no timer yet;
    // ShowTargetData supplies one for each target.
    _reduceTimeButton->Init(_hurry.get());
    Label(runtime, building, "Gems text", {w / 2 + 12, 112, w / 2 - 12, 24}, TextStyle::Small,
          Palette::TextSecondary)
        .GetGameObject()
        .AddComponent<LocalizedTmp>(Loc("opening.finish_now"));
    // Hidden until Refresh finds a running timer.
    building.SetActive(false);

    Engine::GameObject& footer = frame.Footer->GetGameObject();
    _buy = &Child<Widgets::Button>(runtime, footer, "Buy");
    _buy->SetAnchor(1, 0);
    _buy->SetRect(0, 0, 300, 56);
    _buy->SetIcon(Icon::Money);
    _buy->SetWidgetId("buy");
    _buyButton = &_buy->GetGameObject().AddComponent<Vorn::Purchased::ConditionDoubleBuyButton>();
    _buyButton->SetButton(_buy);
    _buyButton->SetCurrency(&money);
    _buyButton->SetOperation(_buyOperation.get());

    // The start-up step: prestige, the building rule and the kind's own rules check the buy button
    // again when they change (the operation decides).
    _prestigeCondition = std::make_unique<Vorn::Purchased::TargetIntValueCondition>(business.Prestige(), 0);
    _idleCondition = std::make_unique<BuildIdleCondition>();
    _buyButton->AddCondition(_prestigeCondition.get());
    _buyButton->AddCondition(_idleCondition.get());
    // Lets the derived window add its own rules after the shared ones; the base version adds none.
    AddConditions(*_buyButton);
    // Passes the stored value back through the setter, now that the reward widgets exist, to write
    // their texts. Minutes chosen before Build are kept this way.
    SetReduceTimeMinutsAds(_reduceTimeMinutsAds);
    // Subscribed at the end of Build, when the widgets and conditions that Refresh touches all
    // exist.
    _buyChanged = _buyButton->Changed().Subscribe([this](bool) { Refresh(); });
    _prestigeChanged = _prestigeCondition->CorrectChanged().Subscribe([this](bool) { Refresh(); });
}

// Can be called before Build: the value is stored and the texts wait until the widgets exist. Zero
// or negative minutes are replaced by the default, so -5 becomes 30.
void OpeningWindow::SetReduceTimeMinutsAds(int minutes) {
    if (minutes <= 0) {
        Engine::Log::Warning("[OpeningWindow] {} minutes off per reward is no reward; using {}", minutes,
                             DefaultReduceTimeMinutsAds);
        minutes = DefaultReduceTimeMinutsAds;
    }
    _reduceTimeMinutsAds = minutes;
    const std::string text = TrFormat(Loc("opening.reward_minutes"), {std::int64_t{minutes}});
    if (_rewardButton != nullptr) {
        _rewardButton->SetText(text);
    }
    // The setter may run many times, and this check keeps it from adding a second LocalizedTmp to
    // the label.
    if (_rewardText != nullptr && _rewardText->GetGameObject().GetComponent<LocalizedTmp>() == nullptr) {
        _rewardText->GetGameObject().AddComponent<LocalizedTmp>(Loc("opening.reward_free"));
    }
}

// Replaces the source of rewards at any time. The subscription is made here only while the window
// is active; otherwise OnEnable makes it, so rewards are not handled while the window is disabled.
void OpeningWindow::SetAdsWatching(Vorn::Ads::UI::IAdsWatching* watching) {
    _watched.Disconnect();
    _adsButtonsState = watching;
    if (watching != nullptr && IsActiveAndEnabled()) {
        _watched = watching->Watched().Subscribe([this](bool) { OnWatched(); });
    }
}

void OpeningWindow::ShowTargetData(const Target& target) {
    // Stored before anything else, because the condition changes below can already trigger
    // Refresh, which reads _target.
    _target = target;
    if (_nameDisplay != nullptr) {
        _nameDisplay->SetText(target.NameKey.empty() ? target.NameFallback : Tr(target.NameKey));
    }
    _descriptionDisplay->SetText(target.DescriptionKey.empty() ? std::string() : Tr(target.DescriptionKey));
    _buyButton->SetPrice(target.OpenPrice);
    _priceDisplay->SetText(TextFormat::PriceText(target.OpenPrice));
    _timerTimeDisplay->SetText(Duration(target.OpenTime));
    _prestigeCondition->SetTarget(target.RequiredPrestige);
    _idleCondition->Follow(target.OpenTimer);
    _reduceTimeButton->SetTimer(target.OpenTimer);
    // Disconnected explicitly because a target without a timer makes no new connections, and the
    // old target's timer would go on refreshing this window.
    _tick.Disconnect();
    _started.Disconnect();
    _stopped.Disconnect();
    if (target.OpenTimer != nullptr) {
        _tick = target.OpenTimer->Tick().Subscribe([this](double) { ShowCountdown(); });
        _started = target.OpenTimer->Started().Subscribe([this] { Refresh(); });
        _stopped = target.OpenTimer->Stopped().Subscribe([this] { Refresh(); });
    }
    Refresh();
}

// Releases the timer in the three places that hold it: the idle condition, the gem button and
// _target. The name, price and other texts stay as they were. Afterwards a reward or a countdown
// update does nothing, since both check the timer for null.
void OpeningWindow::ClearTarget() {
    _tick.Disconnect();
    _started.Disconnect();
    _stopped.Disconnect();
    _idleCondition->Follow(nullptr);
    _reduceTimeButton->SetTimer(nullptr);
    _target.OpenTimer = nullptr;
}

// Adds to the button's own state that the target must not be open yet. False before Build.
bool OpeningWindow::CanBuy() const {
    return _buyButton != nullptr && _buyButton->IsOn() && !TargetIsOpen();
}

void OpeningWindow::Refresh() {
    // OnEnable can get here before Build has made the widgets.
    if (_buyButton == nullptr) {
        return;
    }
    // Picks one of two views: a running timer shows the countdown row, otherwise the requirements
    // and the buy button are shown.
    const bool building = _target.OpenTimer != nullptr && _target.OpenTimer->IsActive();
    _buildingRow->SetActive(building);
    _requirements->SetActive(!building);
    _buy->GetGameObject().SetActive(!building);
    // Shown only while the prestige is too low. The line lies inside the requirements row, so it
    // is hidden during building as well.
    _prestigeRequired->GetGameObject().SetActive(!_prestigeCondition->IsCorrect());
    // The gate, how far it is, and what raises prestige.
    const std::int64_t prestige = _business != nullptr ? _business->Prestige().Value() : 0;
    _prestigeRequired->SetText(
        TrFormat(Loc("opening.prestige_gate"), {std::int64_t{_target.RequiredPrestige}, prestige}));
    const bool on = CanBuy();
    _buy->SetInteractable(on);
    _buy->SetText(Tr(Loc("ui.build")) + "  " + TextFormat::PriceText(_target.OpenPrice));
    std::string reason;
    if (!on) {
        // Asks the operation itself why it refuses, so the text and the actual rule cannot drift
        // apart. Prestige and the required room have their own wording.
        const Operations::Refusal refusal = QueryTarget().Reason;
        if (refusal == Operations::Refusal::Prestige) {
            reason = TrFormat(Loc("ui.needs_prestige"), {std::int64_t{_target.RequiredPrestige}});
        } else if (refusal == Operations::Refusal::RequiredRoom) {
            reason = ExtraRefusal();
        }
        // The price is the fallback for the other refusals, and also for a required room when
        // ExtraRefusal returns nothing, as the base version does.
        if (reason.empty()) {
            reason = TrFormat(Loc("ui.needs"), {TextFormat::PriceText(_target.OpenPrice)});
        }
    }
    // Set on each pass, so a button that is on again gets an empty reason instead of keeping the
    // last one.
    _buy->SetDisabledReason(reason);
    ShowCountdown();
}

// Runs on each timer tick, and also from Refresh so that the time is right at once rather than
// after the next tick. With no active timer the old text stays, in a row that Refresh has hidden.
void OpeningWindow::ShowCountdown() {
    if (_target.OpenTimer != nullptr && _target.OpenTimer->IsActive()) {
        _timerDisplay->SetText(TrFormat(Loc("opening.ready_in"), {Duration(_target.OpenTimer->LeftTime())}));
    }
}

void OpeningWindow::OnEnable() {
    Window::OnEnable();
    // An empty connection stands in when Build has not run yet.
    _purchased = _buyButton != nullptr ? _buyButton->Purchased().Subscribe([this] { OnPurchased(); })
                                       : Vorn::ScopedConnection{};
    if (_adsButtonsState != nullptr) {
        _watched = _adsButtonsState->Watched().Subscribe([this](bool) { OnWatched(); });
    }
    // Brings the view up to date with whatever changed while the window was disabled.
    Refresh();
}

// Only the purchase and reward subscriptions end here. Those to the target's timer last until
// ClearTarget or the next ShowTargetData.
void OpeningWindow::OnDisable() {
    _purchased.Disconnect();
    _watched.Disconnect();
    Window::OnDisable();
}

void OpeningWindow::OnPurchased() {
    Refresh(); // the operation has paid and started the building
}

void OpeningWindow::OnWatched() {
    if (_target.OpenTimer != nullptr) {
        // The setting is in minutes and converted to seconds: the default 30 takes 1800 seconds
        // off per reward. A reward that arrives with no timer set has no effect.
        Operations::BuildHurry::TakeTimeOff(*_target.OpenTimer, _reduceTimeMinutsAds * 60.0);
    }
}

} // namespace Game::UI::Windows::Opening
