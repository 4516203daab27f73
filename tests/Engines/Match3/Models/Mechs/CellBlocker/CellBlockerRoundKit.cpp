/*
 * Builds the JSON that blocker levels load from and drives a running round by hits, time steps and
 * robot steps. BlockerBlock wraps the list from BlockerEntries, except for cameras, whose list it
 * makes itself.
 */
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerRoundKit.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotAffectMech.h"
#include "Engines/Match3/Models/Mechs/Robot/IRobotReactMech.h"

#include <stdexcept>

namespace Norvellan::Match3::Testing {

void HitBlockerCell(PlainRound& round, int row, int col, HitStrength strength)
{
    auto& hits = round.Mech<HitMech>();
    hits.HitOneCellOnly(BlockerCell(round, row, col), strength, 0, hits.GenerateHitSourceId());
}

int CellLockedFor(PlainRound& round, int row, int col)
{
    // The lock is tested before each step, so an unlocked cell gives 0 and the round does not
    // advance. Otherwise the result is rounded up to 10 ms: a lock that ends after 25 ms gives 30.
    int ms = 0;
    while (BlockerCell(round, row, col).tileFixLockCount > 0 && ms < 5000) {
        round.Round().Update(10);
        ms += 10;
    }
    return ms;
}

RobotStep StepRobot(PlainRound& round, BoardCell& fromCell, BoardCell& toCell)
{
    RobotStep step;
    // The first refusal returns with both flags false, before any reactor is asked or told.
    for (IRobotAffectMech* mech : round.Round().EnumerateMechsOfType<IRobotAffectMech>())
        if (!mech->AllowsRobotMove(fromCell, toCell))
            return step;
    step.allowed = true;
    const auto reactors = round.Round().EnumerateMechsOfType<IRobotReactMech>();
    // Readiness is checked for all reactors first, so a throw here means none of them has reacted
    // yet.
    for (IRobotReactMech* mech : reactors)
        if (!mech->IsReadyToReactOnRobotMove(fromCell, toCell))
            throw std::runtime_error("a robot reactor is not ready at " + toCell.ToString());
    for (IRobotReactMech* mech : reactors)
        step.reacted = mech->ReactOnRobotMove(fromCell, toCell) || step.reacted;
    return step;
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

FloorBlock BlockerBlock(const BlockerKind& kind, const PlainLevel& plain, const std::vector<BlockerEntry>& entries)
{
    if (kind.mechId != MechId::CAMERA)
        return {kind.id, kind.version, {{kind.listKey, BlockerEntries(plain, entries)}}};
    nlohmann::json cells = nlohmann::json::array();
    for (const BlockerEntry& entry : entries)
        cells.push_back(CellIndex(plain, entry.cell.first, entry.cell.second));
    return {kind.id, kind.version, {{kind.listKey, cells}}};
}

} // namespace Norvellan::Match3::Testing
