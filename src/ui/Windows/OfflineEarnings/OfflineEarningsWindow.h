#pragma once
// OfflineEarningsWindow: what the prison earned while the game was away. The time counted against
// the most that counts (text and bar), the money, a reward button that doubles it and a gem button
// that triples it; each closes the window. The money is paid when the window starts closing (added
// silently: no money effect), so closing without choosing pays the plain amount; if the game quits
// while the window is open the amount is paid then, before the last save.
//
// Supports: ids "OfflineEarningsWindow/collect" (close and take the plain amount),
// "OfflineEarningsWindow/double", "OfflineEarningsWindow/triple", "OfflineEarningsWindow/money",
// "OfflineEarningsWindow/time"; a reward that is not a finite, non-negative amount (nothing paid,
// logged); GotReward(multiplier) after paying.
// Does not support: paying twice for one opening.

#include "framework/Events/Event.h"
#include "ui/Windows/Window.h"
#include "ui/Windows/WindowFrame.h"

#include <cstdint>
#include <memory>

namespace Vorn::Ads::UI {
class IAdsWatching;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}
namespace Vorn::Purchased {
class IntBuyButton;
}
namespace Game::Core {
class OfflineEarnings;
}
namespace Game::Operations {
class BoundOperation;
class OfflineCollection;
} // namespace Game::Operations
namespace Game::UI::Widgets {
class ProgressBar;
}

namespace Game::UI::Windows::OfflineEarnings {

class OfflineEarningsWindow final : public Window {
public:
    static constexpr int DefaultPrice = 10; // gems for ×3

    OfflineEarningsWindow();
    ~OfflineEarningsWindow() override;

    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame);
    // Start-up step: the references and the gem price.
    void Init(Core::OfflineEarnings* offlineEarnings, Vorn::Common::Currency::ICurrency<double>* money,
              Vorn::Common::Currency::ICurrency<std::int32_t>* gems, int price = DefaultPrice);
    // The reward button that doubles (set by the scene builder, who puts the rewards' button on it).
    void SetAdsWatching(Vorn::Ads::UI::IAdsWatching* adsWatching) { _adsWatching = adsWatching; }
    Widgets::Button* DoubleButton() { return _double; }
    Widgets::Button* TripleButton() { return _triple; }
    Widgets::Button* CollectButton() { return _collect; }

    void Open(double rewardMinutes, double money);
    double Money() const { return _money; }
    int Multiplier() const { return _multiplier; }
    Vorn::Sink<int>& GotReward() { return _gotReward; }
    const char* TypeName() const override { return "OfflineEarningsWindow"; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

private:
    void Pay();

    Widgets::Text* _moneyDisplay = nullptr;
    Widgets::Text* _currentTime = nullptr;
    Widgets::Text* _maximumTime = nullptr;
    Widgets::ProgressBar* _progressBar = nullptr;
    Widgets::Button* _double = nullptr;
    Widgets::Button* _triple = nullptr;
    Widgets::Button* _collect = nullptr;
    Vorn::Purchased::IntBuyButton* _buyButton = nullptr;
    Vorn::Ads::UI::IAdsWatching* _adsWatching = nullptr;
    Core::OfflineEarnings* _offlineEarnings = nullptr;
    std::unique_ptr<Operations::OfflineCollection> _collection;
    std::unique_ptr<Operations::BoundOperation> _triplePayment;
    Vorn::Event<int> _gotReward;
    double _money = 0.0;
    int _multiplier = 1;
    bool _paid = true; // nothing owed until opened
    Vorn::ScopedConnection _watched;
    Vorn::ScopedConnection _purchased;
    Vorn::ScopedConnection _closing;
};

} // namespace Game::UI::Windows::OfflineEarnings
