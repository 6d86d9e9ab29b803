// The particle effect: counted headless without any object or per-frame work, a short burst of dots
// that fades and hides again when a window has switched visuals on.
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderComponents.h"

#include <gtest/gtest.h>

namespace {

TEST(ParticleSystem, CountsEveryPlayHeadlessAndShowsAShortBurstOnlyWithVisuals) {
    for (bool visuals : {false, true}) {
        Engine::ParticleSystem::SetVisualsEnabled(visuals);
        Engine::Runtime runtime;
        Engine::GameObject& object = runtime.CreateObject("Counter");
        auto& effect = object.AddComponent<Engine::ParticleSystem>();
        effect.SetLifetime(0.5f);
        runtime.StepFrame(1.0 / 60);
        effect.Play();
        effect.Play();
        EXPECT_EQ(effect.PlayCount(), 2);
        EXPECT_EQ(effect.IsPlaying(), visuals);
        std::vector<Engine::ShapeRenderer*> dots;
        object.GetComponentsInChildren(dots);
        EXPECT_EQ(dots.size(), visuals ? 5u : 0u);
        for (int i = 0; i < 40; ++i) {
            runtime.StepFrame(1.0 / 60);
        }
        EXPECT_FALSE(effect.IsPlaying());
        for (auto* dot : dots) {
            EXPECT_FALSE(dot->Visible());
        }
    }
    Engine::ParticleSystem::SetVisualsEnabled(false);
}

} // namespace
