#pragma once
// MonoCacheExceptionsChecker: reports MonoCache subclasses that still declare the engine's own callbacks.
//
// Supports: a type registry filled by IW_MONOCACHE (see MonoCache.h), which records, for each subclass,
// its short class name and which of the five engine callbacks (OnEnable, OnDisable, Update, FixedUpdate,
// LateUpdate) the class itself declares; declaring OnEnable or OnDisable is logged as an error, the
// per-frame ones as a warning. The texts are fixed.
// Does not support: finding subclasses that do not use the macro; inherited declarations are not
// reported against the subclass (only what a class declares itself, as MethodFlags says).

#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Update {

struct MonoCacheClassInfo {
    const char* ClassName = "";
    bool DeclaresOnEnable = false;
    bool DeclaresOnDisable = false;
    bool DeclaresUpdate = false;
    bool DeclaresFixedUpdate = false;
    bool DeclaresLateUpdate = false;
};

class MonoCacheRegistry {
public:
    using Describe = MonoCacheClassInfo (*)();
    // Returns a dummy value so it can initialize a static member; registering twice is harmless.
    static int Add(Describe describe);
    // Every registered class, sorted by class name (so the diagnostics come in a stable order).
    static std::vector<MonoCacheClassInfo> Classes();
};

class MonoCacheExceptionsChecker {
public:
    // The filter the registry applies: methods declared by the class itself, instance methods of any
    // access; static and inherited methods are not looked at.
    enum MethodFilter : unsigned { DeclaredOnly = 1, Instance = 2, Public = 4, NonPublic = 8 };
    static constexpr unsigned MethodFlags = DeclaredOnly | Instance | Public | NonPublic;

    void CheckForExceptions() const;
    // For tests: the same check over a given list.
    void CheckForExceptions(const std::vector<MonoCacheClassInfo>& classes) const;

    static std::string GetExceptionBaseText(std::string_view methodName, std::string_view className);
    static std::string GetWarningBaseText(std::string_view methodName, std::string_view recommendedMethod,
                                          std::string_view className);
    static std::string GetErrorText(std::string_view methodName, std::string_view replacement,
                                    std::string_view className);
};

} // namespace Vorn::Update
