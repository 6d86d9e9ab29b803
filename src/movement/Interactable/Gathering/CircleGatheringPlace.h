#pragma once
// CircleGatheringPlace: hands a visitor on as soon as a ticker tick finds it closer than the target
// distance to the target spot (straight-line distance in space), even while it still walks.

#include "movement/Interactable/Common/TickerLink.h"
#include "movement/Interactable/Gathering/LimitedGatheringPlace.h"

namespace Game::Interactable::Gathering {

class CircleGatheringPlace final : public LimitedGatheringPlace {
public:
    void SetTargetDistance(float metres) { _targetDistance = metres; }
    float TargetDistance() const { return _targetDistance; }

protected:
    void Awake() override {
        _ticker.Connect([this] { CompleteInside(); });
    }
    void OnDestroy() override { _ticker.Disconnect(); }
    bool IsInside(Engine::Vector3 position) const override {
        return Engine::Vector3::Distance(position, TargetPosition()) < _targetDistance;
    }

private:
    float _targetDistance = 5.0f; // metres
    Common::TickerLink _ticker;
};

} // namespace Game::Interactable::Gathering
