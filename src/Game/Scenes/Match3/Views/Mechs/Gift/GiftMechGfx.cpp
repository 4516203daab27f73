/*
 * Sets up the pools for the gift element and the ribbon effect, fetches the flower sprite, and
 * hands out pooled instances. PerformInit has to run before Populate and the getters, which use
 * the pools unchecked.
 */
#include "Game/Scenes/Match3/Views/Mechs/Gift/GiftMechGfx.h"

#include "Engines/Match3/Models/Mechs/Gift/Gift.h"
#include "Engines/Match3/Models/Mechs/Gift/GiftMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

#include <algorithm>

namespace Norvellan::Game {

void GiftMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Gift_Element"), nullptr);
    _ribbonFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Gift_RibbonFx"),
                                                                     RIBBON_FX_DURATION, nullptr);
    _flowerSprite = GetSprite("flower");
}

void GiftMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // Counts the gifts that start above level 3, since GiftView throws off a ribbon only when it
    // leaves level 4.
    const int wrapped = TileElementViews::CountInRound<Match3::GiftMech>(levelRound, [](const Match3::GiftMech& mech) {
        return std::count_if(mech.Gifts().begin(), mech.Gifts().end(),
                             [](const Match3::Gift* gift) { return gift->level > 3; });
    });
    // A negative count skips the filling. Eight such gifts still prepare only min(8, 5) = 5
    // ribbons.
    if (wrapped >= 0)
        _ribbonFxPool->Populate(std::min(wrapped, RIBBON_FX_POOL_CAP));
}

M3GfxAnimation* GiftMechGfx::GetGiftElement(Engine::Transform* parentTransform)
{
    return _elementPool->GetInstance(parentTransform);
}

M3GfxAnimation* GiftMechGfx::GetRibbonFx(Engine::Transform* parentTransform)
{
    return _ribbonFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
