#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"
#include "Scene/Object.h"

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// The location scene's curtain, its own object "Curtain" under the root the
// start-up gives (the lower UI layer, which holds the HUD too): up while the
// location builds, down once it is shown.
class CurtainController : public LiveInstance<CurtainController> {
public:
    static constexpr const char* CURTAIN = "Curtain";

    // Makes the curtain under curtainRoot; none without a root.
    explicit CurtainController(Engine::GameObject* curtainRoot);
    // The curtain goes with its controller, disposed or not.
    ~CurtainController();

    void ShowCurtain();
    void HideCurtain();
    // Deactivates first; the curtain object goes.
    void Dispose();

    // From the location's preparation until its deactivation. This build's
    // curtain raises no show, hide, skip or next events to pass on yet.
    void Activate() { _active = true; }
    void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }

    Engine::GameObject* Curtain() const { return _curtain.Get(); }
    bool CurtainUp() const;

private:
    Engine::Ref<Engine::GameObject> _curtain;
    bool _active = false;
};

} // namespace Norvellan::Game
