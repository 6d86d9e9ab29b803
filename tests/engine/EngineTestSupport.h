#pragma once
// Small pieces the engine tests share: a behaviour that writes every engine call it gets into a
// journal, and a scoped TZ setting.

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace EngineTests {

using Journal = std::vector<std::string>;

class Probe : public Engine::Behaviour {
public:
    Probe(Journal& journal, std::string tag, bool perFrame = true)
        : _journal(journal), _tag(std::move(tag)), _perFrame(perFrame) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (_perFrame) {
            Note("FixedUpdate");
        }
    }
    void Update() override {
        if (_perFrame) {
            Note("Update");
        }
    }
    void LateUpdate() override {
        if (_perFrame) {
            Note("LateUpdate");
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* call) { _journal.push_back(_tag + "." + call); }
    Journal& _journal;
    std::string _tag;
    bool _perFrame;
};

// Sets the process time zone (TZ) for the life of the object and puts the old one back
// (conversions re-read it). The timer tests use it too.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) {
            _old = old;
        }
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (_old) {
            ::setenv("TZ", _old->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> _old;
};

inline constexpr double Frame = 0.02; // one fixed step per frame

} // namespace EngineTests
