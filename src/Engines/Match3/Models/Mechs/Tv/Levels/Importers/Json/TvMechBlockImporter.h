/*
 * Converts the TV records of any block version into level data, turning cell indexes into grid
 * cells and rectangles. One template serves all versions because their records share the tvs list;
 * the aliases at the end add the legacy goal handling where the block can declare a goal.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Tv/Levels/ITvLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Tv/Levels/Importers/Json/TvMechBlockData.h"
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"

namespace Norvellan::Match3 {

// A TV block importer over its version's record TData.
template <class TData>
class TvMechBlockImporter : public ElementBlockImporter<TData>, public ITvLevelMechImporter {
public:
    TvMechBlockImporter() : ElementBlockImporter<TData>(MechId::TV, "TvMechBlockImporter") {}

    // Indexes are converted without a range check here; that test is in TvBlockRecord::Check.
    std::vector<TvLevelMech::Tv> EnumerateTvs() const override
    {
        using MarkType = TvLevelMech::TvGenerationCellMarkType;
        std::vector<TvLevelMech::Tv> tvs;
        // Data and BoardArea come from a base class that depends on TData, so they need the
        // explicit this to be found.
        for (const auto& data : this->Data().tvs) {
            TvLevelMech::Tv& tv = tvs.emplace_back();
            tv.Rect = {this->BoardArea().GetCellByIndex(data.p), Tv::TV_SIZE, Tv::TV_SIZE};
            tv.TileVariant = {data.m, data.t};
            tv.TileCount = data.c;
            // Indexing the map creates the entry even when there are no marks, which keeps both
            // kinds present for every TV. The reference stays valid when the second kind is
            // inserted, as std::map does not move its elements.
            auto& prohibited = tv.MarkCellPosesByType[MarkType::Prohibition];
            for (const int index : data.pcl)
                prohibited.push_back(this->BoardArea().GetCellByIndex(index));
            auto& preferred = tv.MarkCellPosesByType[MarkType::HighPriority];
            for (const int index : data.hpcl)
                preferred.push_back(this->BoardArea().GetCellByIndex(index));
        }
        return tvs;
    }
};

using TvMechBlockImporterV46 = LegacyGoalBlockImporter<TvMechBlockImporter<TvMechBlockDataV46>>;
using TvMechBlockImporterV48 = LegacyGoalBlockImporter<TvMechBlockImporter<TvMechBlockDataV48>>;
// Version 55 has no goal of its own.
using TvMechBlockImporterV55 = TvMechBlockImporter<TvMechBlockDataV55>;

} // namespace Norvellan::Match3
