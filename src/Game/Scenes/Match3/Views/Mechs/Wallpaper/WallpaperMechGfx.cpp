/*
 * Creates the wallpaper's two animation pools and its piece sprites, sizes the pools for the level
 * and hands out pieces and badges. PerformInit has to run first, because the other methods
 * dereference the pools it makes.
 */
#include "Game/Scenes/Match3/Views/Mechs/Wallpaper/WallpaperMechGfx.h"

#include "Engines/Match3/Models/Mechs/Wallpaper/Wallpaper.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/WallpaperMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Render/SpriteRenderer.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

void WallpaperMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Wallpaper_Element"), nullptr);
    _badgePool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Wallpaper_Badge"), nullptr);
    _elementSprites = GetSprites("wallpaper-", 1, 15, false);
}

void WallpaperMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::WallpaperMech* mech = levelRound.View().FindMech<Match3::WallpaperMech>();
    if (!mech)
        return;
    int pieces = 0;
    // A rectangle has one more row and column of corner nodes than of cells, so a wallpaper of 2
    // by 3 cells counts 3 * 4 = 12 pieces.
    for (const Match3::Wallpaper* wallpaper : mech->Wallpapers())
        pieces += (wallpaper->Rect.rowCount + 1) * (wallpaper->Rect.colCount + 1);
    _elementPool->Populate(pieces);
    _badgePool->Populate(static_cast<int>(mech->Wallpapers().size()));
}

M3GfxAnimation* WallpaperMechGfx::GetElement(int nodeCode, Engine::Transform* parentTransform)
{
    if (nodeCode < 1 || nodeCode > 15)
        throw std::out_of_range("no wallpaper piece for node code " + std::to_string(nodeCode));
    M3GfxAnimation* piece = _elementPool->GetInstance(parentTransform);
    // Code 1 takes sprite 0 and code 15 takes sprite 14. A pooled piece may still carry the sprite
    // of its last use, so it is set on every request.
    if (Engine::SpriteRenderer* renderer = CornerCarpet::PieceRenderer(*piece))
        renderer->SetSprite(_elementSprites.at(static_cast<std::size_t>(nodeCode - 1)));
    return piece;
}

M3GfxAnimation* WallpaperMechGfx::GetBadge(Engine::Transform* parentTransform)
{
    return _badgePool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
