/*
 * Collects one describe function per class, then turns the described flags into log messages.
 * Registration only stores function pointers; the functions run when Classes() builds its sorted
 * list, which the parameterless check passes to the overload that does the logging. The text
 * builders nest coloured fragments inside a coloured sentence.
 */
#include "framework/Update/MonoCacheExceptionsChecker.h"

#include "engine/log/Log.h"
#include "framework/Update/ColoredText.h"
#include "framework/Update/GlobalUpdate.h"

#include <algorithm>
#include <cstring>

namespace Vorn::Update {

namespace {
// A function-local static is constructed on first use, so registrations made while other
// translation units initialize their statics find a ready list whatever the initialization order.
std::vector<MonoCacheRegistry::Describe>& Registered() {
    static std::vector<MonoCacheRegistry::Describe> list;
    return list;
}
} // namespace

int MonoCacheRegistry::Add(Describe describe) {
    auto& list = Registered();
    // Duplicates are recognised by function pointer, not by class name, so two classes sharing a
    // short name are both kept.
    if (std::find(list.begin(), list.end(), describe) == list.end()) {
        list.push_back(describe);
    }
    return 0;
}

std::vector<MonoCacheClassInfo> MonoCacheRegistry::Classes() {
    std::vector<MonoCacheClassInfo> classes;
    for (Describe d : Registered()) {
        classes.push_back(d());
    }
    // strcmp orders by character code, so with ASCII names "Zed" comes before "apple". Stability
    // keeps classes with equal names in registration order.
    std::stable_sort(classes.begin(), classes.end(),
                     [](const MonoCacheClassInfo& a, const MonoCacheClassInfo& b) {
                         return std::strcmp(a.ClassName, b.ClassName) < 0;
                     });
    return classes;
}

void MonoCacheExceptionsChecker::CheckForExceptions() const {
    CheckForExceptions(MonoCacheRegistry::Classes());
}

void MonoCacheExceptionsChecker::CheckForExceptions(const std::vector<MonoCacheClassInfo>& classes) const {
    // The five flags are tested independently: a class declaring both OnEnable and Update produces
    // one error and then one warning.
    for (const MonoCacheClassInfo& c : classes) {
        if (c.DeclaresOnEnable) {
            Engine::Log::Error("{}",
                               GetErrorText(GlobalUpdate::OnEnableMethodName, "OnEnabled()", c.ClassName));
        }
        if (c.DeclaresOnDisable) {
            Engine::Log::Error("{}",
                               GetErrorText(GlobalUpdate::OnDisableMethodName, "OnDisabled()", c.ClassName));
        }
        if (c.DeclaresUpdate) {
            Engine::Log::Warning("{}",
                                 GetWarningBaseText(GlobalUpdate::UpdateMethodName, "Run()", c.ClassName));
        }
        if (c.DeclaresFixedUpdate) {
            Engine::Log::Warning(
                "{}", GetWarningBaseText(GlobalUpdate::FixedUpdateMethodName, "FixedRun()", c.ClassName));
        }
        if (c.DeclaresLateUpdate) {
            Engine::Log::Warning(
                "{}", GetWarningBaseText(GlobalUpdate::LateUpdateMethodName, "LateRun()", c.ClassName));
        }
    }
}

// Yields the first part of a sentence, ending in "Use " so that GetErrorText can append the
// suggested replacement.
std::string MonoCacheExceptionsChecker::GetExceptionBaseText(std::string_view methodName,
                                                             std::string_view className) {
    std::string inner = "can't be implemented in subclass ";
    inner += ColoredText::GetColoredText(ColoredText::RedColor, className);
    inner += " of ";
    inner += ColoredText::GetColoredText(ColoredText::OrangeColor, "MonoCache");
    inner += ". Use ";
    return ColoredText::GetColoredText(ColoredText::RedColor, methodName) + " " +
           ColoredText::GetColoredText(ColoredText::WhiteColor, inner);
}

// Unlike the error text this is a complete sentence, with the recommended method already inside
// it.
std::string MonoCacheExceptionsChecker::GetWarningBaseText(std::string_view methodName,
                                                           std::string_view recommendedMethod,
                                                           std::string_view className) {
    std::string inner = "It is recommended to replace ";
    inner += ColoredText::GetColoredText(ColoredText::OrangeColor, methodName);
    inner += " method with ";
    // The space before the method name belongs to the blue fragment; the next append adds none.
    inner += ColoredText::GetColoredText(ColoredText::BlueColor, "protected override void ");
    inner += ColoredText::GetColoredText(ColoredText::OrangeColor, recommendedMethod);
    inner += " in subclass ";
    inner += ColoredText::GetColoredText(ColoredText::OrangeColor, className);
    inner += " of ";
    inner += ColoredText::GetColoredText(ColoredText::OrangeColor, "MonoCache");
    return ColoredText::GetColoredText(ColoredText::WhiteColor, inner);
}

// Colours aside, the arguments "OnEnable", "OnEnabled()" and "Foo" read: OnEnable can't be
// implemented in subclass Foo of MonoCache. Use protected override void OnEnabled()
std::string MonoCacheExceptionsChecker::GetErrorText(std::string_view methodName,
                                                     std::string_view replacement,
                                                     std::string_view className) {
    return GetExceptionBaseText(methodName, className) +
           ColoredText::GetColoredText(ColoredText::BlueColor, "protected override void") + " " +
           ColoredText::GetColoredText(ColoredText::OrangeColor, replacement);
}

} // namespace Vorn::Update
