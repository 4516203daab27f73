#pragma once

#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Norvellan::Game {

// The rockets' art: the line tile's picture, the blast where it fires, the
// two halves that fly along the waves, and the tile variant picture.
class LineMechGfx final : public MechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr const char* ELEMENT = "Line_Element";
    static constexpr const char* EXPLOSION = "Line_Explosion";
    static constexpr const char* RIGHT_PART = "Line_ExplosionR";
    static constexpr const char* LEFT_PART = "Line_ExplosionL";
    static constexpr const char* IMAGE = "rocket";
    static constexpr float EXPLOSION_DURATION = 3.0f;
    static constexpr int ELEMENT_EXTRA = 16;
    static constexpr int EXPLOSION_COUNT = 8;
    static constexpr int PART_COUNT = 12;

    explicit LineMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    M3GfxAnimation* GetElement(Engine::Transform* parentTransform) { return _elementPool->GetInstance(parentTransform); }
    M3GfxAnimation* GetExplosion(Engine::Transform* parentTransform);
    M3GfxAnimation* GetRightPart(Engine::Transform* parentTransform) { return _rightPartsPool->GetInstance(parentTransform); }
    M3GfxAnimation* GetLeftPart(Engine::Transform* parentTransform) { return _leftPartsPool->GetInstance(parentTransform); }
    // A rocket picture for a line variant: vertical ones (sub id 2) turned
    // -90 degrees and mirrored top to bottom; none for another element.
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& ExplosionPool() const { return *_explosionPool; }
    const ByAnimatorM3GfxAnimationPool& RightPartsPool() const { return *_rightPartsPool; }
    const ByAnimatorM3GfxAnimationPool& LeftPartsPool() const { return *_leftPartsPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _explosionPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _rightPartsPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _leftPartsPool;
    std::shared_ptr<const Engine::Sprite> _imageSprite;
};

} // namespace Norvellan::Game
