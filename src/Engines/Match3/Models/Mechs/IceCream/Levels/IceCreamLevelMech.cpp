/*
 * Copies the stands from the block importer into the level data and refuses those the mech could
 * not play. The checks run here because the stand's constructor draws colours without testing the
 * list.
 */
#include "Engines/Match3/Models/Mechs/IceCream/Levels/IceCreamLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/IceCream/Levels/IIceCreamLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <string>

namespace Norvellan::Match3 {

void IceCreamLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IIceCreamLevelMechImporter>(MechId::ICE_CREAM);
    // Stands are appended, so a second import without Dispose would keep the earlier ones.
    for (const IceCreamStand& stand : blockImporter.EnumerateStands(importer))
        Stands.push_back(stand);
    bool drawsColor = false;
    for (std::size_t i = 0; i < Stands.size(); ++i) {
        const IceCreamStand& stand = Stands[i];
        // It could never be emptied, never leave, and would hold its page for good.
        if (stand.ColorIds.empty())
            throw Match3Core::M3Exception(blockImporter.GetM3SenderTitle(),
                                          "Ice-cream stand " + std::to_string(i) + " at "
                                              + Match3Core::GridCell(stand.Rect.TopRow(), stand.Rect.LeftCol()).ToString()
                                              + " has no sockets!",
                                          {}, 2);
        // Stays true once any stand has an open socket: colours 3 and none set it, 3 and 5 leave
        // it as it was.
        drawsColor = drawsColor
                     || std::any_of(stand.ColorIds.begin(), stand.ColorIds.end(),
                                    [](const std::optional<int>& colorId) { return !colorId; });
    }
    // The generators are asked only if some socket is open, so a level with all colours fixed
    // passes this check even without generator colours.
    if (drawsColor && importer.GetMech<IGeneratorLevelMechImporter>(MechId::GENERATOR).EnumerateGeneratableColorIds().empty())
        throw Match3Core::M3Exception(blockImporter.GetM3SenderTitle(),
                                      "An open ice-cream socket needs a generator colour, and there is none!", {}, 2);
}

} // namespace Norvellan::Match3
