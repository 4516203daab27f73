#pragma once

#include "Core/EventSubscription.h"
#include "Core/Rect.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/Tutorial/TutorialElement.h"

#include <optional>

namespace Norvellan::Game {

// A room's decor as a tutorial element, put on the decor's object by the
// tutorial controller, which registers it. Always usable; used, and gone,
// the first time its decor is switched.
class TutorialDecorElement : public TutorialElement {
public:
    SceneDecor* decor = nullptr;

    bool IsActive() const override { return true; }
    void Init() override;
    void Dispose() override;

    // The union of the world boxes of the renderers on the object and below;
    // none without a renderer.
    std::optional<Engine::Rect> Bounds() const;

    // ITutorialElement: a square round the decor's projection.
    std::optional<TutorialForm> CutOut() const override;

private:
    void OnDecorSwitch(const SceneDecor* switched);

    Engine::EventSubscription _decorSwitch;
};

} // namespace Norvellan::Game
