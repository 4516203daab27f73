/*
 * Supplies what the shared hidden-cell rules leave open for hollows: the cells to hide and who
 * hears of an uncovering. The descriptor's factories make the mech, its level data and the
 * importer for its block.
 */
#include "Engines/Match3/Models/Mechs/Hollow/HollowMech.h"

#include "Engines/Match3/Models/Mechs/Hollow/HollowMechDescriptor.h"
#include "Engines/Match3/Models/Mechs/Hollow/IHollowMechListener.h"
#include "Engines/Match3/Models/Mechs/Hollow/Levels/CellListLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hollow/Levels/Importers/Json/HollowMechBlockImporterV28.h"
#include "Engines/Match3Core/Models/Levels/BaseLevel.h"

namespace Norvellan::Match3 {

using HollowLevelMech = CellListLevelMech<MechId::HOLLOW>;

std::vector<Match3Core::GridCell> HollowMech::LevelCells(Match3Core::BaseLevel& level)
{
    // Gives a copy, so the level data keeps its own list.
    return level.GetMech<HollowLevelMech>(Id()).Cells;
}

void HollowMech::OnCellUncovered(BoardCell& cell)
{
    // Event handlers hear of it before the listeners, and both before the base class raises its
    // unhide event.
    HollowCellRemoved.Raise(cell);
    listeners.Notify(&IHollowMechListener::OnHollowCellRemoved, cell);
}

std::unique_ptr<Match3Core::BaseMech> HollowMechDescriptor::CreateMech() const
{
    return std::make_unique<HollowMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> HollowMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<HollowLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> HollowMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    // Version 28 gets the importer; 27 or 29 gets null.
    if (blockVersion == 28)
        return std::make_unique<HollowMechBlockImporterV28>();
    return nullptr;
}

} // namespace Norvellan::Match3
