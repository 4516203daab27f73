/*
 * Rebuilds the round goals of a level that has no goal block. EnumerateGoals searches the level's
 * block importers for those that still carry goals, sorts them by mech id and turns each old goal
 * into a normal goal record. FixGoalCount replaces the stored count where the board layout decides
 * the total. Nothing is cached, so each call reads the other importers again and they must be
 * loaded by then.
 */
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Parquet/Levels/IParquetLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Water/Levels/IWaterLevelMechImporter.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Mechs/Board/Levels/IBoardLevelMechImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

GoalMechMissingBlockImporter::GoalMechMissingBlockImporter(Match3Core::IBaseLevelImporter& levelImporter)
    : _levelImporter(levelImporter)
{
}

int GoalMechMissingBlockImporter::RelatedMechId() const
{
    return MechId::GOAL;
}

void GoalMechMissingBlockImporter::LoadSourceJsonText(std::string_view /*sourceJsonText*/)
{
    throw Match3Core::M3Exception(*this, "the missing goal block has no text");
}

void GoalMechMissingBlockImporter::LoadSourceBackup(const Match3Core::IBlockData* sourceBackup)
{
    // A null backup is accepted because it says the same as this class: there is no record.
    if (sourceBackup != nullptr)
        throw Match3Core::M3Exception(*this, "the missing goal block has no record");
}

std::vector<std::unique_ptr<Match3Core::IBlockImporter>> GoalMechMissingBlockImporter::EnumerateAdditionalImporters(
    Match3Core::IBaseLevelImporter& /*levelImporter*/)
{
    return {};
}

std::vector<GoalLevelMech::Goal> GoalMechMissingBlockImporter::EnumerateGoals() const
{
    struct Provider {
        int mechId;
        const IGoalProvider* importer;
    };
    std::vector<Provider> providers;
    // The cast goes sideways from the block importer interface to IGoalProvider; importers that do
    // not implement both are skipped.
    for (const auto& importer : _levelImporter.BlockImporters())
        if (const auto* provider = dynamic_cast<const IGoalProvider*>(importer.get()))
            providers.push_back(Provider{importer->RelatedMechId(), provider});
    // Stable sorting keeps importers with the same mech id in the order the level importer lists
    // them, so the goal order is the same on every load.
    std::stable_sort(providers.begin(), providers.end(),
                     [](const Provider& a, const Provider& b) { return a.mechId < b.mechId; });

    std::vector<GoalLevelMech::Goal> goals;
    for (const Provider& provider : providers) {
        for (const LegacyGoal& legacy : provider.importer->EnumerateLegacyGoals()) {
            GoalLevelMech::Goal goal;
            goal.DestMechId = MechId::GOAL;
            goal.DestSubId = 0;
            goal.SrcMechId = provider.mechId;
            goal.Count = FixGoalCount(provider.mechId, legacy.count, legacy.subId);
            goal.SubId = legacy.subId;
            goal.Mode = legacy.allMode ? GoalMode::All : GoalMode::Count;
            goals.push_back(goal);
        }
    }
    return goals;
}

int GoalMechMissingBlockImporter::FixGoalCount(int goalSrcMechId, int srcCount, int subId) const
{
    // For water the goal's sub id is a direction id; water goals with a direction other than up or
    // down keep their stored count.
    const bool isWaterUp = goalSrcMechId == MechId::WATER && subId == Match3Core::GridDir::UP.Id();
    const bool isWaterDown = goalSrcMechId == MechId::WATER && subId == Match3Core::GridDir::DOWN.Id();
    if (isWaterUp || isWaterDown) {
        const std::vector<Match3Core::GridCell> cells =
            _levelImporter.GetMech<Match3Core::IBoardLevelMechImporter>().EnumerateEnabledBoardCells();
        // Without enabled cells minmax_element would return the end iterator, which must not be
        // dereferenced below.
        if (cells.empty())
            return srcCount;
        const int startDrownedRow = _levelImporter.GetMech<IWaterLevelMechImporter>().GetStartDrownedRow();
        const auto [minCell, maxCell] = std::minmax_element(
            cells.begin(), cells.end(),
            [](const Match3Core::GridCell& a, const Match3Core::GridCell& b) { return a.row < b.row; });
        // The start row itself belongs to the downward goal, hence the + 1 there. With enabled
        // rows 0 to 8 and start row 5, up gives 5 - 0 = 5 (rows 0 to 4) and down gives 8 - 5 + 1 =
        // 4 (rows 5 to 8).
        return isWaterUp ? startDrownedRow - minCell->row : maxCell->row - startDrownedRow + 1;
    }
    if (goalSrcMechId == MechId::PARQUET) {
        const auto enabledCount =
            _levelImporter.GetMech<Match3Core::IBoardLevelMechImporter>().EnumerateEnabledBoardCells().size();
        const auto parquetCount = _levelImporter.GetMech<IParquetLevelMechImporter>().EnumerateParquetCells().size();
        // With 60 enabled cells and 12 parquet cells the goal is 48. Both sizes are cast before
        // subtracting, since an unsigned difference would wrap round if parquet cells outnumbered
        // the enabled ones.
        return static_cast<int>(enabledCount) - static_cast<int>(parquetCount);
    }
    return srcCount;
}

} // namespace Norvellan::Match3
