// The remembered component cast answers exactly as dynamic_cast does: for hits and misses, for a
// second base at an offset, a component that is not the object's first base, a const target, and
// hundreds of (type, target) pairs, so that some take each other's slots and are asked again.

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using Engine::Component;
using Engine::ComponentCast;

struct Face {
    virtual ~Face() = default;
    int Mark = 7;
};
struct Plain : Component {};
struct WithFace : Component, Face {
    int Own = 1;
};
struct FaceFirst : Face, Component {};
struct Derived : WithFace {};
struct Acting : Engine::Behaviour, Face {};
template <int N> struct Many : Component { int Value = N; };

template <int... N>
void AddMany(std::vector<std::unique_ptr<Component>>& out, std::integer_sequence<int, N...>) {
    (out.push_back(std::make_unique<Many<N>>()), ...);
}

template <class T> void ExpectSameAsDynamicCast(const std::vector<std::unique_ptr<Component>>& components) {
    for (int pass = 0; pass < 2; ++pass) { // the second pass answers from the table
        for (const auto& c : components) {
            EXPECT_EQ(ComponentCast<T>(c.get()), dynamic_cast<T*>(c.get()))
                << typeid(*c).name() << " as " << typeid(T).name() << ", pass " << pass;
        }
    }
}

TEST(ComponentCast, AnswersAsDynamicCastForEveryKind) {
    std::vector<std::unique_ptr<Component>> components;
    components.push_back(std::make_unique<Plain>());
    components.push_back(std::make_unique<WithFace>());
    components.push_back(std::make_unique<FaceFirst>());
    components.push_back(std::make_unique<Derived>());
    components.push_back(std::make_unique<Acting>());
    AddMany(components, std::make_integer_sequence<int, 48>{});
    components.push_back(std::make_unique<WithFace>()); // a second one of a type seen before
    components.push_back(std::make_unique<Plain>());

    ExpectSameAsDynamicCast<Plain>(components);
    ExpectSameAsDynamicCast<WithFace>(components);
    ExpectSameAsDynamicCast<Face>(components);
    ExpectSameAsDynamicCast<const Face>(components);
    ExpectSameAsDynamicCast<FaceFirst>(components);
    ExpectSameAsDynamicCast<Derived>(components);
    ExpectSameAsDynamicCast<Engine::Behaviour>(components);
    ExpectSameAsDynamicCast<Many<3>>(components);
    ExpectSameAsDynamicCast<Many<40>>(components);

    // The cross cast lands on the real second base, whose fields read right.
    const Face* face = ComponentCast<const Face>(components[1].get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->Mark, 7);
    EXPECT_EQ(ComponentCast<Face>(nullptr), nullptr);
}

} // namespace
