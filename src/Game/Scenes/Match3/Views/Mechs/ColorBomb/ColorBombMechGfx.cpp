/*
 * Builds the colour bomb's animation pools in PerformInit, fills them for the round in Populate
 * and serves the effects that need a restart. PerformInit has to run first, since Populate and the
 * getters use the pools without a null check. Only the pool of tile pictures is sized from the
 * level; the others get fixed counts.
 */
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechGfx.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void ColorBombMechGfx::PerformInit()
{
    _colorBombTileViewPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(TILE), nullptr);
    _colorBombTileExplosionPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(EXPLOSION), nullptr);
    _colorBombTileExplosionEffectPool =
        std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(EFFECT), nullptr);
    // The pools by activation are given a fixed duration, unlike the pools by animator above,
    // which get only a template.
    _colorBombAttackFlyPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(ATTACK_FLY),
                                                                               ATTACK_FLY_DURATION, nullptr);
    _tileFrontFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(EFFECT_TOP),
                                                                        TILE_FX_DURATION, nullptr);
    _tileBackFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(EFFECT_BOTTOM),
                                                                       TILE_FX_DURATION, nullptr);
    _imageSprite = GetSprite(IMAGE);
}

void ColorBombMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::ColorBombMech>();
    // Eight pictures are added to the bombs the mech holds at the start: 5 tiles give 13, and a
    // level without the mech still gives 8.
    _colorBombTileViewPool->Populate((mech ? static_cast<int>(mech->Tiles.size()) : 0) + 8);
    _colorBombTileExplosionPool->Populate(3);
    _colorBombTileExplosionEffectPool->Populate(3);
    _colorBombAttackFlyPool->Populate(20);
    _tileFrontFxPool->Populate(20);
    _tileBackFxPool->Populate(20);
}

M3GfxAnimation* ColorBombMechGfx::GetAttackFly(Engine::Transform* parent)
{
    // A pooled projectile has flown before, so it passes through Restarted on its way out; the two
    // tile effects below do the same.
    return BoosterFx::Restarted(_colorBombAttackFlyPool->GetInstance(parent));
}

M3GfxAnimation* ColorBombMechGfx::GetTileFrontFx(Engine::Transform* parent)
{
    return BoosterFx::Restarted(_tileFrontFxPool->GetInstance(parent));
}

M3GfxAnimation* ColorBombMechGfx::GetTileBackFx(Engine::Transform* parent)
{
    return BoosterFx::Restarted(_tileBackFxPool->GetInstance(parent));
}

Engine::GameObject* ColorBombMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                                Engine::Transform* parentTransform)
{
    // Null tells the caller that the variant belongs to another mech.
    return tileVariant.ParentMechId == Match3::MechId::COLOR_BOMB ? CreateTileImage(_imageSprite, parentTransform)
                                                                   : nullptr;
}

} // namespace Norvellan::Game
