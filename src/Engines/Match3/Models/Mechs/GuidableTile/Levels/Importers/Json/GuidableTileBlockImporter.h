#pragma once

#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/IGuidableTileLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/Levels/Importers/Json/GuidableTileBlockRecord.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// The base of every guidable element's block importer over its record TData
// (a GuidableTileBlockRecord), made with the element's mech id. A cell index
// outside the board area is bad level data, refused when the area is handed
// over (loading code 2).
template <class TData>
class GuidableTileBlockImporter : public Match3Core::BlockImporter<TData>, public IGuidableTileLevelMechImporter {
public:
    void LoadBoardArea(const Match3Core::GridRect& boardArea) override
    {
        if (const TData* data = this->SourceData())
            data->CheckCells(GetM3SenderTitle(), boardArea);
        Match3Core::BlockImporter<TData>::LoadBoardArea(boardArea);
    }

    int GetMaxTotalTileCount() const override { return Data().maxTotal; }
    int GetMaxOnBoardTileCount() const override { return Data().maxOnBoard; }
    std::vector<Match3Core::GridCell> EnumerateTilePoses() const override
    {
        return GuidableTileBlockRecord::CellsOf(Data().tiles, this->BoardArea());
    }
    std::vector<Match3Core::GridCell> EnumerateReceiverPoses() const override
    {
        return GuidableTileBlockRecord::CellsOf(Data().receivers, this->BoardArea());
    }

    std::string GetM3SenderTitle() const
    {
        return "GuidableTileBlockImporterV" + std::to_string(TData().Version()) + "(" + std::to_string(this->RelatedMechId())
            + ")";
    }

protected:
    explicit GuidableTileBlockImporter(int mechId) : Match3Core::BlockImporter<TData>(mechId) {}

    const TData& Data() const
    {
        const TData* data = this->SourceData();
        if (data == nullptr)
            throw Match3Core::M3Exception(GetM3SenderTitle(), "guidable tile block has no record");
        return *data;
    }
};

// An importer of a version that still carries the element's goal: it stands
// in for the goal block a level of that age lacks.
template <class TData>
class GuidableTileGoalBlockImporter : public GuidableTileBlockImporter<TData>,
                                      public GoalMechMissingBlockImporter::IGoalProvider {
public:
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        const TData& data = this->Data();
        return data.LegacyGoals(data.DeclaresLegacyGoal());
    }

protected:
    explicit GuidableTileGoalBlockImporter(int mechId) : GuidableTileBlockImporter<TData>(mechId) {}
};

} // namespace Norvellan::Match3
