/*
 * Builds the window that shows money earned while away, and pays that money once per opening,
 * plain, doubled or tripled. Build makes the widgets, Init binds the currencies and the gem price,
 * and Open fills in the numbers and arms the payment. OnEnable then listens for the reward and the
 * gem purchase. Both choices only set the multiplier and close the window. Payment itself hangs on
 * the closing event, so every way of closing ends in Pay, and the _paid flag keeps a second call
 * from paying again.
 */
#include "ui/Windows/OfflineEarnings/OfflineEarningsWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Currencies/ICurrency.h"
#include "framework/Formatting/ScientificNotationExtension.h"
#include "framework/Formatting/TimeConvertor.h"
#include "saving/SavingGame.h"
#include "ui/Localization/Localization.h"
#include "ui/Localization/Localized.h"
#include "ui/Localization/TextFormat.h"
#include "ui/Style/Theme.h"
#include "ui/Widgets/AdsWatching.h"
#include "ui/Widgets/Button.h"
#include "ui/Widgets/ProgressBar.h"
#include "ui/Widgets/PurchaseButtons.h"
#include "ui/Widgets/Text.h"
#include "world_state/Core/OfflineEarnings.h"
#include "world_state/Operations/IOperation.h"
#include "world_state/Operations/OfflineCollection.h"

#include <algorithm>
#include <cmath>

