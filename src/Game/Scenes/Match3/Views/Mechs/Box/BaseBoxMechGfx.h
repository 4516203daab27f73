#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The art the box and the colour box share, each block with pools of its
// own: "Box_Element" (content root with the body and four part renderers),
// the bursts of the five hit levels and the part sprites tape_h, tape_v,
// rope and seal.
class BaseBoxMechGfx : public OptionalMechGfx {
public:
    static constexpr int MAX_LEVEL = 5;
    static constexpr int PART_COUNT = 4;
    static constexpr int BURST_POOL_CAP = 16;
    // Lifetimes of the bursts of hit levels 1 to 5.
    static constexpr std::array<float, MAX_LEVEL> PARTICLES_ANIM_DURATIONS{1.5f, 1.417f, 1.25f, 0.917f, 0.6f};

    // Levels outside 1 to 5 are clamped and logged.
    static int ClampLevel(int level);
    M3GfxAnimation* GetBoxElement(Engine::Transform* parentTransform);
    // The burst of the level just lost.
    M3GfxAnimation* GetParticleAnim(int boxLevel, Engine::Transform* parentTransform);
    // Child k (0 the body, 1 to 4 the parts) of the element's content root.
    static Engine::SpriteRenderer* ContentRenderer(const M3GfxAnimation& anim, int child);

    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& ParticlesAnimPool(int boxLevel) const;

protected:
    BaseBoxMechGfx(M3Gfx& gfx, int mechId) : OptionalMechGfx(gfx, mechId) {}

    void InitBoxArt();
    // Each burst pool to min(boxCount, 16); nothing for a round without the mech.
    void PopulateBursts(int boxCount);
    // The body, and the parts the level has.
    void SwitchSprites(M3GfxAnimation& anim, int targetLevel, const std::shared_ptr<const Engine::Sprite>& body) const;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::vector<std::unique_ptr<ByActivationM3GfxAnimationPool>> _particlesAnimPools;
    std::map<int, std::shared_ptr<const Engine::Sprite>> _boxPartSpritesByLevel;
};

} // namespace Norvellan::Game
