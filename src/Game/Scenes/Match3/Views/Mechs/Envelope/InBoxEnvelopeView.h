#pragma once

#include "Core/Vector.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// One envelope of a box's stack, of the colour it had at load.
class InBoxEnvelopeView {
public:
    static constexpr float TEAR_UP_FX_DY = 0.8f;
    static constexpr float TEAR_UP_FX_DELAY = 0.22f;

    // index: its place in the stack from the bottom, also its drawing order.
    InBoxEnvelopeView(int colorId, float dy, Engine::Transform* parentTransform, int index);
    ~InBoxEnvelopeView();
    InBoxEnvelopeView(const InBoxEnvelopeView&) = delete;
    InBoxEnvelopeView& operator=(const InBoxEnvelopeView&) = delete;

    void ShowJump();
    void TryAbortJump();
    void ShowConveyorAnim();
    Engine::Vector3 GetDisplayPosition() const;
    // Onto the explosion layer, torn up under its effect; it lets go of the envelope.
    void ShowTearUpAndDispose();
    void Dispose();

    M3GfxAnimation* Anim() const { return _anim; }
    const int colorId;

private:
    void SwitchToStay(M3GfxAnimation& anim);

    M3GfxAnimation* _anim = nullptr;
};

} // namespace Norvellan::Game
