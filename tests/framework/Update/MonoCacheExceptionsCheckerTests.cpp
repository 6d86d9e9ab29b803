// The checker's registry and texts, and ColoredText.

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "framework/Update/ColoredText.h"
#include "framework/Update/GlobalUpdate.h"
#include "framework/Update/MonoCache.h"
#include "framework/Update/MonoCacheExceptionsChecker.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using Vorn::Update::ColoredText;
using Vorn::Update::MonoCacheClassInfo;
using Vorn::Update::MonoCacheExceptionsChecker;
using Vorn::Update::MonoCacheRegistry;

class CleanCache : public Vorn::Update::MonoCache {
    // The macro enters the class in the registry under its own name. No instance is needed: none
    // of these three classes is ever created here, yet the tests below find them.
    IW_MONOCACHE(CleanCache);

protected:
    void Run() override {}
};

// Declares one method that the checker reports as an error, OnEnable, and one that it reports as a
// warning, LateUpdate.
class EnablingCache : public Vorn::Update::MonoCache {
    IW_MONOCACHE(EnablingCache);

protected:
    void OnEnable() override { MonoCache::OnEnable(); }
    void LateUpdate() override {}
};

// Inherits both reported methods but declares neither, which separates what a class declares from
// what it merely has.
class DerivedFromEnabling : public EnablingCache {
    IW_MONOCACHE(DerivedFromEnabling);
};

// Names are compared with strcmp because they are C strings, whose pointers may differ for equal
// text. On a miss the expectation fails without stopping the test, and a default info is returned
// so that the end iterator is not dereferenced.
MonoCacheClassInfo Find(const char* name) {
    auto classes = MonoCacheRegistry::Classes();
    auto it = std::find_if(classes.begin(), classes.end(),
                           [&](const MonoCacheClassInfo& c) { return std::strcmp(c.ClassName, name) == 0; });
    EXPECT_NE(it, classes.end()) << name;
    return it != classes.end() ? *it : MonoCacheClassInfo{};
}

TEST(MonoCacheRegistry, RecordsOnlyWhatAClassDeclaresItself) {
    const auto clean = Find("CleanCache");
    EXPECT_FALSE(clean.DeclaresOnEnable || clean.DeclaresOnDisable || clean.DeclaresUpdate ||
                 clean.DeclaresFixedUpdate || clean.DeclaresLateUpdate);
    const auto enabling = Find("EnablingCache");
    EXPECT_TRUE(enabling.DeclaresOnEnable);
    EXPECT_TRUE(enabling.DeclaresLateUpdate);
    EXPECT_FALSE(enabling.DeclaresOnDisable || enabling.DeclaresUpdate || enabling.DeclaresFixedUpdate);
    const auto derived = Find("DerivedFromEnabling");
    EXPECT_FALSE(derived.DeclaresOnEnable || derived.DeclaresLateUpdate);
}

// Compared character by character, so the tag nesting counts: the white span opens before "can't"
// and closes after "Use", with the class names coloured inside it.
const std::string ExpectedOnEnableError =
    "<color=#E22121>OnEnable</color> <color=#FFFFFF>can't be implemented in subclass "
    "<color=#E22121>Cell</color> of "
    "<color=#F4CA16>MonoCache</color>. Use </color><color=#00FFF7>protected override void</color> "
    "<color=#F4CA16>OnEnabled()</color>";
// Here the white span encloses the whole sentence, and the subclass name has the same colour as
// the method names, not the red of the error text.
const std::string ExpectedUpdateWarning =
    "<color=#FFFFFF>It is recommended to replace <color=#F4CA16>Update</color> method with "
    "<color=#00FFF7>protected "
    "override void </color><color=#F4CA16>Run()</color> in subclass <color=#F4CA16>Cell</color> of "
    "<color=#F4CA16>MonoCache</color></color>";

TEST(MonoCacheChecker, WritesErrorsAndWarningsWithTheirTexts) {
    Engine::Log::Capture capture;
    MonoCacheExceptionsChecker checker;
    // All five flags are set, so one class yields five messages: errors for OnEnable and OnDisable
    // at 0 and 1, then warnings for Update, FixedUpdate and LateUpdate at 2 to 4.
    MonoCacheClassInfo cell{"Cell", true, true, true, true, true};
    checker.CheckForExceptions({cell});
    // A fatal assertion, because the checks below index up to entry 4.
    ASSERT_EQ(capture.Entries().size(), 5u);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Error), 2u);
    EXPECT_EQ(capture.Count(Engine::Log::Level::Warning), 3u);
    EXPECT_EQ(capture.Entries()[0].Message, ExpectedOnEnableError);
    EXPECT_EQ(capture.Entries()[2].Message, ExpectedUpdateWarning);
    EXPECT_NE(capture.Entries()[1].Message.find("<color=#F4CA16>OnDisabled()</color>"), std::string::npos);
    EXPECT_NE(capture.Entries()[3].Message.find("<color=#F4CA16>FixedRun()</color>"), std::string::npos);
    EXPECT_NE(capture.Entries()[4].Message.find("<color=#F4CA16>LateRun()</color>"), std::string::npos);
}

TEST(MonoCacheChecker, RunsWhenADispatcherIsCreated) {
    Engine::Runtime runtime;
    Engine::Log::Capture capture;
    runtime.CreateObject("Dispatcher").AddComponent<Vorn::Update::GlobalUpdate>();
    // Creating the dispatcher checks the registered classes, whether or not they have instances.
    // Other classes in the same program may add messages, so the test looks for its texts and does
    // not count entries.
    EXPECT_TRUE(capture.Contains(
        MonoCacheExceptionsChecker::GetErrorText("OnEnable", "OnEnabled()", "EnablingCache")));
    EXPECT_TRUE(capture.Contains(
        MonoCacheExceptionsChecker::GetWarningBaseText("LateUpdate", "LateRun()", "EnablingCache")));
    EXPECT_FALSE(capture.Contains("CleanCache"));
    EXPECT_FALSE(capture.Contains("DerivedFromEnabling"));
}

struct ColorCase {
    const char* Color;
    const char* Expected;
};

class ColoredTexts : public testing::TestWithParam<ColorCase> {};

TEST_P(ColoredTexts, WrapTheTextInATag) {
    EXPECT_EQ(ColoredText::GetColoredText(GetParam().Color, "hi"), GetParam().Expected);
}

// The first two cases give the same tag: a missing '#' is added and one already present is not
// doubled.
INSTANTIATE_TEST_SUITE_P(Colors, ColoredTexts,
                         testing::Values(ColorCase{"FFFFFF", "<color=#FFFFFF>hi</color>"},
                                         ColorCase{"#FFFFFF", "<color=#FFFFFF>hi</color>"},
                                         ColorCase{ColoredText::RedColor, "<color=#E22121>hi</color>"},
                                         ColorCase{"", "<color=#>hi</color>"}));

} // namespace
