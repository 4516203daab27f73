#include "Engines/Match3/Models/Mechs/Goals/GoalMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/GoalLevelMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"

namespace Norvellan::Match3 {

// The limit is written in both classes; changing only one of them stops the build here.
static_assert(GoalMechDescriptor::MAX_GOAL_COUNT == GoalMech::MAX_GOAL_COUNT);

std::unique_ptr<Match3Core::BaseMech> GoalMechDescriptor::CreateMech() const
{
    return std::make_unique<GoalMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> GoalMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<GoalLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> GoalMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    switch (blockVersion) {
    case 55: return std::make_unique<GoalMechBlockImporterV55>();
    case 76: return std::make_unique<GoalMechBlockImporterV76>();
    case 81: return std::make_unique<GoalMechBlockImporterV81>();
    // An unlisted version, say 77, gets null and not the nearest importer, so the caller has to
    // test the result.
    default: return nullptr;
    }
}

std::unique_ptr<Match3Core::IBlockImporter> GoalMechDescriptor::CreateMissingDataBlockImporter(
    Match3Core::IBaseLevelImporter& levelImporter) const
{
    return std::make_unique<GoalMechMissingBlockImporter>(levelImporter);
}

} // namespace Norvellan::Match3
