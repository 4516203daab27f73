/*
 * Reads, checks and summarises the TV records shared by all the TV block versions. The version
 * structs pass flags to ReadFields to say which optional fields exist, and Check then tests the
 * indexes against the board.
 */
#include "Engines/Match3/Models/Mechs/Tv/Levels/Importers/Json/TvMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"

#include <algorithm>

namespace Norvellan::Match3 {

void TvBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "tvs", tvs, [&](const nlohmann::json& element, TvData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "m", item.m);
        Json::Read(element, "t", item.t);
        Json::Read(element, "c", item.c);
        // When a version has no marks, pcl and hpcl stay empty even if the file contains them, so
        // Check and HasMarks see none.
        if (fields.hasMarks) {
            Json::Read(element, "pcl", item.pcl);
            Json::Read(element, "hpcl", item.hpcl);
        }
    });
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void TvBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    BlockObjectCells cells(importerName, boardArea);
    for (const TvData& tv : tvs) {
        // Claiming the whole square, not just the corner cell, is what exposes two TVs that
        // overlap.
        cells.Claim("TV", cells.RectFrom("TV", tv.p, Tv::TV_SIZE, Tv::TV_SIZE));
        // Called only for its range check, and the cell is discarded. Marks are not claimed, so
        // they may repeat or share a cell with a TV.
        for (const int index : tv.pcl)
            cells.CellOf("TV mark", index);
        for (const int index : tv.hpcl)
            cells.CellOf("TV mark", index);
    }
}

bool TvBlockRecord::HasMarks() const
{
    return std::any_of(tvs.begin(), tvs.end(), [](const TvData& tv) { return !tv.pcl.empty() || !tv.hpcl.empty(); });
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> TvBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // Three TVs give the single goal {3, 0, true}.
    return {{static_cast<int>(tvs.size()), 0, true}};
}

} // namespace Norvellan::Match3
