#pragma once

#include "Game/UI/CutsceneHider.h"
#include "Scene/Object.h"
#include "Tween/Sequence.h"

#include <memory>

namespace Engine {
class Transform;
}

namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// Owns the cutscene curtain on the upper UI layer: one at a time, closed
// after its delay of real time unless hidden first. Instance from
// construction to Dispose.
class HiderController {
public:
    // The curtain comes from the main UI package (the game's assets
    // controller's, unless ui is given).
    explicit HiderController(Engine::Transform* layer, Core::IAssetFactory* ui = nullptr);
    ~HiderController();
    HiderController(const HiderController&) = delete;
    HiderController& operator=(const HiderController&) = delete;

    static HiderController* Instance();

    // Hides the curtain before; null when the package has no curtain. The
    // caller loads and shows the one returned.
    CutsceneHider* CreateCutsceneHider(float delay);
    void Hide();
    // Clears Instance only: a curtain still shown closes on its own.
    void Dispose();

    CutsceneHider* Hider() const { return _state->hider.Get(); }

private:
    // Shared with the pending close, which may outlive the controller.
    struct State {
        Engine::Ref<CutsceneHider> hider;
    };

    Engine::Transform* _layer;
    Core::IAssetFactory* _ui;
    std::shared_ptr<State> _state = std::make_shared<State>();
    Engine::SequencePtr _autoCloseTween;
};

} // namespace Norvellan::Game
