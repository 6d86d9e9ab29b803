#pragma once
// What the room, block and sector opening windows share: the name and description, the money price
// and build time, what is still required (a prestige level; for rooms, another room), the Buy button,
// and once building has started the countdown with the reward button (30 minutes off per press) and
// the gem button (finishes at once). The window closes when its target opens.
//
// Supports: Buy on only while the construction operation allows it (the money, the prestige, the
// required room, no building running: a second buy never pays again), saying why while off; the
// click, the reward and the gem button all go through that operation; the reward button through any
// IAdsWatching the scene puts on its panel (SetAdsWatching); Widget ids "<Window>/buy", "/price",
// "/build_time", "/timer", "/reward", "/gems", "/prestige_required", "/room_required", "/close".
// Does not support: buying without the window (the state's Build does that).

#include "framework/Events/Event.h"
#include "ui/Windows/Window.h"
#include "world_state/Operations/OperationAnswer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Runtime;
class GameObject;
} // namespace Engine
namespace Game::UI::GameWindows {
struct WindowFrame;
}
namespace Game::UI::Widgets {
class Button;
class Text;
} // namespace Game::UI::Widgets
namespace Vorn::Ads::UI {
class IAdsWatching;
}
namespace Vorn::Common::Currency {
template <class T> class ICurrency;
}
namespace Vorn::Purchased {
class ConditionDoubleBuyButton;
class ReduceTimeButton;
class TargetIntValueCondition;
} // namespace Vorn::Purchased
namespace Vorn::Time::Timer {
class TimeTimer;
}
namespace Game::Core::World {
class BusinessState;
}
namespace Game::Operations {
class BoundOperation;
class BuildHurry;
class Construction;
} // namespace Game::Operations

namespace Game::UI::Windows::Opening {

class BuildIdleCondition;

class OpeningWindow : public Windows::Window {
public:
    static constexpr float Width = 760, Height = 500; // layout units
    static constexpr int DefaultReduceTimeMinutsAds = 30;

    OpeningWindow();
    ~OpeningWindow() override;

    // Builds the body into the frame and runs the start-up step (the currencies and conditions).
    void Build(Engine::Runtime& runtime, const GameWindows::WindowFrame& frame,
               Core::World::BusinessState& business, Vorn::Common::Currency::ICurrency<double>& money,
               Vorn::Common::Currency::ICurrency<int>& gems);
    // The scene's reward button on this window's reward panel.
    void SetAdsWatching(Vorn::Ads::UI::IAdsWatching* watching);
    void SetReduceTimeMinutsAds(int minutes);
    int ReduceTimeMinutsAds() const { return _reduceTimeMinutsAds; }
    Engine::GameObject* RewardPanel() const { return _rewardPanel; }
    Widgets::Button* RewardButton() const { return _rewardButton; }
    Widgets::Text* RewardText() const { return _rewardText; }
    Widgets::Button* BuyButton() const { return _buy; }
    Widgets::Button* GemsButton() const { return _gems; }
    Vorn::Purchased::ReduceTimeButton* ReduceTime() const { return _reduceTimeButton; }
    bool CanBuy() const;

protected:
    // What the window shows, given by the kind of window as it opens.
    struct Target {
        std::string NameKey, DescriptionKey;
        std::string NameFallback; // shown when the name key is empty
        double OpenPrice = 0;
        int OpenTime = 0; // seconds
        int RequiredPrestige = 0;
        Vorn::Time::Timer::TimeTimer* OpenTimer = nullptr;
    };
    void ShowTargetData(const Target& target);
    void ClearTarget();
    virtual bool TargetIsOpen() const = 0;
    // The construction operation's two forms on the target shown.
    virtual Operations::OperationAnswer QueryTarget() const = 0;
    virtual Operations::OperationAnswer BuildTarget() = 0;
    Operations::Construction& Construction() const { return *_construction; }
    // Added to the buy button's rules by a kind of window that has more (the required room).
    virtual void AddConditions(Vorn::Purchased::ConditionDoubleBuyButton& buy) { (void)buy; }
    virtual std::string ExtraRefusal() const { return {}; }
    // The room window's body is laid out under the common rows; this is where extra panels go.
    Engine::GameObject* RequirementsParent() const { return _requirements; }
    Core::World::BusinessState* Business() const { return _business; }
    void OnDisable() override;
    void OnEnable() override;

private:
    void OnPurchased();
    void OnWatched();
    void Refresh();
    void ShowCountdown();

    Core::World::BusinessState* _business = nullptr;
    Widgets::Text* _nameDisplay = nullptr;
    Widgets::Text* _descriptionDisplay = nullptr;
    Widgets::Text* _priceDisplay = nullptr;
    Widgets::Text* _timerTimeDisplay = nullptr;
    Widgets::Text* _timerDisplay = nullptr;
    Widgets::Text* _prestigeRequired = nullptr;
    Widgets::Button* _buy = nullptr;
    Widgets::Button* _gems = nullptr;
    Widgets::Button* _rewardButton = nullptr;
    Widgets::Text* _rewardText = nullptr;
    Engine::GameObject* _rewardPanel = nullptr;
    Engine::GameObject* _requirements = nullptr;
    Engine::GameObject* _buildingRow = nullptr;
    Vorn::Purchased::ConditionDoubleBuyButton* _buyButton = nullptr;
    Vorn::Purchased::ReduceTimeButton* _reduceTimeButton = nullptr;
    Vorn::Ads::UI::IAdsWatching* _adsButtonsState = nullptr;
    int _reduceTimeMinutsAds = DefaultReduceTimeMinutsAds;
    std::unique_ptr<Vorn::Purchased::TargetIntValueCondition> _prestigeCondition;
    std::unique_ptr<BuildIdleCondition> _idleCondition;
    std::unique_ptr<Operations::Construction> _construction;
    std::unique_ptr<Operations::BuildHurry> _hurry;
    std::unique_ptr<Operations::BoundOperation> _buyOperation;
    Target _target;
    Vorn::ScopedConnection _purchased, _watched, _buyChanged, _prestigeChanged, _tick, _started, _stopped;
};

} // namespace Game::UI::Windows::Opening
