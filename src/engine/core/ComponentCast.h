#pragma once
// ComponentCast<T>(component): dynamic_cast<T*> of a component, with the answer remembered per
// concrete type.
//
// The lookups (GetComponent, GetComponentsInChildren, FindObjectsOfType) test every component they
// pass, and most of them are of a kind other than the one asked for: a failing dynamic_cast walks the
// class tree, comparing type names, for each. Whether a component of concrete type D is a T, and where
// its T part lies, is the same for every D, so each thread keeps a table from (D, T) to that answer
// and pays the real cast once per pair it meets (and again when another pair took its slot).
//
// Supports: any target type, also interfaces reached by a cross cast, and const targets; nullptr in.
// Does not support: a class that holds Component more than once (no such component can be attached),
// component types from a library that is unloaded while the game runs (their answers would stay).

#include "engine/core/Component.h"

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace Engine {

namespace Detail {
struct CastAnswer {
    const std::type_info* Type = nullptr;   // the component's concrete type
    const std::type_info* Target = nullptr; // the type asked for
    std::intptr_t Offset = 0;               // from the component to its part of the target type
    bool IsTarget = false;
};
constexpr unsigned CastSlotBits = 10;
// The slot a pair of types answers in, on this thread.
inline CastAnswer& CastSlot(const std::type_info* type, const std::type_info* target) {
    thread_local CastAnswer answers[1u << CastSlotBits];
    const auto key =
        static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) ^
        (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(target)) * 0xC2B2AE3D27D4EB4Full);
    return answers[(key * 0x9E3779B97F4A7C15ull) >> (64 - CastSlotBits)];
}
} // namespace Detail

template <class T> T* ComponentCast(Component* component) {
    using Target = std::remove_cv_t<T>;
    if (component == nullptr) {
        return nullptr;
    }
    const std::type_info* type = &typeid(*component);
    const std::type_info* target = &typeid(Target);
    Detail::CastAnswer& answer = Detail::CastSlot(type, target);
    const auto at = reinterpret_cast<std::intptr_t>(component);
    if (answer.Type != type || answer.Target != target) {
        Target* cast = dynamic_cast<Target*>(component);
        answer.Type = type;
        answer.Target = target;
        answer.IsTarget = cast != nullptr;
        answer.Offset = cast != nullptr ? reinterpret_cast<std::intptr_t>(cast) - at : 0;
        return cast;
    }
    return answer.IsTarget ? reinterpret_cast<Target*>(at + answer.Offset) : nullptr;
}

} // namespace Engine
