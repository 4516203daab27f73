#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The ice-cream art: the stand, a paper cup per socket with its front rim
// over the scoop, the scoop itself, the scoop melting away and its drops.
class IceCreamMechGfx final : public OptionalMechGfx {
public:
    static constexpr float MELTING_FX_DURATION = 1.0f;
    static constexpr int MELTING_POOL_SIZE = 10;
    // The stand's draw order among the board's objects; its cups sort inside it.
    static constexpr int STAND_SORTING_ORDER = 3;

    explicit IceCreamMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::ICE_CREAM) {}

    M3GfxAnimation* GetStand(Engine::Transform* parent);
    // The cup sprite of the colour on child 0, the cup's front on child 1.
    M3GfxAnimation* GetCup(int colorId, Engine::Transform* parent);
    // The scoop of the colour on child 0.
    M3GfxAnimation* GetIce(int colorId, Engine::Transform* parent);
    M3GfxAnimation* GetMeltingIce(int colorId, Engine::Transform* parent);
    M3GfxAnimation* GetMeltingIceFx(Engine::Transform* parent);
    std::shared_ptr<const Engine::Sprite> GetIceSprite(int colorId) const;

    const ByAnimatorM3GfxAnimationPool& MeltingIcePool() const { return *_meltingIcePool; }
    const ByActivationM3GfxAnimationPool& MeltingIceFxPool() const { return *_meltingIceFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _standPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _cupPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _icePool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _meltingIcePool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _meltingIceFxPool;
    M3ColorSprites _cupColorSprites;
    M3ColorSprites _cupFrontColorSprites;
    M3ColorSprites _iceColorSprites;
};

} // namespace Norvellan::Game
