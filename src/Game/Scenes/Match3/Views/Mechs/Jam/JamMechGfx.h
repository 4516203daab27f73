#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The jam art: the corner piece of the jam layer, its pictures by node
// code, the burst of an uncovered cell and the bubbling on a covered one.
class JamMechGfx final : public OptionalMechGfx {
public:
    static constexpr int ELEMENT_SORTING_ORDER = 300;
    static constexpr int MAX_BLOW_FX_POOL_SIZE = 8;
    static constexpr float BLOW_FX_DURATION = 1.5f;

    explicit JamMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::JAM) {}

    // Throws std::out_of_range for a code outside 1..15.
    M3GfxAnimation* GetElement(int nodeCode, Engine::Transform* parentTransform);
    M3GfxAnimation* GetBlowFx(Engine::Transform* parentTransform);
    M3GfxImage* GetBubblesFx(Engine::Transform* parentTransform);

    const std::vector<std::shared_ptr<const Engine::Sprite>>& ElementSprites() const { return _elementSprites; }
    const ByActivationM3GfxAnimationPool& BlowFxPool() const { return *_blowFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementSprites;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _blowFxPool;
    std::unique_ptr<M3GfxImagePool> _bubblesFxPool;
};

} // namespace Norvellan::Game
