#pragma once

#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileLooks.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// A guided tile's art: the animated element in one of four looks, the
// receiver marks, the goal flight's effect when the element has one, and
// the element's variant picture on the shared tile image.
class GuidedTileMechGfx : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    const GuidedTileLooks& Looks() const { return _looks; }

    // Throws std::out_of_range for a look outside 1 to 4.
    M3GfxAnimation* GetElement(int variation, Engine::Transform* parentTransform);
    // None for an element without a goal effect.
    M3GfxAnimation* GetGoalFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetReceiver(Engine::Transform* parentTransform)
    {
        return _receiverPool->GetInstance(parentTransform);
    }
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // The element's sprite renderer within one of its objects; null when the
    // object is not built as the looks say.
    Engine::SpriteRenderer* ElementRenderer(const M3GfxAnimation& element) const;
    const std::vector<std::shared_ptr<const Engine::Sprite>>& ElementSprites() const { return _elementSprites; }
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool* GoalFxPool() const { return _goalFxPool.get(); }

protected:
    GuidedTileMechGfx(M3Gfx& gfx, const GuidedTileLooks& looks) : OptionalMechGfx(gfx, looks.mechId), _looks(looks) {}
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    const GuidedTileLooks& _looks;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _goalFxPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _receiverPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementSprites;
};

// The block of the guided tile with that mech id; null without a kit or for another id.
GuidedTileMechGfx* GuidedTileGfxOf(int mechId);

} // namespace Norvellan::Game
