#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The caskets' art: a casket per look (taped, closed, open and empty, open
// with a ring), the tape torn off by a hit and the ring for goal flights.
class CasketMechGfx final : public OptionalMechGfx {
public:
    static constexpr int LEVELS = 3;
    static constexpr int POOL_MARGIN = 5;
    static constexpr int TAPE_POOL_CAP = 5;
    static constexpr float TAPE_FX_DURATION = 1.0f;

    explicit CasketMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::CASKET) {}

    // Level 1 is the open casket with or without its ring.
    M3GfxAnimation* GetCasket(int level, bool withRing, Engine::Transform* parentTransform);
    M3GfxAnimation* GetTapeFx(Engine::Transform* parentTransform);
    // "casket.png" of the main interface package: goal flights and the panel.
    std::shared_ptr<const Engine::Sprite> RingSprite() const;

    // Levels 1 to 3; level 1 by ring.
    const ByAnimatorM3GfxAnimationPool& CasketPool(int level, bool withRing) const;
    const ByActivationM3GfxAnimationPool& TapeFxPool() const { return *_tapeFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    ByAnimatorM3GfxAnimationPool& PoolOf(int level, bool withRing) const;

    // Index level - 1; the entry of level 1 stays empty.
    std::vector<std::unique_ptr<ByAnimatorM3GfxAnimationPool>> _casketPools;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _emptyLevel1CasketPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _withRingLevel1CasketPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _tapeFxPool;
    // The ring drawn in the match-3 package, for a scene without the interface package.
    std::shared_ptr<const Engine::Sprite> _ringFallback;
};

} // namespace Norvellan::Game
