#pragma once
// A visitor's bookkeeping: the last wait-room content place used, visited rooms, content visits.

#include <vector>

namespace Game::Visitors::Common {

// How many content places a visitor has used in its current room, and how many it will use.
class PointCounter {
public:
    void SetCountVisitsTarget(int target, int current) {
        _target = target;
        _current = current;
    }
    void Add() { ++_current; }
    bool IsCompleted() const { return _current >= _target; }
    int Current() const { return _current; }
    int Target() const { return _target; }

private:
    int _current = 0;
    int _target = 0;
};

class VisitedRooms {
public:
    void Add(int roomId) { _roomIds.push_back(roomId); }
    void Clear() { _roomIds.clear(); }
    bool Contains(int roomId) const {
        for (int id : _roomIds) {
            if (id == roomId) {
                return true;
            }
        }
        return false;
    }
    bool IsFull() const { return static_cast<int>(_roomIds.size()) > TargetCount - 1; }
    const std::vector<int>& RoomIds() const { return _roomIds; }

private:
    static constexpr int TargetCount = 2;
    std::vector<int> _roomIds;
};

struct VisitorInfo {
    int LastContentId = 0;
    Common::VisitedRooms VisitedRooms;
    PointCounter RoomContentPoints;
};

} // namespace Game::Visitors::Common
