/*
 * Supplies the rocket animations from four pools and the picture for line tile variants.
 * PerformInit creates the pools from their prefabs, and Populate then fills them for the round, so
 * it has to run after PerformInit, as do the getters that draw on the pools.
 */
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechGfx.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/LineMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

void LineMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(ELEMENT), nullptr);
    _explosionPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(EXPLOSION),
                                                                      EXPLOSION_DURATION, nullptr);
    _rightPartsPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(RIGHT_PART), nullptr);
    _leftPartsPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(LEFT_PART), nullptr);
    _imageSprite = GetSprite(IMAGE);
}

void LineMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::LineMech>();
    // Sized by the round's line tiles plus a reserve for rockets made in play: 5 tiles give 21
    // elements, a round without the mech 16.
    _elementPool->Populate((mech ? static_cast<int>(mech->Tiles.size()) : 0) + ELEMENT_EXTRA);
    _explosionPool->Populate(EXPLOSION_COUNT);
    _rightPartsPool->Populate(PART_COUNT);
    _leftPartsPool->Populate(PART_COUNT);
}

M3GfxAnimation* LineMechGfx::GetExplosion(Engine::Transform* parentTransform)
{
    // A pooled blast may have played before, so it is passed through Restarted before it is handed
    // out.
    return BoosterFx::Restarted(_explosionPool->GetInstance(parentTransform));
}

Engine::GameObject* LineMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                           Engine::Transform* parentTransform)
{
    if (tileVariant.ParentMechId != Match3::MechId::LINE)
        return nullptr;
    // Variants other than sub id 2 keep the picture as it is, lying along the row.
    Engine::GameObject* image = CreateTileImage(_imageSprite, parentTransform);
    if (tileVariant.SubId == 2) {
        image->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
        image->GetTransform().SetLocalScale({1.0f, -1.0f, 1.0f});
    }
    return image;
}

} // namespace Norvellan::Game
