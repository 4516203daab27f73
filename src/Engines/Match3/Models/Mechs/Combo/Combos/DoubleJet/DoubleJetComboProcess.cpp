/*
 * Launches three jets from the to-cell on timers that are all set in Start. GetJetEffectOptions
 * prepares the options for each jet, giving the launch hits to the first alone, and the timers
 * later hand those options to the jet mech. The process doesn't track the flights; its end is one
 * more timer.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/DoubleJetComboProcess.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetControllers.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/DoubleJetCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/IDoubleJetComboListener.h"

#include <array>

namespace Norvellan::Match3 {

void DoubleJetComboProcess::Start(BoardCell& fromCell, BoardCell& toCell)
{
    StoreCells(fromCell, toCell);
    Tile* fromTile = fromCell.fixedTile;
    Tile* toTile = toCell.fixedTile;
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IDoubleJetComboListener::OnDoubleJetComboProcessStarted, fromTile, toTile);
    LockCell(fromCell, START_CELLS_LOCK_TIME);
    LockCell(toCell, START_CELLS_LOCK_TIME);
    // All three from the to-cell's tile, so all start at the to-cell.
    if (toTile) {
        // Taken now because toTile is killed at the end of Start. The timers hold only the options
        // pointers, which must stay valid until the last launch at 660 + 100 = 760 ms.
        const std::array<JetBoostEffectOptions*, 3> options = {&GetJetEffectOptions(*toTile, true),
                                                               &GetJetEffectOptions(*toTile, false),
                                                               &GetJetEffectOptions(*toTile, false)};
        const std::array<int, 3> delays = {MERGE_DELAY, SECOND_JET_DELAY, SECOND_JET_DELAY + FLIGHTS_DELAY};
        for (std::size_t i = 0; i < options.size(); ++i)
            Schedule(delays[i], [this, jet = options[i]] { Jets().TriggerBoostEffect(*jet); });
    }
    // Outside the check above, so the process still ends when the to-cell holds no tile.
    Schedule(DONE_DELAY, [this] { SetIsDone(); });
    KillBoostTile(toTile);
    KillBoostTile(fromTile);
}

JetBoostEffectOptions& DoubleJetComboProcess::GetJetEffectOptions(Tile& sourceTile, bool makeQuadStartHits)
{
    JetBoostEffectOptions* options = Jets().GetEffectOptions(sourceTile, nullptr);
    if (!options)
        throw Match3Core::M3Exception(*ComboMech(), "the double jet's to-cell holds no jet!");
    options->SetStartController(makeQuadStartHits ? &JetStartControllerFactory::GetQuad()
                                                  : &JetStartControllerFactory::GetEmpty());
    options->SetFinishController(&JetFinishControllerFactory::GetSingle());
    // Only the first jet includes its start cell, so the three launches don't each count the
    // to-cell.
    if (makeQuadStartHits)
        options->SetEpicenterIncludedInProcess();
    return *options;
}

} // namespace Norvellan::Match3
