#pragma once
// SquareGatheringPlace: hands a visitor on as soon as a ticker tick finds it inside the zone, and at
// once when it is added while standing inside already.
//
// Inside is strict and ignores the height: BottomRight.x < x < TopLeft.x and BottomRight.z < z <
// TopLeft.z, so TopLeft is the corner with the greater x and z (the level loader checks the layout's
// corners against this).

#include "movement/Interactable/Common/TickerLink.h"
#include "movement/Interactable/Gathering/LimitedGatheringPlace.h"

namespace Game::Interactable::Gathering {

class SquareGatheringPlace final : public LimitedGatheringPlace {
public:
    void SetCorners(Engine::Vector3 topLeft, Engine::Vector3 bottomRight) {
        _topLeft = topLeft;
        _bottomRight = bottomRight;
    }
    Engine::Vector3 TopLeft() const { return _topLeft; }
    Engine::Vector3 BottomRight() const { return _bottomRight; }

    bool TryAddVisitor(Visitor& visitor) override;
    bool IsInside(Engine::Vector3 p) const override {
        return _bottomRight.x < p.x && p.x < _topLeft.x && _bottomRight.z < p.z && p.z < _topLeft.z;
    }

protected:
    void Awake() override {
        _ticker.Connect([this] { CompleteInside(); });
    }
    void OnDestroy() override { _ticker.Disconnect(); }

private:
    Engine::Vector3 _topLeft;
    Engine::Vector3 _bottomRight;
    Common::TickerLink _ticker;
};

} // namespace Game::Interactable::Gathering
