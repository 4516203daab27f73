/*
 * Loads the conveyor's sprites and prefab pools, and fills the flash pools ahead when the level
 * has a conveyor. PerformInit must come before Populate and the getters, because it creates the
 * pools they use.
 */
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechGfx.h"

#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"

#include <string>

namespace Norvellan::Game {

// The core name completes three sprite names, so "blue" asks for "conveyor-line-blue",
// "conveyor-corner-blue" and "conveyor-edge-blue".
ConveyorMechGfx::Skin::Skin(const ConveyorMechGfx& gfx, std::string_view coreName)
    : lineSprite(gfx.GetSprite("conveyor-line-" + std::string(coreName))),
      cornerSprite(gfx.GetSprite("conveyor-corner-" + std::string(coreName))),
      edgeSprite(gfx.GetSprite("conveyor-edge-" + std::string(coreName)))
{
}

void ConveyorMechGfx::PerformInit()
{
    _elementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Conveyor_Element"), nullptr);
    _lineFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Conveyor_LineFx"),
                                                                   FX_DURATION, nullptr);
    _cornerFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Conveyor_CornerFx"),
                                                                     FX_DURATION, nullptr);
    _cornerFxCcwPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Conveyor_CornerFxCcw"),
                                                                        FX_DURATION, nullptr);
    _blueSkin = Skin(*this, "blue");
    _redSkin = Skin(*this, "red");
}

void ConveyorMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // A level without the mech skips the cost of 15 line flashes and 5 corner flashes for each
    // direction of turn.
    if (!levelRound.View().FindMech<Match3::ConveyorMech>())
        return;
    _lineFxPool->Populate(LINE_FX_POOL_SIZE);
    _cornerFxPool->Populate(CORNER_FX_POOL_SIZE);
    _cornerFxCcwPool->Populate(CORNER_FX_POOL_SIZE);
}

} // namespace Norvellan::Game
