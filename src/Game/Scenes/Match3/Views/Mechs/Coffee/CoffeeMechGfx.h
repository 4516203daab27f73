#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <functional>
#include <memory>
#include <vector>

namespace Norvellan::Game {

// The coffee cups' art: a root whose first child anchors the parts, the cup,
// the coffee poured in, the sleeve, the lid of a closed cup, the steam, and
// one still picture per level for the generators' previews.
class CoffeeMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr int LEVELS = 3;
    static constexpr int POOL_MARGIN = 5;
    static constexpr float STEAM_FINALIZATION = 1.0f;

    explicit CoffeeMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::COFFEE) {}

    M3GfxAnimation* GetElementRoot(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCup(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCoffee(Engine::Transform* parentTransform);
    M3GfxAnimation* GetSleeve(Engine::Transform* parentTransform);
    M3GfxAnimation* GetCover(Engine::Transform* parentTransform);
    M3GfxParticleSystem* GetSteamPs(Engine::Transform* parentTransform);
    // Sub id = level: a new instance of that level's still picture.
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;
    // "coffee.png" of the main interface package: goal flights and the panel.
    std::shared_ptr<const Engine::Sprite> GoalSprite() const;

    const ByAnimatorM3GfxAnimationPool& RootPool() const { return *_rootElementPool; }
    const ByAnimatorM3GfxAnimationPool& CupPool() const { return *_cupPool; }
    const ByAnimatorM3GfxAnimationPool& CoffeePool() const { return *_coffeePool; }
    const ByAnimatorM3GfxAnimationPool& SleevePool() const { return *_sleevePool; }
    const ByAnimatorM3GfxAnimationPool& CoverPool() const { return *_coverPool; }
    const M3GfxParticleSystemPool& SteamPool() const { return *_steamPsPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _rootElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _cupPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _coffeePool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _sleevePool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _coverPool;
    std::unique_ptr<M3GfxParticleSystemPool> _steamPsPool;
    // Index level - 1.
    std::vector<std::function<Engine::GameObject*(Engine::Transform*)>> _staticElementPrefabs;
    // The closed cup drawn in the match-3 package, for a scene without the interface package.
    std::shared_ptr<const Engine::Sprite> _goalFallback;
};

} // namespace Norvellan::Game
