/*
 * Adds the plain box's two bodies to the shared box art and sizes the burst pools by the round's
 * boxes.
 */
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxMechGfx.h"

#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

void BoxMechGfx::PerformInit()
{
    InitBoxArt();
    _boxBodySpritesByLevel[1] = GetSprite("box-1");
    _boxBodySpritesByLevel[2] = GetSprite("box-2");
}

void BoxMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    PopulateBursts(TileElementViews::CountInRound<Match3::BoxMech>(
        levelRound, [](const Match3::BoxMech& mech) { return mech.Boxes().size(); }));
}

void BoxMechGfx::SwitchSpriteContent(M3GfxAnimation& anim, int targetLevel) const
{
    // The body is chosen from the unclamped level, yet agrees with the clamped parts: 0 gives body
    // 1, 7 gives body 2.
    SwitchSprites(anim, targetLevel, BodySprite(targetLevel));
}

} // namespace Norvellan::Game
