/*
 * Checks the list helpers, the random ranges and a component that turns child objects at random.
 * Several tests seed the one game-wide generator first, which makes their draws repeatable. The
 * object tests need a Runtime, since destroyed objects leave it only when a frame is stepped.
 */
#include "engine/core/Runtime.h"
#include "framework/Extensions/ListExtension.h"
#include "framework/Extensions/RandomRotation.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

using Vorn::Vector2;
using Vorn::Vector2Int;
using Vorn::Common::Extensions::Extension;
using Vorn::Common::Extensions::ListExtension;
using Vorn::Common::Extensions::RandomExtension;

TEST(ListExtensionTest, GetRandomOfMissingEmptyAndFilledLists) {
    try {
        // The cast gives the call its element type, which a bare nullptr could not.
        ListExtension::GetRandom(static_cast<const std::vector<int>*>(nullptr));
        FAIL() << "a missing list must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "IList is null or empty");
    }
    const std::vector<int*> empty;
    // Unlike a missing list, an empty one does not throw; for pointer elements the result is null.
    EXPECT_EQ(ListExtension::GetRandom(&empty), nullptr);

    Engine::Random::Game().Seed(3);
    const std::vector<int> list{1, 2, 3};
    // Sixty draws from three values make it very unlikely that one never comes up.
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        seen.insert(ListExtension::GetRandom(list));
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

TEST(ListExtensionTest, ShuffleIsAPermutationReproducibleFromTheSeed) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8};
    std::array<int, 8> b{1, 2, 3, 4, 5, 6, 7, 8};
    Engine::Random::Game().Seed(11);
    ListExtension::Shuffle(a);
    // Seeding again with the same number replays the draws, so the vector and the array must end
    // in the same order.
    Engine::Random::Game().Seed(11);
    std::array<int, 8>& same = ListExtension::Shuffle(b);
    EXPECT_EQ(&same, &b);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));
    // Sorting a copy back to 1..8 proves that no element was lost or doubled.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(a, sorted); // eight elements stay in order with odds of 1 in 40320

    std::vector<int> one{5};
    ListExtension::Shuffle(one);
    EXPECT_EQ(one, (std::vector<int>{5}));
}

TEST(ListExtensionTest, RemoveLastAndRandomRanges) {
    std::vector<int> list{1, 2};
    ListExtension::RemoveLast(list);
    EXPECT_EQ(list, (std::vector<int>{1}));
    // This takes the last element, so the next call meets an empty list and throws.
    ListExtension::RemoveLast(list);
    EXPECT_THROW(ListExtension::RemoveLast(list), std::out_of_range);

    Engine::Random::Game().Seed(5);
    std::set<int> ints;
    for (int i = 0; i < 200; ++i) {
        ints.insert(Extension::GetRandom(Vector2Int{2, 4})); // both ends included
        const float f = Extension::GetRandom(Vector2{1.0f, 2.0f});
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
    const int max = std::numeric_limits<int>::max();
    for (int i = 0; i < 20; ++i) {
        // The range includes its upper end, and max + 1 as an exclusive bound would not fit an
        // int.
        EXPECT_GE(Extension::GetRandom(Vector2Int{max - 1, max}), max - 1); // no overflow at the top
    }
    EXPECT_FALSE(RandomExtension::IsRandomXYMoreZ(0, 5, 4));
    EXPECT_TRUE(RandomExtension::IsRandomXYMoreZ(5, 10, 4));
}

TEST(ListExtensionTest, DestroyTakesTheObjectsAndClears) {
    Engine::Runtime runtime;
    Engine::GameObject& a = runtime.CreateObject("a");
    Engine::GameObject& b = runtime.CreateObject("b");
    auto& rotation = b.AddComponent<Vorn::Common::Extensions::RandomRotation>();
    std::vector<Engine::GameObject*> objects{&a};
    std::vector<Vorn::Common::Extensions::RandomRotation*> components{&rotation};
    ListExtension::Destroy(objects);
    // Destroying a list of components takes down the objects that own them, so b goes too.
    ListExtension::Destroy(components);
    EXPECT_TRUE(objects.empty());
    EXPECT_TRUE(components.empty());
    // Both objects are only marked so far and may still be read; after StepFrame these references
    // must not be used.
    EXPECT_TRUE(a.IsDestroying());
    EXPECT_TRUE(b.IsDestroying());
    runtime.StepFrame(0.02);
    EXPECT_TRUE(runtime.Objects().empty());
}

TEST(RandomRotationTest, TurnsChildrenByWholeSteps) {
    Engine::Runtime runtime;
    Engine::GameObject& parent = runtime.CreateObject("decor");
    for (int i = 0; i < 12; ++i) {
        runtime.CreateObject("piece", &parent);
    }
    auto& rotation = parent.AddComponent<Vorn::Common::Extensions::RandomRotation>();
    // The step has to be set before Initialize, which does the turning.
    rotation.SetStep(90);
    rotation.Initialize();
    std::set<float> angles;
    for (Engine::GameObject* child : parent.Children()) {
        angles.insert(child->LocalRotation());
    }
    // Exact comparison works here because small multiples of 90 have no rounding error in a float.
    for (float angle : angles) {
        EXPECT_TRUE(angle == 0 || angle == 90 || angle == 180 || angle == 270) << angle;
    }
    // At least two different angles show that the pieces are turned separately, not by one shared
    // draw.
    EXPECT_GT(angles.size(), 1u);
}

} // namespace
