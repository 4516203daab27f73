/*
 * Builds the bomb's element and explosion pools and its picture, then sizes the pools for the
 * level round. PerformInit has to run before Populate and the getters, since they dereference the
 * pools it creates.
 */
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechGfx.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void BombMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(ELEMENT), nullptr);
    _explosionPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(EXPLOSION),
                                                                      EXPLOSION_DURATION, nullptr);
    _imageSprite = GetSprite(IMAGE);
}

void BombMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::BombMech>();
    // One element for each tile the mech holds plus 16 spare: 5 bombs give 21, and a round without
    // the mech still gets 16.
    _elementPool->Populate((mech ? static_cast<int>(mech->Tiles.size()) : 0) + ELEMENT_EXTRA);
    _explosionPool->Populate(EXPLOSION_COUNT);
}

M3GfxAnimation* BombMechGfx::GetExplosion(Engine::Transform* parentTransform)
{
    // The instance comes from a pool and may have played before, so it is passed through Restarted
    // before it is handed out.
    return BoosterFx::Restarted(_explosionPool->GetInstance(parentTransform));
}

Engine::GameObject* BombMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                           Engine::Transform* parentTransform)
{
    // Variants of other mechs yield null.
    return tileVariant.ParentMechId == Match3::MechId::BOMB ? CreateTileImage(_imageSprite, parentTransform)
                                                             : nullptr;
}

} // namespace Norvellan::Game
