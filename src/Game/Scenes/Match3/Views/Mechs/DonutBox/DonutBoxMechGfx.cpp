/*
 * Builds the donut boxes' animation pools and sprites in PerformInit, then warms up part of the
 * pools in Populate once the round is known. PerformInit has to run first, since Populate and the
 * header's getters dereference the pools without a check. A round without the donut box mech
 * leaves the pools unfilled.
 */
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutBoxMechGfx.h"

#include "Engines/Match3/Models/Mechs/DonutBox/DonutBoxMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"

namespace Norvellan::Game {

void DonutBoxMechGfx::PerformInit()
{
    _boxRootPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("DonutBox_BoxRoot"), nullptr);
    _boxCapPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("DonutBox_BoxCap"), nullptr);
    _boxTapePool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("DonutBox_BoxTape"), nullptr);
    _donutPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("DonutBox_Donut"), nullptr);
    _simpleDonutPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("DonutBox_DonutSimple"), nullptr);
    _sprinklesFxPool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("DonutBox_SprinklesFx"), nullptr);
    // This pool is given a fixed duration, while the animator pools above are built without one.
    _boxOffFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("DonutBox_BoxOffFx"),
                                                                     BOX_OFF_FX_DURATION, nullptr);
    // Two different sprites: the first draws the tile variant image, the second is what
    // DonutSprite() hands to the goal flights.
    _filledDonutSprite = GetSprite("donut_01");
    _donutSprite = GetSprite("donut-empty");
}

void DonutBoxMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::DonutBoxMech>();
    if (!mech)
        return;
    // Sized by the donut tiles of this round plus a margin: 12 tiles give 12 + 5 = 17 instances.
    // The box, lid and tape pools are not filled in advance here.
    _simpleDonutPool->Populate(static_cast<int>(mech->Tiles().size()) + TILE_POOL_MARGIN);
    _donutPool->Populate(DONUT_POOL_SIZE);
    _sprinklesFxPool->Populate(SPRINKLES_POOL_SIZE);
    _boxOffFxPool->Populate(BOX_OFF_FX_POOL_SIZE);
}

// Returns null for a variant of another mech, so a result means that the variant belongs to the
// donut boxes.
Engine::GameObject* DonutBoxMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                               Engine::Transform* parentTransform)
{
    return tileVariant.ParentMechId == Match3::MechId::DONUT_BOX ? CreateTileImage(_filledDonutSprite, parentTransform)
                                                                 : nullptr;
}

} // namespace Norvellan::Game
