#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/IGoalLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"

#include <string>
#include <vector>

namespace Norvellan::Match3Core {
class IBaseLevelImporter;
}

namespace Norvellan::Match3 {

// The goals of a level made before the goal block existed: every such goal
// sat in its element's own block. This importer stands in for the missing
// goal block and gathers them from the level's other block importers, which
// therefore must outlive it (the level importer owns both).
class GoalMechMissingBlockImporter final : public Match3Core::IBlockImporter, public IGoalLevelMechImporter {
public:
    // One goal as an older element block stored it.
    struct LegacyGoal {
        int count = 0;
        int subId = 0;
        bool allMode = false;

        // What most element blocks declare: every placed object in all mode,
        // else goalCount of them; nothing when undeclared.
        static std::vector<LegacyGoal> AllOrCount(bool declared, bool isGoalAll, int placedCount, int goalCount)
        {
            if (!declared)
                return {};
            if (isGoalAll)
                return {{placedCount, 0, true}};
            return {{goalCount, 0, false}};
        }
    };

    // Implemented by the block importers of the pre-goal-block versions of the
    // goal-providing elements, beside their own importer interface.
    class IGoalProvider {
    public:
        virtual ~IGoalProvider() = default;
        virtual std::vector<LegacyGoal> EnumerateLegacyGoals() const = 0;
    };

    explicit GoalMechMissingBlockImporter(Match3Core::IBaseLevelImporter& levelImporter);

    int RelatedMechId() const override;
    // There is no block: no text and no record.
    void LoadSourceJsonText(std::string_view sourceJsonText) override;
    void LoadSourceBackup(const Match3Core::IBlockData* sourceBackup) override;
    void LoadBoardArea(const Match3Core::GridRect& /*boardArea*/) override {}
    std::vector<std::unique_ptr<Match3Core::IBlockImporter>> EnumerateAdditionalImporters(
        Match3Core::IBaseLevelImporter& levelImporter) override;
    void Dispose() override {}

    // Round goals of the providers in ascending order of their mech id (an
    // importer's order among equal ids), each provider's goals in its order,
    // with the counts of the water and parquet goals worked out from the
    // board (FixGoalCount).
    std::vector<GoalLevelMech::Goal> EnumerateGoals() const override;

    // The water goals count rows between the start water surface and the top
    // (up) or bottom (down) enabled row; the parquet goal counts the enabled
    // cells still bare. Any other goal keeps its stored count.
    int FixGoalCount(int goalSrcMechId, int srcCount, int subId) const;

    std::string GetM3SenderTitle() const { return "GoalMechMissingBlockImporter"; }

private:
    Match3Core::IBaseLevelImporter& _levelImporter;
};

} // namespace Norvellan::Match3
