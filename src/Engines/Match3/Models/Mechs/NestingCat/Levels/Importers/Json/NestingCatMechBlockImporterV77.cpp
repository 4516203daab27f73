/*
 * Turns the parsed nesting-cat block into the level data's own form, with cell indices made into
 * board cells and colour numbers into optional ones.
 */
#include "Engines/Match3/Models/Mechs/NestingCat/Levels/Importers/Json/NestingCatMechBlockImporterV77.h"

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

NestingCatMechBlockImporterV77::NestingCatMechBlockImporterV77()
    : ElementBlockImporter(MechId::NESTING_CAT, "NestingCatMechBlockImporter")
{
}

std::vector<NestingCatLevelMech::NestingCat> NestingCatMechBlockImporterV77::EnumerateCats() const
{
    std::vector<NestingCatLevelMech::NestingCat> cats;
    for (const NestingCatMechBlockDataV77::NestingCatData& cat : Data().cats) {
        // The list starts empty and grows in file order, because a colour's position is its order:
        // clrs [0, 3] becomes {nullopt, 3}.
        NestingCatLevelMech::NestingCat entry{BoardArea().GetCellByIndex(cat.p), {}};
        // 0: the colour of that order is drawn at load.
        for (const int colorId : cat.clrs)
            entry.ColorIds.push_back(colorId == 0 ? std::nullopt : std::optional<int>(colorId));
        cats.push_back(std::move(entry));
    }
    return cats;
}

} // namespace Norvellan::Match3
