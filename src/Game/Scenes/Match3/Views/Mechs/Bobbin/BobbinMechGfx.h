#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The bobbins' art: the spool (root) with a mount point for the thread, the
// thread of levels 2 to 4 dressed per colour, the paper and twist effects.
class BobbinMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr int ROOT_POOL_MARGIN = 10;
    static constexpr int BODY_POOL_MARGIN = 5;
    static constexpr float FX_DURATION = 1.0f;

    explicit BobbinMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::BOBBIN) {}

    M3GfxAnimation* GetRoot(Engine::Transform* parentTransform);
    // None for level 1; the thread of that level in the colour otherwise.
    M3GfxAnimation* TryGetBody(int level, int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetTwistFx(int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetPaperFx(Engine::Transform* parentTransform);
    const std::shared_ptr<const Engine::Sprite>& GetGoalSprite() const { return _icoSprite; }
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    // Where a root carries its body: child 0 of child 1 of child 0.
    static Engine::Transform* MountPoint(const M3GfxAnimation& root);

    const ByAnimatorM3GfxAnimationPool& RootPool() const { return *_bobbinRootPool; }
    // Levels 2 to 4.
    const ByAnimatorM3GfxAnimationPool& BodyPool(int level) const { return *_bobbinBodyPools.at(level - 2); }
    const ByActivationM3GfxAnimationPool& PaperFxPool() const { return *_paperFxPool; }
    const ByActivationM3GfxAnimationPool& TwistFxPool() const { return *_twistFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    // The body's two renderers: thread and tail.
    void DressBody(Engine::GameObject& body, int levelIndex, int colorId) const;

    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _bobbinRootPool;
    std::vector<std::unique_ptr<ByAnimatorM3GfxAnimationPool>> _bobbinBodyPools;
    std::vector<M3ColorSprites> _bobbinBodySpritesByLevel;
    M3ColorSprites _bobbinTailSprites;
    M3ColorSprites _bobbin4HpTailSprites;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _paperFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _twistFxPool;
    M3ColorSprites _psTwistSprites;
    M3ColorSprites _psTwist2Sprites;
    std::shared_ptr<const Engine::Sprite> _icoSprite;
    const Engine::Prefab* _bobbinRootPrefab = nullptr;
    std::vector<const Engine::Prefab*> _bobbinBodyPrefabs;
};

} // namespace Norvellan::Game
