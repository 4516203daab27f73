/*
 * Turns the parsed block into belts of grid cells for ConveyorLevelMech. LoadBoardArea has to run
 * before EnumerateConveyors, because it checks the indexes against the board area through which
 * they are then converted. Without source data nothing is checked and the list of belts is empty.
 */
#include "Engines/Match3/Models/Mechs/Conveyor/Levels/Importers/Json/ConveyorMechBlockImporterV25.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

ConveyorMechBlockImporterV25::ConveyorMechBlockImporterV25() : BlockImporter(MechId::CONVEYOR) {}

void ConveyorMechBlockImporterV25::LoadBoardArea(const Match3Core::GridRect& boardArea)
{
    if (const ConveyorMechBlockDataV25* data = SourceData()) {
        for (const ConveyorMechBlockDataV25::Belt& belt : data->conveyors) {
            for (const int index : belt.cells)
                Match3Core::CheckBlockCellIndex(GetM3SenderTitle(), "Conveyor", index, boardArea);
            // Direction cells are checked as well as belt cells, since EnumerateConveyors converts
            // both without a further check.
            for (const auto* directions : {&belt.outDirs, &belt.inDirs})
                for (const ConveyorMechBlockDataV25::Direction& direction : *directions)
                    Match3Core::CheckBlockCellIndex(GetM3SenderTitle(), "Conveyor direction", direction.p, boardArea);
        }
    }
    BlockImporter::LoadBoardArea(boardArea);
}

std::vector<ConveyorLevelMech::Conveyor> ConveyorMechBlockImporterV25::EnumerateConveyors() const
{
    std::vector<ConveyorLevelMech::Conveyor> conveyors;
    const ConveyorMechBlockDataV25* data = SourceData();
    if (!data)
        return conveyors;
    // Pairs each direction with its cell in list order; the ids were already limited to the valid
    // range when the block was read.
    const auto directionsOf = [this](const std::vector<ConveyorMechBlockDataV25::Direction>& directions) {
        std::vector<std::pair<Match3Core::GridCell, Match3Core::GridDir>> out;
        for (const ConveyorMechBlockDataV25::Direction& direction : directions)
            out.emplace_back(BoardArea().GetCellByIndex(direction.p), Match3Core::GridDir::FromId(direction.d));
        return out;
    };
    for (const ConveyorMechBlockDataV25::Belt& belt : data->conveyors) {
        ConveyorLevelMech::Conveyor conveyor;
        // The order must be kept, because it decides which cell passes its content on to which.
        for (const int index : belt.cells)
            conveyor.Cells.push_back(BoardArea().GetCellByIndex(index));
        conveyor.OutDirs = directionsOf(belt.outDirs);
        conveyor.InDirs = directionsOf(belt.inDirs);
        // Only id 1 gives red; 0 and any other id, such as 7, give blue.
        conveyor.Color = belt.colorId == 1 ? ConveyorColor::Red : ConveyorColor::Blue;
        conveyors.push_back(std::move(conveyor));
    }
    return conveyors;
}

} // namespace Norvellan::Match3
