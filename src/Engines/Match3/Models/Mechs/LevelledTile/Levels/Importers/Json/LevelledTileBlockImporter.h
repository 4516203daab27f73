/*
 * Presents a version's parsed block record through the interface that the level data imports from.
 * One template serves all the levelled tile elements: MECH_ID picks the element and TData the
 * version's record, and the aliases at the end pair them. Versions whose record can declare a goal
 * of its own are wrapped in LegacyGoalBlockImporter; the others are used bare.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/ILevelledTileLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/LevelledTile/Levels/Importers/Json/LevelledTileBlockData.h"

namespace Norvellan::Match3 {

// A levelled tile block importer of element MECH_ID over its version's record TData.
template <int MECH_ID, class TData>
class LevelledTileBlockImporter : public ElementBlockImporter<TData>, public ILevelledTileLevelMechImporter {
public:
    // ImporterName is static, so it can be called before the base is constructed.
    LevelledTileBlockImporter() : ElementBlockImporter<TData>(MECH_ID, ImporterName()) {}

    // The base depends on TData, so its members are found only through this->.
    int GetMaxTotalCount() const override { return this->Data().maxTotal; }
    int GetMaxOnBoardCount() const override { return this->Data().maxOnBoard; }
    std::vector<LevelledTileLevelMech::Item> EnumerateItems() const override
    {
        std::vector<LevelledTileLevelMech::Item> items;
        // Keeps the block's order. A record of p 5, l 2, c 0 becomes the cell at index 5, level 2,
        // without a colour; c 3 would be kept as colour 3.
        for (const LevelledTileData& data : this->Data().items)
            items.push_back({this->BoardArea().GetCellByIndex(data.p), data.l,
                             data.c >= 1 ? std::optional<int>(data.c) : std::nullopt});
        return items;
    }
    // Versions that don't read altMode keep its default 0 and so report false.
    bool GetAltModeEnabled() const override { return this->Data().altMode == 1; }

private:
    // Film reels take the default branch, so a new element needs its own case or it will carry the
    // film reel name.
    static const char* ImporterName()
    {
        switch (MECH_ID) {
        case MechId::COOKIE:
            return "CookieMechBlockImporter";
        case MechId::COFFEE:
            return "CoffeeMechBlockImporter";
        case MechId::COCONUT:
            return "CoconutMechBlockImporter";
        case MechId::BOBBIN:
            return "BobbinMechBlockImporter";
        case MechId::JELLY:
            return "JellyMechBlockImporter";
        default:
            return "FilmReelMechBlockImporter";
        }
    }
};

using CookieMechBlockImporterV20 =
    LegacyGoalBlockImporter<LevelledTileBlockImporter<MechId::COOKIE, CookieMechBlockDataV20>>;
using CookieMechBlockImporterV28 =
    LegacyGoalBlockImporter<LevelledTileBlockImporter<MechId::COOKIE, CookieMechBlockDataV28>>;
using CookieMechBlockImporterV44 =
    LegacyGoalBlockImporter<LevelledTileBlockImporter<MechId::COOKIE, CookieMechBlockDataV44>>;
using CookieMechBlockImporterV55 = LevelledTileBlockImporter<MechId::COOKIE, CookieMechBlockDataV55>;
using CoffeeMechBlockImporterV70 = LevelledTileBlockImporter<MechId::COFFEE, CoffeeMechBlockDataV70>;
using CoconutMechBlockImporterV84 = LevelledTileBlockImporter<MechId::COCONUT, CoconutMechBlockDataV84>;
using FilmReelMechBlockImporterV54 =
    LegacyGoalBlockImporter<LevelledTileBlockImporter<MechId::FILM_REEL, FilmReelMechBlockDataV54>>;
using FilmReelMechBlockImporterV55 = LevelledTileBlockImporter<MechId::FILM_REEL, FilmReelMechBlockDataV55>;
using FilmReelMechBlockImporterV73 = LevelledTileBlockImporter<MechId::FILM_REEL, FilmReelMechBlockDataV73>;
using BobbinMechBlockImporterV79 = LevelledTileBlockImporter<MechId::BOBBIN, BobbinMechBlockDataV79>;
using JellyMechBlockImporterV64 = LevelledTileBlockImporter<MechId::JELLY, JellyMechBlockDataV64>;

} // namespace Norvellan::Match3
