#pragma once
// A fixed set of points with occupancy flags, and the pick of a free one among them.
//
// Supports: a random free point (uniform start on the game's random source, then the first free one
// going forward with wrap-around), the first busy point in order, a uniformly random point, range-for
// over the points.
// Does not support: owning the points (they belong to their scene objects and outlive the group).

#include "engine/random/Random.h"
#include "framework/Collections/Occupied.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Vorn::Common::Occupied {

template <class T> class OccupiedGroupArray {
    static_assert(std::is_base_of_v<IOccupied, T>, "OccupiedGroupArray holds IOccupied points");

public:
    OccupiedGroupArray() = default;
    explicit OccupiedGroupArray(std::vector<T*> collection) : _collection(std::move(collection)) {}

    // An open point that is not busy; false and nullptr when there is none.
    bool TryGetRandomFreePoint(T*& item) const {
        item = nullptr;
        const int n = static_cast<int>(_collection.size());
        if (n == 0) {
            return false;
        }
        const int start = Engine::Random::Game().Range(0, n);
        for (int step = 0; step < n; ++step) {
            T* point = _collection[static_cast<std::size_t>((start + step) % n)];
            if (point != nullptr && point->IsOpen() && !point->IsBusy()) {
                item = point;
                return true;
            }
        }
        return false;
    }

    // The first busy point in order (open or not); false and nullptr when none is busy.
    bool TryGetOccupiedPoint(T*& outPoint) const {
        outPoint = nullptr;
        for (T* point : _collection) {
            if (point != nullptr && point->IsBusy()) {
                outPoint = point;
                return true;
            }
        }
        return false;
    }

    // A uniformly random point; nullptr when there are none.
    T* GetRandomPoint() const {
        if (_collection.empty()) {
            return nullptr;
        }
        return _collection[static_cast<std::size_t>(
            Engine::Random::Game().Range(0, static_cast<int>(_collection.size())))];
    }

    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }
    int Count() const { return static_cast<int>(_collection.size()); }

private:
    std::vector<T*> _collection;
};

} // namespace Vorn::Common::Occupied