namespace Game::UI::Windows::OfflineEarnings {

// Defaulted here rather than in the header because the unique_ptr members hold types the header
// only forward declares; this file includes their full definitions.
OfflineEarningsWindow::OfflineEarningsWindow() = default;
OfflineEarningsWindow::~OfflineEarningsWindow() = default;

namespace {
// Falls back to the key itself while there is no Localization instance, so a label is never left
// without text.
std::string Tr(const char* key) {
    auto* localization = Localization::Instance();
    return localization != nullptr ? localization->GetValue(key) : std::string(key);
}
std::string Tr(const char* key, FormatArg value) {
    const FormatArg values[] = {std::move(value)};
    return TextFormat::Format(Tr(key), values);
}
} // namespace

void OfflineEarningsWindow::Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame) {
    using namespace Style;
    frame.Title->GetGameObject().AddComponent<LocalizedTmp>(Loc("offline.title"));
    auto& card = runtime.CreateObject("Card", &frame.Body->GetGameObject()).AddComponent<PanelBackground>();
    card.SetRect(0, 0, frame.BodyWidth, frame.BodyHeight);
    card.SetLook(Palette::Card, 12);
    Engine::GameObject& parent = card.GetGameObject();
    auto& text = runtime.CreateObject("Text", &parent).AddComponent<Widgets::Text>();
    text.SetRect(20, 14, frame.BodyWidth - 40, 34);
    text.SetRgb(Palette::TextSecondary);
    text.GetGameObject().AddComponent<LocalizedTmp>(Loc("offline.text"));
    _moneyDisplay = &runtime.CreateObject("Money", &parent).AddComponent<Widgets::Text>();
    _moneyDisplay->SetRect(20, 52, frame.BodyWidth - 40, 56);
    _moneyDisplay->SetStyle(TextStyle::Big);
    _moneyDisplay->SetAlign(Align::Center);
    _moneyDisplay->SetWidgetId("money");
    _progressBar = &runtime.CreateObject("Progress", &parent).AddComponent<Widgets::ImageFillProgressBar>();
    _progressBar->SetRect(20, 120, frame.BodyWidth - 40, 22);
    _progressBar->SetColors(Palette::Primary, Palette::Disabled);
    _progressBar->SetWidgetId("progress");
    _currentTime = &runtime.CreateObject("Time", &parent).AddComponent<Widgets::Text>();
    // The two time labels share one row, half the inner width each: with a BodyWidth of 540 both
    // are 250 wide, starting at 20 and at 270.
    _currentTime->SetRect(20, 148, (frame.BodyWidth - 40) / 2, 30);
    _currentTime->SetWidgetId("time");
    _maximumTime = &runtime.CreateObject("Maximum", &parent).AddComponent<Widgets::Text>();
    _maximumTime->SetRect(20 + (frame.BodyWidth - 40) / 2, 148, (frame.BodyWidth - 40) / 2, 30);
    _maximumTime->SetAlign(Align::Right);
    _maximumTime->SetRgb(Palette::TextSecondary);
    _maximumTime->SetWidgetId("maximum");

    _double = &runtime.CreateObject("Double", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    _double->SetAnchor(1, 0);
    _double->SetRect(0, 0, 200, 56);
    _double->SetLook(Widgets::ButtonLook::Reward);
    _double->SetIcon(Icon::Reward);
    _double->SetText("×2");
    _double->SetWidgetId("double");
    _triple = &runtime.CreateObject("Triple", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    _triple->SetAnchor(1, 0);
    // The footer offsets step by 216, a 200 wide button plus a gap of 16, so changing a button's
    // width means moving the ones after it.
    _triple->SetRect(-216, 0, 200, 56);
    _triple->SetIcon(Icon::Gem);
    _triple->SetWidgetId("triple");
    _buyButton = &_triple->GetGameObject().AddComponent<Vorn::Purchased::IntBuyButton>();
    _buyButton->SetButton(_triple);
    _collect =
        &runtime.CreateObject("Collect", &frame.Footer->GetGameObject()).AddComponent<Widgets::Button>();
    _collect->SetAnchor(1, 0);
    _collect->SetRect(-432, 0, 170, 56);
    _collect->SetLook(Widgets::ButtonLook::Secondary);
    _collect->GetGameObject().AddComponent<LocalizedTmp>(Loc("offline.collect"));
    _collect->SetWidgetId("collect");
    // Collect has no payment code of its own: it closes the window, and the closing handler pays
    // with the multiplier still at 1.
    AddCloseButton(_collect);
}

void OfflineEarningsWindow::Init(Core::OfflineEarnings* offlineEarnings,
                                 Vorn::Common::Currency::ICurrency<double>* money,
                                 Vorn::Common::Currency::ICurrency<std::int32_t>* gems, int price) {
    _offlineEarnings = offlineEarnings;
    // The payment goes first because its callbacks use _collection. Both stay null when a currency
    // is missing, and Pay then skips the transfer.
    _triplePayment.reset();
    _collection.reset();
    if (money != nullptr && gems != nullptr) {
        _collection = std::make_unique<Operations::OfflineCollection>(*money, *gems);
        // The callbacks read _collection through this when they run, and that is sound because the
        // two objects are created and reset together. The price is captured by value, so a new
        // price needs another Init.
        _triplePayment = std::make_unique<Operations::BoundOperation>(
            [this, price] { return _collection->QueryTriple(price); },
            [this, price] { return _collection->PayTriple(price); });
    }
    if (_buyButton != nullptr) {
        _buyButton->SetCurrency(gems);
        // The button gets a plain pointer while this window keeps ownership, so it must be set
        // again each time Init replaces the operation.
        _buyButton->SetOperation(_triplePayment.get());
        _buyButton->SetPrice(price);
    }
    if (_triple != nullptr) {
        _triple->SetText("×3  " + std::to_string(price));
    }
}

void OfflineEarningsWindow::Open(double rewardMinutes, double money) {
    // NaN, infinity and negative amounts become 0, and the window still opens: -5 is logged, then
    // shown and paid as 0.
    if (!std::isfinite(money) || money < 0.0) {
        Engine::Log::Error("[Offline] An offline reward of {} was refused", money);
        money = 0.0;
    }
    _money = money;
    // Arms Pay for this opening. It has to come before Window::Open, since Pay returns at once
    // while the flag is set.
    _paid = false;
    const double maximum = _offlineEarnings != nullptr ? _offlineEarnings->Time() : 0.0;
    _currentTime->SetText(Vorn::Time::TimeConvertor::GetStringTime(rewardMinutes * 60.0));
    _maximumTime->SetText(Tr(Loc("offline.maximum"), Vorn::Time::TimeConvertor::GetStringTime(maximum)));
    // Time() is in seconds and the reward in minutes, hence the division by 60: 30 minutes against
    // 7200 seconds is 30 / 120, a bar at 0.25. Longer absences stop at 1, and without a positive
    // maximum the bar is shown full.
    _progressBar->ResetValue(maximum > 0.0 ? std::clamp(rewardMinutes / (maximum / 60.0), 0.0, 1.0) : 1.0);
    _moneyDisplay->SetText(Vorn::ScientificNotation::ToScnString(_money, 0));
    Window::Open();
}

void OfflineEarningsWindow::OnEnable() {
    Window::OnEnable();
    // Forgets the choice made in an earlier opening, so closing without a choice pays the plain
    // amount.
    _multiplier = 1;
    if (_adsWatching != nullptr) {
        _watched = _adsWatching->Watched().Subscribe([this](bool) {
            // The multiplier must be set before Close, because the closing handler reads it when
            // it pays.
            _multiplier = 2;
            _moneyDisplay->SetText(Vorn::ScientificNotation::ToScnString(_money * 2, 0));
            Close();
        });
    }
    if (_buyButton != nullptr) {
        _purchased = _buyButton->Purchased().Subscribe([this] {
            // By now the purchase has gone through, and what is left is the money: with _money at
            // 500 the label shows 1500 and Pay calls Take(500, 3).
            _multiplier = 3;
            _moneyDisplay->SetText(Vorn::ScientificNotation::ToScnString(_money * 3, 0));
            Close();
        });
    }
    _closing = Closing().Subscribe([this](Window&) { Pay(); });
}

void OfflineEarningsWindow::OnDisable() {
    _watched.Disconnect();
    _purchased.Disconnect();
    _closing.Disconnect();
    Window::OnDisable();
}

void OfflineEarningsWindow::OnApplicationQuit() {
    // Quitting with the window open still pays what it shows, and saves it: the autosave's own quit
    // save may have run before this one.
    if (State() != StateWindow::Close && !_paid) {
        // Pays with the multiplier as it stands, and before SaveAtQuit so that the save includes
        // the money. A window already closing has paid through its closing handler, and the _paid
        // check keeps it out of here.
        Pay();
        if (auto* saving = Core::Saving::SavingGame::Instance()) {
            saving->SaveAtQuit();
        }
    }
}

void OfflineEarningsWindow::Pay() {
    if (_paid) {
        return;
    }
    // Set before the money moves and the event fires, so a listener that leads back here finds the
    // payment already done.
    _paid = true;
    if (_collection != nullptr) {
        // Takes the base amount and the multiplier separately; _money is never multiplied in
        // place, only in the text shown.
        _collection->Take(_money, _multiplier);
    }
    _gotReward.Invoke(_multiplier);
}

} // namespace Game::UI::Windows::OfflineEarnings
