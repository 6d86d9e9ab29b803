#pragma once
// Weighted random picking over cumulative weights (DroppedItem, DroppedItems).
//
// Supports: adding items, changing an item's weight (the starts after it are recomputed), removing an
// item (the rest are renumbered; Cleared fires when none remain), a pick on the game's random source:
// r uniform in [0, total), the last item whose start is at or below r.
// Negative weights are refused (logged, taken as 0); starts and the total are 64-bit, so large
// weights never overflow.
// Does not support: owning the items, or one item in two collections. An item destroyed while in a
// collection removes itself first; a collection destroyed first lets go of its items.

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "framework/Events/Event.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Vorn::Common::Dropped {

template <class T> class DroppedItems;

template <class T> class DroppedItem final {
public:
    explicit DroppedItem(T item, std::int32_t weight = 0) : Item(std::move(item)) { SetWeightValue(weight); }
    ~DroppedItem() {
        if (_collection != nullptr) {
            Remove();
        }
    }
    DroppedItem(const DroppedItem&) = delete;
    DroppedItem& operator=(const DroppedItem&) = delete;

    Vorn::Sink<DroppedItem&>& WeightChanged() { return _weightChanged; }
    Vorn::Sink<DroppedItem&>& Removed() { return _removed; }

    std::int32_t Index() const { return _index; }
    std::int64_t StartWeight() const { return _startWeight; }
    std::int32_t Weight() const { return _weight; }
    void SetWeight(std::int32_t weight) {
        SetWeightValue(weight);
        _weightChanged.Invoke(*this);
    }
    void Remove() { _removed.Invoke(*this); }

    T Item;

private:
    friend class DroppedItems<T>;
    void SetWeightValue(std::int32_t weight) {
        if (weight < 0) {
            Engine::Log::Warning("DroppedItem: weight {} is negative; taken as 0", weight);
            weight = 0;
        }
        _weight = weight;
    }

    Vorn::Event<DroppedItem&> _weightChanged;
    Vorn::Event<DroppedItem&> _removed;
    std::int32_t _index = 0;
    std::int64_t _startWeight = 0;
    std::int32_t _weight = 0;
    DroppedItems<T>* _collection = nullptr;
};

template <class T> class DroppedItems final {
    struct Entry {
        DroppedItem<T>* Item;
        Vorn::ScopedConnection WeightConnection;
        Vorn::ScopedConnection RemovedConnection;
    };

public:
    DroppedItems() = default;
    ~DroppedItems() {
        for (Entry& entry : _items) {
            entry.Item->_collection = nullptr;
        }
    }
    DroppedItems(const DroppedItems&) = delete;
    DroppedItems& operator=(const DroppedItems&) = delete;

    Vorn::Sink<DroppedItems&>& Cleared() { return _cleared; }

    void Add(DroppedItem<T>& item) {
        if (item._collection != nullptr) {
            Engine::Log::Error("DroppedItems: the item is in a collection already; not added");
            return;
        }
        item._index = static_cast<std::int32_t>(_items.size());
        item._startWeight = _maxValue;
        item._collection = this;
        Entry entry{&item, {}, {}};
        entry.WeightConnection =
            item.WeightChanged().Subscribe([this](DroppedItem<T>& i) { OnWeightChanged(i); });
        entry.RemovedConnection = item.Removed().Subscribe([this](DroppedItem<T>& i) { OnRemoved(i); });
        _maxValue += item._weight;
        _items.push_back(std::move(entry));
    }

    // The picked item's value; nothing when the collection is empty.
    std::optional<T> GetRandom() const { return GetAt(RandomBelow(_maxValue)); }

    // The item a drawn value r in [0, total) picks: the last one whose start is at or below r.
    std::optional<T> GetAt(std::int64_t r) const {
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if (it->Item->_startWeight <= r) {
                return it->Item->Item;
            }
        }
        return std::nullopt;
    }

    int Count() const { return static_cast<int>(_items.size()); }
    std::int64_t MaxValue() const { return _maxValue; } // total weight
    DroppedItem<T>& operator[](int index) const { return *_items[static_cast<std::size_t>(index)].Item; }

    class Iterator {
    public:
        using Inner = typename std::vector<Entry>::const_iterator;
        explicit Iterator(Inner it) : _it(it) {}
        DroppedItem<T>& operator*() const { return *_it->Item; }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator==(const Iterator& other) const { return _it == other._it; }

    private:
        Inner _it;
    };
    Iterator begin() const { return Iterator(_items.begin()); }
    Iterator end() const { return Iterator(_items.end()); }

private:
    // Uniform in [0, total); the game source's int form where it fits, so seeded runs match it.
    static std::int64_t RandomBelow(std::int64_t total) {
        if (total <= 0) {
            return 0;
        }
        if (total <= std::numeric_limits<int>::max()) {
            return Engine::Random::Game().Range(0, static_cast<int>(total));
        }
        return static_cast<std::int64_t>(Engine::Random::Game().NextUInt64() %
                                         static_cast<std::uint64_t>(total));
    }

    void Renumber(std::size_t from, std::int64_t running) {
        for (std::size_t i = from; i < _items.size(); ++i) {
            DroppedItem<T>& item = *_items[i].Item;
            item._index = static_cast<std::int32_t>(i);
            item._startWeight = running;
            running += item._weight;
        }
        _maxValue = running;
    }

    void OnWeightChanged(DroppedItem<T>& item) {
        Renumber(static_cast<std::size_t>(item._index), item._startWeight);
    }

    void OnRemoved(DroppedItem<T>& item) {
        const auto index = static_cast<std::size_t>(item._index);
        if (index >= _items.size() || _items[index].Item != &item) {
            return;
        }
        item._collection = nullptr;
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index)); // ends the subscriptions
        if (_items.empty()) {
            _maxValue = 0;
            _cleared.Invoke(*this);
            return;
        }
        const DroppedItem<T>* previous = index == 0 ? nullptr : _items[index - 1].Item;
        Renumber(index, previous == nullptr ? 0 : previous->_startWeight + previous->_weight);
    }

    Vorn::Event<DroppedItems&> _cleared;
    std::vector<Entry> _items;
    std::int64_t _maxValue = 0; // total weight
};

} // namespace Vorn::Common::Dropped
