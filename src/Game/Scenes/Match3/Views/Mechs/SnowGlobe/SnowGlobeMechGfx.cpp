/*
 * Builds the snow globes' pools and sprites at init, fills the pools by the round's globe count,
 * and then serves globes, effects and pictures on request. Levels and variations count from 1, so
 * list lookups subtract one, while the level-change pools are maps keyed by the level itself.
 * Requested numbers go through ClampIndex before a lookup. A globe's look comes from its
 * variation, its idle snow and level effects from its level.
 */
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeMechGfx.h"

#include "Engines/Match3/Models/Mechs/SnowGlobe/SnowGlobeMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
std::string SnowGlobeNumbered(const char* base, int number)
{
    return base + std::to_string(number);
}
} // namespace

void SnowGlobeMechGfx::PerformInit()
{
    _globePool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("SnowGlobe_Globe"), nullptr);
    // Pools are appended in level order, which is what lets GetIdlePs find level 1 at index 0.
    for (int level = 1; level <= LEVELS; ++level)
        _idlePsPools.push_back(std::make_unique<M3GfxParticleSystemPool>(
            GetPrefabTemplate(SnowGlobeNumbered("SnowGlobe_SnowIdlePs_", level)), IDLE_PS_FINALIZATION, nullptr));
    // Keys 1 and 2 only, matching the range in GetLevelDownFx. The level-down effects use the
    // SnowUpFx prefabs and the level-up effects the SnowDownFx ones, so the prefab names run
    // opposite to the pool names.
    for (int level = 1; level <= 2; ++level)
        _levelDownFxPoolsByLevel[level] = std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate(SnowGlobeNumbered("SnowGlobe_SnowUpFx_", level)), LEVEL_DOWN_FX_DURATION, nullptr);
    // Starts at 2 because a globe cannot rise to level 1; GetLevelUpFx uses the same range, and a
    // change to one must be made in both.
    for (int level = 2; level <= LEVELS; ++level)
        _levelUpFxPoolsByLevel[level] = std::make_unique<ByActivationM3GfxAnimationPool>(
            GetPrefabTemplate(SnowGlobeNumbered("SnowGlobe_SnowDownFx_", level)), LEVEL_UP_FX_DURATION, nullptr);
    _variationSprites = GetSprites("snowGlobe-", 1, VARIATIONS, false);
    _iconSprites = GetSprites("snowGlobe-ico-", 1, VARIATIONS, false);
    _changeLevelFxPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("SnowGlobe_ChangeLevelFx"), nullptr);
    _shakeFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("SnowGlobe_ShakeFx"),
                                                                    SHAKE_FX_DURATION, nullptr);
}

void SnowGlobeMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::SnowGlobeMech>(
        levelRound, [](const Match3::SnowGlobeMech& mech) { return mech.Globes().size(); });
    // A negative count leaves all the pools unfilled. A count of 0 goes on, and the globe pool
    // still gets its margin.
    if (n < 0)
        return;
    // Only the effect pools are capped; the globe pool follows the full count, as each globe on
    // the board holds an instance of its own.
    const int m = std::min(n, FX_POOL_CAP);
    _globePool->Populate(n + GLOBE_POOL_MARGIN);
    for (auto& pool : _idlePsPools)
        pool->Populate(m);
    for (auto& [level, pool] : _levelDownFxPoolsByLevel)
        pool->Populate(m);
    for (auto& [level, pool] : _levelUpFxPoolsByLevel)
        pool->Populate(m);
    _changeLevelFxPool->Populate(m);
    _shakeFxPool->Populate(m);
}

// The prefab's layout is fixed: child 0 of the display is the globe node, and child 0 of that node
// carries the body's renderer, which GetGlobe dresses.
Engine::Transform* SnowGlobeMechGfx::GlobeNode(const M3GfxAnimation& globe)
{
    Engine::GameObject& display = globe.Display()->GetGameObject();
    if (display.ChildCount() == 0)
        throw std::logic_error("'" + display.Name() + "' has no globe node (child 0)");
    return &display.GetChildAt(0)->GetTransform();
}

