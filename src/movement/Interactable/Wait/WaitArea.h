#pragma once
// WaitArea: visitors stand at random spots inside a rectangle until they are called or their waiting
// time runs out (the overflow of rooms), first in first out.
//
// An area with a place count of n holds n + 1 visitors (-1: unlimited); saves and the designers' counts
// rely on it. The timed release checks only the head of the line: a visitor whose time is up waits for
// those ahead of it. Waiting is measured in real seconds on the monotonic run time, so a change of the
// device's local clock (daylight saving, the player setting the time) never holds or frees anyone; it
// is not affected by the world clock's speed. Nothing of it is saved.

#include "engine/core/Vector3.h"
#include "movement/Interactable/Common/TickerLink.h"
#include "movement/Interactable/Wait/VisitorInWaitArea.h"
#include "movement/Interactable/Wait/WaitAreaBehaviour.h"

#include <cstddef>
#include <deque>

namespace Game::Interactable::Wait {

class WaitArea final : public WaitAreaBehaviour {
public:
    // Opposite corners of the standing rectangle (either way round) and the facing of everyone waiting.
    void SetArea(Engine::Vector3 topLeft, Engine::Vector3 bottomRight, float rotation);
    // Unlimited waiting, or real seconds before a visitor leaves by itself.
    void SetWaitingTime(bool isInfinityWaitingTime, float waitingTimeInSeconds);
    void SetPlaceCount(int placeCount); // -1: unlimited

    Engine::Vector3 TopLeft() const { return _topLeft; }
    Engine::Vector3 BottomRight() const { return _bottomRight; }
    int PlaceCount() const { return _placeCount; }
    int VisitorCount() const { return static_cast<int>(_waitAreaVisitors.size()); }
    std::vector<Visitor*> Visitors() const;

    bool IsFull() const override;
    bool TryAddVisitor(Visitor& visitor) override;
    bool TryLoadVisitor(Visitor& visitor) override;
    bool TryGetNextVisitor(Visitor*& visitor) override;
    bool TryGetVisitor(Visitor*& visitor) override;

    static std::size_t ReserveCount();
    static std::size_t RecordsMade();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VisitorInWaitArea& Take(Visitor& visitor);
    Engine::Vector3 RandomSpot() const;
    bool TakeHead(Visitor*& visitor);
    void OnTick();

    Engine::Vector3 _topLeft;
    Engine::Vector3 _bottomRight;
    float _rotation = 0; // degrees
    bool _isInfinityWaitingTime = false;
    float _waitingTimeInSeconds = 0;
    int _placeCount = -1;
    bool _isInfinityPlaces = true;
    std::deque<VisitorInWaitArea*> _waitAreaVisitors;
    Common::TickerLink _ticker;
};

} // namespace Game::Interactable::Wait
