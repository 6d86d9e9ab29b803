#pragma once
// Routines: C++20 coroutines owned by the behaviour that started them.
//
// Supports:
//  - Routine as the return type of a coroutine; Behaviour::StartRoutine runs it at once up to its first
//    wait, then the runtime resumes it once its wait is over;
//  - waits: WaitForSeconds (scaled time), WaitForSecondsRealtime (unscaled), NextFrame, WaitUntil,
//    WaitWhile (checked once per frame after the per-frame calls), EndOfFrame (after the late phase);
//    every wait but EndOfFrame lasts at least until the next frame;
//  - stopping one routine or all of a behaviour's; they end with their object (when it is deactivated
//    or destroyed), and an exception thrown inside a routine is logged and ends only that routine.
// Does not support: awaiting another Routine, returning values, threads, conditions that own memory.
//
//     Engine::Routine Blink() {
//         co_await Engine::WaitForSeconds{0.5};
//         ...
//     }
//     StartRoutine(Blink());

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {

struct WaitForSeconds {
    double Seconds;
};
struct WaitForSecondsRealtime {
    double Seconds;
};
struct NextFrame {};
struct EndOfFrame {};
// The condition may capture only pointers and references (checked when compiled): GCC 12 mishandles
// co_await operands that own heap memory, and a small trivially copyable callable is stored inline.
namespace Detail {
template <class F>
constexpr bool InlineCondition = std::is_trivially_copyable_v<F> && sizeof(F) <= 2 * sizeof(void*);
}
struct WaitUntil {
    template <class F>
    requires std::is_invocable_r_v<bool, F&> WaitUntil(F condition) : Condition(condition) {
        static_assert(Detail::InlineCondition<F>, "WaitUntil: capture only pointers or references");
    }
    std::function<bool()> Condition;
};
struct WaitWhile {
    template <class F>
    requires std::is_invocable_r_v<bool, F&> WaitWhile(F condition) : Condition(condition) {
        static_assert(Detail::InlineCondition<F>, "WaitWhile: capture only pointers or references");
    }
    std::function<bool()> Condition;
};

namespace Detail {
enum class WaitKind : std::uint8_t { None, ScaledTime, RealTime, Frame, Until, While, EndOfFrame };

struct RoutineWait {
    WaitKind Kind = WaitKind::None;
    double ResumeAt = 0.0;       // seconds on the matching clock
    std::int64_t YieldFrame = 0; // the frame the routine waited in; it resumes in a later one
    std::function<bool()> Condition;
};

// Reads the clocks without including Time.h here.
double ScaledNow();
double RealNow();
std::int64_t FrameNow();
} // namespace Detail

class Routine {
public:
    struct promise_type {
        Detail::RoutineWait Wait;
        std::exception_ptr Exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Exception = std::current_exception(); }

        std::suspend_always await_transform(WaitForSeconds w) {
            Set(Detail::WaitKind::ScaledTime, Detail::ScaledNow() + w.Seconds);
            return {};
        }
        std::suspend_always await_transform(WaitForSecondsRealtime w) {
            Set(Detail::WaitKind::RealTime, Detail::RealNow() + w.Seconds);
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            Set(Detail::WaitKind::Frame, 0.0);
            return {};
        }
        std::suspend_always await_transform(EndOfFrame) {
            Set(Detail::WaitKind::EndOfFrame, 0.0);
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            Set(Detail::WaitKind::Until, 0.0);
            Wait.Condition = std::move(w.Condition);
            return {};
        }
        std::suspend_always await_transform(WaitWhile w) {
            Set(Detail::WaitKind::While, 0.0);
            Wait.Condition = std::move(w.Condition);
            return {};
        }

    private:
        void Set(Detail::WaitKind kind, double resumeAt) {
            Wait.Kind = kind;
            Wait.ResumeAt = resumeAt;
            Wait.YieldFrame = Detail::FrameNow();
            Wait.Condition = nullptr;
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine frame over (to the runtime's scheduler).
    Handle Release() { return std::exchange(_handle, {}); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    void Reset() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }
    Handle _handle;
};

// Identifies a started routine, to stop it; 0 is "none".
struct RoutineId {
    std::uint64_t Value = 0;
    explicit operator bool() const { return Value != 0; }
    friend bool operator==(RoutineId, RoutineId) = default;
};

} // namespace Engine
