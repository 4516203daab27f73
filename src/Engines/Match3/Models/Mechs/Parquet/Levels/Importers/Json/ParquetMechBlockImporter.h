/*
 * Turns a parquet block into board cells and, for versions 27 and 44, into a legacy goal. One
 * template does the work for every version, and the record type supplies the version number and
 * the goal test. LoadBoardArea has to come before EnumerateParquetCells, which converts the
 * indexes through the board area.
 */
#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechMissingBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Parquet/Levels/IParquetLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Parquet/Levels/Importers/Json/ParquetMechBlockData.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Models/Levels/BlockImporter.h"

#include <string>

namespace Norvellan::Match3 {

// A parquet block importer over its record TData. An index off the board
// area fails the import (code 2).
template <class TData>
class ParquetMechBlockImporter : public Match3Core::BlockImporter<TData>, public IParquetLevelMechImporter {
public:
    ParquetMechBlockImporter() : Match3Core::BlockImporter<TData>(MechId::PARQUET) {}

    void LoadBoardArea(const Match3Core::GridRect& boardArea) override
    {
        // Every index is checked before the base class gets the area, so a bad one fails here and
        // not later in the conversion to cells. Without loaded data there is nothing to check.
        if (const TData* data = this->SourceData())
            for (const int index : data->parquetCells)
                Match3Core::CheckBlockCellIndex(GetM3SenderTitle(), "Parquet", index, boardArea);
        Match3Core::BlockImporter<TData>::LoadBoardArea(boardArea);
    }

    std::vector<Match3Core::GridCell> EnumerateParquetCells() const override
    {
        std::vector<Match3Core::GridCell> cells;
        // Block order and repeated indexes are kept; a missing block gives an empty list.
        if (const TData* data = this->SourceData())
            for (const int index : data->parquetCells)
                cells.push_back(this->BoardArea().GetCellByIndex(index));
        return cells;
    }

    // The version comes from a default-built record, so the title is available even when no data
    // was loaded.
    std::string GetM3SenderTitle() const { return "ParquetMechBlockImporterV" + std::to_string(TData().Version()); }
};

// A version that still carries the parquet goal: one goal over every bare
// enabled cell (the missing-block importer works the count out), in all mode.
template <class TData>
class ParquetMechGoalBlockImporter final : public ParquetMechBlockImporter<TData>,
                                           public GoalMechMissingBlockImporter::IGoalProvider {
public:
    std::vector<GoalMechMissingBlockImporter::LegacyGoal> EnumerateLegacyGoals() const override
    {
        const TData* data = this->SourceData();
        // The record decides: goalId 3 in version 27 declares the goal, while goal 2 in version 44
        // does not.
        if (!data || !data->DeclaresLegacyGoal())
            return {};
        return {{0, 0, true}};
    }
};

using ParquetMechBlockImporterV27 = ParquetMechGoalBlockImporter<ParquetMechBlockDataV27>;
using ParquetMechBlockImporterV44 = ParquetMechGoalBlockImporter<ParquetMechBlockDataV44>;
using ParquetMechBlockImporterV55 = ParquetMechBlockImporter<ParquetMechBlockDataV55>;

} // namespace Norvellan::Match3
