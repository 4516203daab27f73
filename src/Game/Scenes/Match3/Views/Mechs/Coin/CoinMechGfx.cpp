/*
 * Creates the pools for the coin's tile element, departure effect and sparkle, and supplies the
 * coin's still pictures. PerformInit has to run before Populate and the getters, which use the
 * pools without a check. One board sprite serves both as the variant picture and as the fallback
 * for goals.
 */
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechGfx.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

void CoinMechGfx::PerformInit()
{
    _coinSprite = GetSprite(SPRITE);
    _coinElementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(ELEMENT), nullptr);
    _offFxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate(OFF_FX), nullptr);
    _starFxPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(STAR_FX), STAR_FX_DURATION, nullptr);
}

// A round with 12 coins prepares 17 elements and 17 sparkles, while departures get a fixed 7
// whatever the count. Without a coin mech nothing is prepared, but the pools exist and can still
// be asked for instances.
void CoinMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.View().FindMech<Match3::CoinMech>();
    if (!mech)
        return;
    const int count = static_cast<int>(mech->Tiles().size());
    _coinElementPool->Populate(count + POOL_MARGIN);
    _starFxPool->Populate(count + POOL_MARGIN);
    _offFxPool->Populate(OFF_FX_POOL_SIZE);
}

M3GfxAnimation* CoinMechGfx::GetCoinElement(Engine::Transform* parentTransform)
{
    return _coinElementPool->GetInstance(parentTransform);
}

M3GfxAnimation* CoinMechGfx::GetOffFx(Engine::Transform* parentTransform)
{
    return _offFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* CoinMechGfx::GetStarFx(Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_starFxPool->GetInstance(parentTransform));
}

std::shared_ptr<const Engine::Sprite> CoinMechGfx::GoalSprite() const
{
    return TileElementViews::MainUiSprite(GOAL_SPRITE, _coinSprite);
}

// The sub id is not read, so coin variants all share one picture; a variant of another mech gives
// null.
Engine::GameObject* CoinMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                           Engine::Transform* parentTransform)
{
    return tileVariant.ParentMechId == Match3::MechId::COIN ? CreateTileImage(_coinSprite, parentTransform) : nullptr;
}

} // namespace Norvellan::Game
