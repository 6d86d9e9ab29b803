#pragma once
// RestPoint: a visitor walks to the entry spot, is placed at the rest spot (lying or seated, its agent
// off) for exactly the interaction time, then stands at the exit spot and leaves. Taken out while it
// rests, it is put at the exit spot at once.

#include "engine/core/GameObject.h"
#include "framework/Timers/ProgressTimer.h"
#include "movement/Interactable/Common/InteractionPoint.h"
#include "movement/Interactable/Gathering/GatheringPoint.h"

#include <memory>

namespace Game::Interactable::Rest {

class RestPoint final : public Common::InteractionPoint {
public:
    void Setup(Gathering::GatheringPoint* inputPoint, const Engine::GameObject* restPoint,
               const Engine::GameObject* outputPoint) {
        _inputPoint = inputPoint;
        _restPoint = restPoint;
        _outputPoint = outputPoint;
    }
    void SetInfiniteTime(bool isInfiniteTime) { _isInfiniteTime = isInfiniteTime; }
    Vorn::Time::Timer::ProgressTimer* Timer() const { return _timer.get(); }
    bool IsResting() const { return _isResting; }

    void Init(const Common::InteractTimeValue& interactTime) override;
    bool TryAddVisitor(Common::Visitor& visitor) override;
    bool TryLoadVisitor(Common::Visitor& visitor) override;
    bool TryGetVisitor(Common::Visitor*& visitor) override;

protected:
    void OnDestroy() override;

private:
    bool Reserve(Common::Visitor& visitor);
    void OnInputLeft(Common::Visitor& visitor);
    void StartRest();
    void OnTimerStopped();
    void ToOutput(Common::Visitor& visitor);

    Gathering::GatheringPoint* _inputPoint = nullptr;
    const Engine::GameObject* _restPoint = nullptr;
    const Engine::GameObject* _outputPoint = nullptr;
    bool _isInfiniteTime = false;
    bool _isResting = false;
    bool _listening = false;
    std::unique_ptr<Vorn::Time::Timer::ProgressTimer> _timer;
    const Common::InteractTimeValue* _interactTime = nullptr;
    Vorn::ScopedConnection _timerStopped;
};

} // namespace Game::Interactable::Rest
