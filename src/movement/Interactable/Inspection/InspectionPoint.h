#pragma once
// InspectionPoint: a visitor walks to the spot and uses it there for a time (furniture, counters,
// beds): the point's interaction time × a random factor in [0.85, 1.15], drawn anew for each use, on
// the ticker's time. A point of unlimited time keeps its visitor until it is taken out.
// RotateInspectionPoint turns the visitor to the spot's facing before the use starts.

#include "framework/Timers/ProgressTimer.h"
#include "movement/Interactable/Common/InteractionPoint.h"

#include <memory>

namespace Game::Interactable::Inspection {

class InspectionPoint : public Common::InteractionPoint {
public:
    static constexpr float MinUseFactor = 0.85f;
    static constexpr float MaxUseFactor = 1.15f;

    void SetInfiniteTime(bool isInfiniteTime) { _isInfiniteTime = isInfiniteTime; }
    bool IsInfiniteTime() const { return _isInfiniteTime; }
    Vorn::Time::Timer::ProgressTimer* Timer() const { return _timer.get(); }

    void Init(const Common::InteractTimeValue& interactTime) override;
    bool TryAddVisitor(Common::Visitor& visitor) override;
    bool TryLoadVisitor(Common::Visitor& visitor) override;
    bool TryGetVisitor(Common::Visitor*& visitor) override;

protected:
    void OnDestroy() override;
    virtual void OnArrived(Common::Visitor& visitor);
    void BeginUse();
    virtual void DropTurn() {}
    virtual bool AlwaysStopOnTakeOut() const { return false; }

    Vorn::ScopedConnection _stopped;

private:
    void OnTimerStopped();

    bool _isInfiniteTime = false;
    std::unique_ptr<Vorn::Time::Timer::ProgressTimer> _timer;
    const Common::InteractTimeValue* _interactTime = nullptr;
    Vorn::ScopedConnection _timerStopped;
};

class RotateInspectionPoint final : public InspectionPoint {
protected:
    void OnArrived(Common::Visitor& visitor) override;
    void DropTurn() override { _turned.Disconnect(); }
    bool AlwaysStopOnTakeOut() const override { return true; }
    void OnDestroy() override {
        _turned.Disconnect();
        InspectionPoint::OnDestroy();
    }

private:
    Vorn::ScopedConnection _turned;
};

} // namespace Game::Interactable::Inspection
