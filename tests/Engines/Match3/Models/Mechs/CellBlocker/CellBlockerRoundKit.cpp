#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"

#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

namespace Norvellan::Match3::Testing {

void HitBlockerCell(PlainRound& round, int row, int col, HitStrength strength)
{
    auto& hits = round.Mech<HitMech>();
    hits.HitOneCellOnly(BlockerCell(round, row, col), strength, 0, hits.GenerateHitSourceId());
}

nlohmann::json BlockerEntries(const PlainLevel& plain, const std::vector<BlockerEntry>& entries)
{
    nlohmann::json list = nlohmann::json::array();
    for (const BlockerEntry& entry : entries) {
        nlohmann::json item = {{"p", CellIndex(plain, entry.cell.first, entry.cell.second)}, {"l", entry.level}};
        if (entry.f != 0)
            item["f"] = entry.f;
        list.push_back(item);
    }
    return list;
}

} // namespace Norvellan::Match3::Testing
