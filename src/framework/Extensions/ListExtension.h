#pragma once
// Random picks, shuffles and small helpers over lists, on the game's seedable random source.
//
// Supports: GetRandom (a missing list throws std::invalid_argument("IList is null or empty"), an empty
// one gives T{}), GetRandomIndex, Fisher-Yates Shuffle from the end (vectors, arrays and spans; the
// array forms return the same array), RemoveLast (an empty list throws std::out_of_range), Destroy
// (the scene objects of components or objects, then clears the list); IsRandomXYMoreZ; random values
// in a float range (both ends included) and an int range (both ends included).
// Does not support: other random sources (looks-only code draws from Engine::Random::Cosmetic itself).

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/random/Random.h"
#include "framework/Extensions/Vector2.h"

#include <array>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorn::Common::Extensions {

class ListExtension {
public:
    template <class T> static T GetRandom(const std::vector<T>* list) {
        if (list == nullptr) {
            throw std::invalid_argument("IList is null or empty");
        }
        return GetRandom(*list);
    }
    template <class T> static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) {
            return T{};
        }
        return list[static_cast<std::size_t>(GetRandomIndex(list))];
    }

    // Uniform in [0, count); 0 for an empty list.
    template <class T> static int GetRandomIndex(const std::vector<T>& list) {
        return Engine::Random::Game().Range(0, static_cast<int>(list.size()));
    }

    template <class T> static std::span<T> Shuffle(std::span<T> items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Engine::Random::Game().Range(0, static_cast<int>(i)));
            using std::swap;
            swap(items[i - 1], items[j]);
        }
        return items;
    }
    template <class T> static std::vector<T>& Shuffle(std::vector<T>& items) {
        Shuffle(std::span<T>(items));
        return items;
    }
    template <class T, std::size_t N> static std::array<T, N>& Shuffle(std::array<T, N>& items) {
        Shuffle(std::span<T>(items));
        return items;
    }

    template <class T> static void RemoveLast(std::vector<T>& list) {
        if (list.empty()) {
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the "
                "collection.");
        }
        list.pop_back();
    }

    // Elements are components or objects (pointers); a null element is skipped.
    template <class T> static void Destroy(std::vector<T*>& collection) {
        for (T* element : collection) {
            if (element == nullptr) {
                continue;
            }
            if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
                element->GetRuntime().Destroy(*element);
            } else {
                element->GetRuntime().Destroy(element->GetGameObject());
            }
        }
        collection.clear();
    }
};

class RandomExtension {
public:
    // True when a uniform integer in [x, y) is greater than z.
    static bool IsRandomXYMoreZ(int x, int y, int z) { return Engine::Random::Game().Range(x, y) > z; }
};

class Extension {
public:
    // Uniform between x and y, both included.
    static float GetRandom(Vector2 range) { return Engine::Random::Game().Range(range.x, range.y); }
    // Uniform integer in [x, y], both included.
    static std::int32_t GetRandom(Vector2Int range) {
        if (range.y < std::numeric_limits<std::int32_t>::max()) {
            return Engine::Random::Game().Range(range.x, range.y + 1);
        }
        // y + 1 would overflow: draw over the 64-bit span instead.
        if (range.x > range.y) {
            return range.x;
        }
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(range.y) - range.x + 1);
        return static_cast<std::int32_t>(
            range.x + static_cast<std::int64_t>(Engine::Random::Game().NextUInt64() % span));
    }
};

} // namespace Vorn::Common::Extensions
