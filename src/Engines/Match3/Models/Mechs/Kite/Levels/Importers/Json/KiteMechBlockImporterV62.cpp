/*
 * Turns the raw numbers of a parsed kite block into the level data's own terms: indices become
 * grid cells through the board area, colour numbers become optional colours. Both lists keep the
 * block's order and any duplicates.
 */
#include "Engines/Match3/Models/Mechs/Kite/Levels/Importers/Json/KiteMechBlockImporterV62.h"

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

KiteMechBlockImporterV62::KiteMechBlockImporterV62() : ElementBlockImporter(MechId::KITE, "KiteMechBlockImporter") {}

std::vector<KiteLevelMech::Kite> KiteMechBlockImporterV62::EnumerateKites() const
{
    std::vector<KiteLevelMech::Kite> kites;
    // So c = 3 gives colour 3, while 0 or -1 gives none.
    for (const KiteMechBlockDataV62::KiteData& kite : Data().kites)
        kites.push_back({BoardArea().GetCellByIndex(kite.p), kite.c > 0 ? std::optional<int>(kite.c) : std::nullopt});
    return kites;
}

std::vector<Match3Core::GridCell> KiteMechBlockImporterV62::EnumerateGeneratorPoses() const
{
    std::vector<Match3Core::GridCell> cells;
    for (const int index : Data().generatorPoses)
        cells.push_back(BoardArea().GetCellByIndex(index));
    return cells;
}

} // namespace Norvellan::Match3
