#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The safe art: the strongbox, its door with four keyholes, the keys that
// fill them, the treasure inside and the gold sparkle when it opens.
class SafeMechGfx final : public OptionalMechGfx {
public:
    static constexpr float GOLD_FX_DURATION = 1.3f;
    static constexpr int CONTENT_POOL_CAP = 3;

    explicit SafeMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::SAFE) {}

    // Keys to pre-warm for the round's safes: four a safe, fewer for more safes.
    static int KeyCountToPopulate(int safeCount);

    M3GfxAnimation* GetSafeRoot(Engine::Transform* parentTransform);
    M3GfxAnimation* GetSafeContent(Engine::Transform* parentTransform);
    M3GfxAnimation* GetSafeCap(Engine::Transform* parentTransform);
    M3GfxAnimation* GetSafeKey(Engine::Transform* parentTransform);
    M3GfxAnimation* GetGoldFx(Engine::Transform* parentTransform);

    const std::shared_ptr<const Engine::Sprite>& GoalSprite() const { return _goalSprite; }
    const ByAnimatorM3GfxAnimationPool& KeyPool() const { return *_safeKeyPool; }
    const ByAnimatorM3GfxAnimationPool& ContentPool() const { return *_safeContentPool; }
    const ByActivationM3GfxAnimationPool& GoldFxPool() const { return *_goldFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _safeRootPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _safeContentPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _safeCapPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _safeKeyPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _goldFxPool;
    std::shared_ptr<const Engine::Sprite> _goalSprite;
};

} // namespace Norvellan::Game
