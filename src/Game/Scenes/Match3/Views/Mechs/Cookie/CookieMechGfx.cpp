/*
 * Loads the cookie sprites, builds three animation pools and hands their pieces to the views.
 * PerformInit creates the pools, so it has to run before Populate and before a view asks for a
 * piece: none of those calls checks its pool for null. The sprite list is checked instead, and
 * while it is empty the sprite and tile image lookups give null.
 */
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieMechGfx.h"

#include "Engines/Match3/Models/Mechs/Cookie/CookieMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

void CookieMechGfx::PerformInit()
{
    _tileSprites = GetSprites("cookie-", 1, LEVELS, false);
    _cookieTileViewPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Cookie_Element"), nullptr);
    _cookieBlowEffect = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Cookie_BlowFx"),
                                                                         BLOW_FX_DURATION, nullptr);
    _cookieTapEffect = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Cookie_TapFx"),
                                                                        TAP_FX_DURATION, nullptr);
}

void CookieMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::CookieMech>(
        levelRound, [](const Match3::CookieMech& mech) { return mech.Tiles().size(); });
    // Only a negative count leaves the pools unpopulated. A count of 0 goes on and still asks for
    // 5 elements, 8 crumbs and 3 flashes.
    if (n < 0)
        return;
    _cookieTileViewPool->Populate(n + ELEMENT_POOL_MARGIN);
    _cookieBlowEffect->Populate(BLOW_FX_POOL_SIZE);
    _cookieTapEffect->Populate(TAP_FX_POOL_SIZE);
}

std::shared_ptr<const Engine::Sprite> CookieMechGfx::GetElementSprite(int level) const
{
    if (_tileSprites.empty())
        return nullptr;
    // Levels start at 1 and the vector at 0, so level 2 reads index 1. The subtraction needs the
    // level already clamped to 1..LEVELS, and the list to hold a sprite for each level.
    level = TileElementViews::ClampIndex(level, 1, LEVELS, "cookie level");
    return _tileSprites[static_cast<std::size_t>(level - 1)];
}

M3GfxAnimation* CookieMechGfx::GetElement(Engine::Transform* parentTransform)
{
    return _cookieTileViewPool->GetInstance(parentTransform);
}

M3GfxAnimation* CookieMechGfx::GetBlowEffect(Engine::Transform* parentTransform)
{
    return _cookieBlowEffect->GetInstance(parentTransform);
}

M3GfxAnimation* CookieMechGfx::GetTapEffect(Engine::Transform* parentTransform)
{
    return _cookieTapEffect->GetInstance(parentTransform);
}

Engine::GameObject* CookieMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                              Engine::Transform* parentTransform)
{
    // For a cookie variant SubId is the level. The empty check keeps the null sprite of an
    // unloaded block away from CreateTileImage.
    if (tileVariant.ParentMechId != Match3::MechId::COOKIE || _tileSprites.empty())
        return nullptr;
    return CreateTileImage(GetElementSprite(tileVariant.SubId), parentTransform);
}

} // namespace Norvellan::Game
