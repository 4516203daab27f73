#pragma once

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// What the plain tile's view asks of the jelly's block while a jelly it took
// over turns into a plain tile.
class IJellyExchangeGfx {
public:
    virtual ~IJellyExchangeGfx() = default;
    // Dresses a jelly animation for a level, 0 being the plain tile's look.
    virtual void SwitchJellyContent(M3GfxAnimation& anim, int level, int colorId) = 0;
    // The bursts of the change, under the parent.
    virtual M3GfxAnimation* GetPartFx(int colorId, Engine::Transform* parentTransform) = 0;
    virtual M3GfxAnimation* GetWaveFx(Engine::Transform* parentTransform) = 0;
    virtual M3GfxAnimation* GetSoufflePartFx(Engine::Transform* parentTransform) = 0;
};

} // namespace Norvellan::Game
