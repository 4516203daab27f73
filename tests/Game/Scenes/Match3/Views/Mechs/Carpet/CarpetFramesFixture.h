#pragma once

#include "App/App.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Scene/SceneDriver.h"
#include "Tween/Tweens.h"

namespace TestSupport {

// A round's views with the app's frames (animators) and the round's clock
// stepped together.
class CarpetFramesFixture : public RoundViewsFixture {
protected:
    void Frames(int count, float dt = 0.05f)
    {
        for (int i = 0; i < count; ++i) {
            app.StepFrame(dt);
            scene->EngineUpdater().Step(dt);
            Engine::Tweens::Update(Engine::EUpdateType::Normal, dt, dt);
            Engine::Tweens::Update(Engine::EUpdateType::Late, dt, dt);
        }
    }

    Engine::App app;
    Engine::SceneDriver driver{app};
};

} // namespace TestSupport
