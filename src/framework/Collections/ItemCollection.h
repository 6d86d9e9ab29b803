#pragma once
// State items keyed by a 32-bit id, owned by the collection and enumerated in the order they were
// added. The base of the game's state collections (rooms, services, content, prison, missions ...).
//
// Supports: Count, GetItem (nullptr when the id is absent), TryGetItem, range-for over the items
// (as T&), adding in a derived type's constructor. A repeated id (a configuration mistake) keeps the
// first item and is logged.
// Does not support: removing items (the state collections never do).

#include "engine/log/Log.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Vorn {

template <class T> class ItemCollection {
public:
    class Iterator {
    public:
        using Inner = typename std::vector<std::unique_ptr<T>>::const_iterator;
        explicit Iterator(Inner it) : _it(it) {}
        T& operator*() const { return **_it; }
        T* operator->() const { return _it->get(); }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        bool operator==(const Iterator& other) const { return _it == other._it; }

    private:
        Inner _it;
    };

    ItemCollection() = default;
    virtual ~ItemCollection() = default;
    ItemCollection(const ItemCollection&) = delete;
    ItemCollection& operator=(const ItemCollection&) = delete;

    int Count() const { return static_cast<int>(_order.size()); }

    T* GetItem(std::int32_t id) const {
        const auto it = _items.find(id);
        return it != _items.end() ? it->second : nullptr;
    }

    bool TryGetItem(std::int32_t id, T*& item) const {
        item = GetItem(id);
        return item != nullptr;
    }

    Iterator begin() const { return Iterator(_order.begin()); }
    Iterator end() const { return Iterator(_order.end()); }

protected:
    // Takes the item and returns it; a repeated id or a missing item is refused (logged, nullptr).
    T* AddItem(std::int32_t id, std::unique_ptr<T> item) {
        if (!item) {
            Engine::Log::Error("ItemCollection: no item given for id {}", id);
            return nullptr;
        }
        if (_items.contains(id)) {
            Engine::Log::Error("ItemCollection: id {} is used twice; the first item is kept", id);
            return nullptr;
        }
        T* raw = item.get();
        _items.emplace(id, raw);
        _order.push_back(std::move(item));
        return raw;
    }

private:
    std::unordered_map<std::int32_t, T*> _items;
    std::vector<std::unique_ptr<T>> _order; // insertion order; owns the items
};

} // namespace Vorn
