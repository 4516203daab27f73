/*
 * Turns the parsed records of one goal block version into level goals, copying the fields as they
 * are except for the mode. The three versions share this code and differ only in how the mode
 * number is read.
 */
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechBlockImporter.h"

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3 {

template <class TData>
GoalMechBlockImporter<TData>::GoalMechBlockImporter() : Match3Core::BlockImporter<TData>(MechId::GOAL)
{
}

template <class TData>
std::vector<GoalLevelMech::Goal> GoalMechBlockImporter<TData>::EnumerateGoals() const
{
    // The base class depends on TData, so its members are found only through this->.
    const TData* data = this->SourceData();
    if (data == nullptr)
        throw Match3Core::M3Exception(*this, "goal block has no record");
    std::vector<GoalLevelMech::Goal> goals;
    goals.reserve(data->goals.size());
    for (const auto& entry : data->goals) {
        GoalLevelMech::Goal goal;
        goal.DestMechId = entry.dmi;
        goal.DestSubId = entry.dsi;
        goal.SrcMechId = entry.smi;
        goal.Count = entry.c;
        goal.SubId = entry.si;
        // The same number reads differently by version: 2 is Count in version 55 but Collect from
        // 76 on. The cast checks nothing itself; ReadJsonText has refused numbers outside 0 to 2
        // in text it parsed.
        if (data->Version() == 55)
            goal.Mode = entry.a == 1 ? GoalMode::All : GoalMode::Count;
        else
            goal.Mode = static_cast<GoalMode>(entry.a);
        goals.push_back(goal);
    }
    return goals;
}

template <class TData>
std::string GoalMechBlockImporter<TData>::GetM3SenderTitle() const
{
    // A temporary empty record supplies the version, so the title also works in the error raised
    // when no record is loaded.
    return "GoalMechBlockImporterV" + std::to_string(TData{}.Version());
}

template class GoalMechBlockImporter<GoalMechBlockDataV55>;
template class GoalMechBlockImporter<GoalMechBlockDataV76>;
template class GoalMechBlockImporter<GoalMechBlockDataV81>;

} // namespace Norvellan::Match3