M3GfxAnimation* SnowGlobeMechGfx::GetGlobe(int variation, Engine::Transform* parentTransform)
{
    variation = TileElementViews::ClampIndex(variation, 1, VARIATIONS, "snow globe variation");
    M3GfxAnimation* globe = _globePool->GetInstance(parentTransform);
    Engine::GameObject& node = GlobeNode(*globe)->GetGameObject();
    if (node.ChildCount() == 0)
        throw std::logic_error("'" + node.Name() + "' needs the globe body's renderer on its child 0");
    // All variations share one pool, so a reused globe may still show another variation and the
    // sprite is set on every request. Variation 1 takes sprite 0; at() throws std::out_of_range if
    // that sprite was not loaded.
    node.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->SetSprite(
        _variationSprites.at(static_cast<std::size_t>(variation - 1)));
    return globe;
}

M3GfxParticleSystem* SnowGlobeMechGfx::GetIdlePs(int level, Engine::Transform* parentTransform)
{
    level = TileElementViews::ClampIndex(level, 1, LEVELS, "snow globe level");
    return _idlePsPools.at(static_cast<std::size_t>(level - 1))->GetInstance(parentTransform);
}

// Takes a level from 1 to 2, as those are the only keys in the map.
M3GfxAnimation* SnowGlobeMechGfx::GetLevelDownFx(int level, Engine::Transform* parentTransform)
{
    level = TileElementViews::ClampIndex(level, 1, 2, "snow globe lost level");
    return _levelDownFxPoolsByLevel.at(level)->GetInstance(parentTransform);
}

M3GfxAnimation* SnowGlobeMechGfx::GetLevelUpFx(int level, Engine::Transform* parentTransform)
{
    level = TileElementViews::ClampIndex(level, 2, LEVELS, "snow globe regained level");
    return _levelUpFxPoolsByLevel.at(level)->GetInstance(parentTransform);
}

M3GfxAnimation* SnowGlobeMechGfx::GetChangeLevelFx(Engine::Transform* parentTransform)
{
    return _changeLevelFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* SnowGlobeMechGfx::GetShakePs(Engine::Transform* parentTransform)
{
    return _shakeFxPool->GetInstance(parentTransform);
}

// Null when no icons were loaded, which GoalSprite passes on as it is.
std::shared_ptr<const Engine::Sprite> SnowGlobeMechGfx::GetIco(int variation) const
{
    if (_iconSprites.empty())
        return nullptr;
    variation = TileElementViews::ClampIndex(variation, 1, VARIATIONS, "snow globe variation");
    return _iconSprites[static_cast<std::size_t>(variation - 1)];
}

std::shared_ptr<const Engine::Sprite> SnowGlobeMechGfx::GoalSprite() const
{
    // The goal has one picture for all variations, so the icon of variation 1 goes along.
    return TileElementViews::MainUiSprite("snowGlobe.png", GetIco(1));
}

Engine::GameObject* SnowGlobeMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                                Engine::Transform* parentTransform)
{
    if (tileVariant.ParentMechId != Match3::MechId::SNOW_GLOBE || _variationSprites.empty())
        return nullptr;
    // Sub id = (variation - 1) * 3 + level: the level does not change the picture.
    const int variation
        = TileElementViews::ClampIndex((tileVariant.SubId - 1) / LEVELS + 1, 1, VARIATIONS, "snow globe variant");
    // Sub ids 1 to 3 give (0 to 2) / 3 + 1 = 1 and so sprite 0; sub id 4 gives 3 / 3 + 1 = 2 and
    // sprite 1. Sub id 0 gives -1 / 3, which truncates to 0, and so lands on variation 1 as well.
    return CreateTileImage(_variationSprites[static_cast<std::size_t>(variation - 1)], parentTransform);
}

} // namespace Norvellan::Game
