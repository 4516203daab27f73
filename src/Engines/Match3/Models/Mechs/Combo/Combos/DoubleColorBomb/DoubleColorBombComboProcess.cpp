/*
 * Clears the page outward from the to-cell in rings, one scheduled callback at a time. Start locks
 * the cells and kills the bombs, PerformFirstStep hits the centre, and PerformAnotherStep
 * reschedules itself until a ring does nothing; PerformLastStep then unlocks and finishes. One
 * strong hit wave is shared by the edge and cell hits and has UnStop called after each. The
 * radius, the wave and the locked cells live in the process between callbacks, and Release resets
 * them.
 */
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/DoubleColorBombComboProcess.h"

#include "Engines/Match3/Models/M3Diff.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/DoubleColorBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleColorBomb/IDoubleColorBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"

namespace Norvellan::Match3 {

using Match3Core::GridCell;

// Ties the delay to its twin in M3Diff: changing one alone stops the build.
static_assert(DoubleColorBombComboProcess::START_DELAY == M3Diff::DOUBLE_COLOR_BOMB_COMBO_PROCESS_START_DELAY);

void DoubleColorBombComboProcess::Start(BoardCell& fromCell, BoardCell& toCell)
{
    StoreCells(fromCell, toCell);
    MechApi& api = *Api();
    _hitWave = HitWave::GetInstance(api, HitStrength::Strong, 0, 0, false, false);
    // Kept so that PerformLastStep unlocks the very cells locked here, even if the set of enabled
    // cells changes during the wave.
    _lockedCells = api.EnabledBoardCells();
    api.AddCellsLock(_lockedCells);
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IDoubleColorBombComboListener::OnBlowProcessStarted, *this);
    Tile* fromTile = fromCell.fixedTile;
    Tile* toTile = toCell.fixedTile;
    KillBoostTile(fromTile);
    KillBoostTile(toTile);
    Schedule(START_DELAY, [this] { PerformFirstStep(); });
}

void DoubleColorBombComboProcess::Release()
{
    _hitWave.reset();
    _waveRadius = 0;
    _lockedCells.clear();
    ComboProcessOf::Release();
}

void DoubleColorBombComboProcess::PerformFirstStep()
{
    _waveRadius = 0;
    if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
        listeners.Notify(&IDoubleColorBombComboListener::OnCellHint, *ToCell());
    PerformCellHit(*ToCell());
    Schedule(STEP_DELAY, [this] { PerformAnotherStep(); });
}

void DoubleColorBombComboProcess::PerformAnotherStep()
{
    MechApi& api = *Api();
    const GridCell center = ToCell()->Pos();
    ++_waveRadius;
    bool nothingDone = true;
    for (const WaveEdge& edge : EnumerateWaveCellEdges(center, _waveRadius)) {
        BoardCell* inner = api.GetBoardCell(edge.inner);
        BoardCell* outer = api.GetBoardCell(edge.outer);
        if (!inner || !outer || !api.IsPosOnCurrentActivePage(edge.outer))
            continue;
        Hits().HitCellEdge(*inner, *outer, *_hitWave, 0, nullptr);
        // Clears any stop the edge hit left on the shared wave, so it can't carry over to the next
        // hit.
        _hitWave->UnStop();
        nothingDone = false;
    }
    for (const GridCell& pos : EnumerateWaveCellPoses(center, _waveRadius)) {
        if (!api.IsPosOnCurrentActivePage(pos))
            continue;
        BoardCell* cell = api.GetBoardCell(pos);
        if (!cell)
            continue;
        if (auto& listeners = TypedParentCombo()->listeners; !listeners.Empty())
            listeners.Notify(&IDoubleColorBombComboListener::OnCellHint, *cell);
        PerformCellHit(*cell);
        nothingDone = false;
    }
    // One edge or cell hit is enough to keep going, so holes don't end the wave while another part
    // of the ring is still on the page.
    if (nothingDone)
        Schedule(FINISH_DELAY, [this] { PerformLastStep(); });
    else
        Schedule(STEP_DELAY, [this] { PerformAnotherStep(); });
}

void DoubleColorBombComboProcess::PerformLastStep()
{
    Api()->RemoveCellsLock(_lockedCells);
    _lockedCells.clear();
    SetIsDone();
}

void DoubleColorBombComboProcess::PerformCellHit(BoardCell& cell)
{
    RaiseCellHit(cell);
    Hits().HitCell(cell, *_hitWave, nullptr);
    _hitWave->UnStop();
}

std::vector<DoubleColorBombComboProcess::WaveEdge>
DoubleColorBombComboProcess::EnumerateWaveCellEdges(const GridCell& center, int radius)
{
    const int r0 = center.row;
    const int c0 = center.col;
    const int r = radius;
    std::vector<WaveEdge> edges;
    edges.reserve(static_cast<std::size_t>(radius > 0 ? 8 * radius - 4 : 0));
    for (int i = 0; i < r; ++i) {
        // Outer lies at distance R and inner one step nearer. With centre (5,5), R = 2 and i = 1,
        // this edge runs from (5,4) to (4,4).
        edges.push_back({{r0 - r + i + 1, c0 - i}, {r0 - r + i, c0 - i}});
        edges.push_back({{r0 + r - i - 1, c0 - i}, {r0 + r - i, c0 - i}});
        edges.push_back({{r0 - i, c0 - r + i + 1}, {r0 - i, c0 - r + i}});
        edges.push_back({{r0 - i, c0 + r - i - 1}, {r0 - i, c0 + r - i}});
        // At i = 0 the mirrored edges would repeat the four tip edges above. R = 2 gives 4 + 8 =
        // 12 edges, which matches 8 * 2 - 4.
        if (i >= 1) {
            edges.push_back({{r0 - r + i + 1, c0 + i}, {r0 - r + i, c0 + i}});
            edges.push_back({{r0 + r - i - 1, c0 + i}, {r0 + r - i, c0 + i}});
            edges.push_back({{r0 + i, c0 - r + i + 1}, {r0 + i, c0 - r + i}});
            edges.push_back({{r0 + i, c0 + r - i - 1}, {r0 + i, c0 + r - i}});
        }
    }
    return edges;
}

std::vector<GridCell> DoubleColorBombComboProcess::EnumerateWaveCellPoses(const GridCell& center, int radius)
{
    const int r0 = center.row;
    const int c0 = center.col;
    const int r = radius;
    std::vector<GridCell> poses;
    poses.reserve(static_cast<std::size_t>(4 * (radius > 0 ? radius : 0)));
    for (int i = 0; i < r; ++i) {
        // Each line walks one side of the diamond and stops short of the next tip, so no position
        // repeats. Centre (5,5) with R = 2 gives (3,5), (5,7), (7,5), (5,3), then (4,6), (6,6),
        // (6,4), (4,4).
        poses.emplace_back(r0 - r + i, c0 + i);
        poses.emplace_back(r0 + i, c0 + r - i);
        poses.emplace_back(r0 + r - i, c0 - i);
        poses.emplace_back(r0 - i, c0 - r + i);
    }
    return poses;
}

} // namespace Norvellan::Match3
