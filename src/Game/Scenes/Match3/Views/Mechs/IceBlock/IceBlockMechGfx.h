#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>

namespace Norvellan::Game {

// The ice blocks' art: a root that jumps, the block's look per level inside
// it, the cold steam around it and the blow of a lost level.
class IceBlockMechGfx final : public OptionalMechGfx {
public:
    static constexpr int LEVELS = 2;
    static constexpr float STEAM_FINALIZATION_DURATION = 1.0f;
    static constexpr float BLOW_FX_DURATION = 0.7f;
    static constexpr int BLOW_FX_POOL_CAP = 8;
    static constexpr int LEVEL2_CONTENT_MARGIN_CAP = 5;

    explicit IceBlockMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::ICE_BLOCK) {}

    M3GfxAnimation* GetElementRoot(Engine::Transform* parentTransform);
    // Levels 1 and 2; others are clamped and logged.
    M3GfxAnimation* GetElementContent(int level, Engine::Transform* parentTransform);
    M3GfxParticleSystem* GetSteamFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetBlowFx(Engine::Transform* parentTransform);

    const ByAnimatorM3GfxAnimationPool& RootPool() const { return *_elementRootPool; }
    const ByAnimatorM3GfxAnimationPool& ContentPool(int level) const;
    const M3GfxParticleSystemPool& SteamFxPool() const { return *_steamFxPool; }
    const ByActivationM3GfxAnimationPool& BlowFxPool() const { return *_blowFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementRootPool;
    std::array<std::unique_ptr<ByAnimatorM3GfxAnimationPool>, LEVELS> _elementContentPools;
    std::unique_ptr<M3GfxParticleSystemPool> _steamFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _blowFxPool;
};

} // namespace Norvellan::Game
