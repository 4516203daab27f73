/*
 * Declares one importer template for the goal block versions, with an alias for each. The bodies
 * are in the .cpp file, which instantiates the template for these three record types, so using it
 * with another type needs a further instantiation there.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/IGoalLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechBlockData.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The goal block's importer over the record of one version; each entry
// becomes one goal record, in order.
template <class TData>
class GoalMechBlockImporter final : public Match3Core::BlockImporter<TData>, public IGoalLevelMechImporter {
public:
    GoalMechBlockImporter();

    // Throws M3Exception when no record is loaded; a record with an empty goal list is valid and
    // gives an empty vector.
    std::vector<GoalLevelMech::Goal> EnumerateGoals() const override;

    std::string GetM3SenderTitle() const;
};

using GoalMechBlockImporterV55 = GoalMechBlockImporter<GoalMechBlockDataV55>;
using GoalMechBlockImporterV76 = GoalMechBlockImporter<GoalMechBlockDataV76>;
using GoalMechBlockImporterV81 = GoalMechBlockImporter<GoalMechBlockDataV81>;

extern template class GoalMechBlockImporter<GoalMechBlockDataV55>;
extern template class GoalMechBlockImporter<GoalMechBlockDataV76>;
extern template class GoalMechBlockImporter<GoalMechBlockDataV81>;

} // namespace Norvellan::Match3
