/*
 * Parses a wallpaper block's text into rectangle records and checks each of them against the board
 * area.
 */
#include "Engines/Match3/Models/Mechs/Wallpaper/Levels/Importers/Json/WallpaperMechBlockDataV75.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"

namespace Norvellan::Match3 {

void WallpaperMechBlockDataV75::ReadJsonText(std::string_view text)
{
    const nlohmann::json object = Match3Core::LevelJsonFields::ParseObject(text);
    // List order matters here, because a wallpaper's index is later matched with the destination
    // sub id of its inner goal.
    BlockJsonFields::ReadObjects(object, "wallpapers", wallpapers, &CoverRectData::Read);
}

void WallpaperMechBlockDataV75::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const CoverRectData& wallpaper : wallpapers)
        wallpaper.Check(importerName, "Wallpaper", boardArea);
}

} // namespace Norvellan::Match3
