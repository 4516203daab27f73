/*
 * Supplies what rulers add to the shared strip code: building a ruler from its level record,
 * listing its cells in board order and showing its length as a cell layer. When a ruler shrinks or
 * leaves is not decided here; the Notify hooks just pass the news on to the ruler listeners.
 */
#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"

#include "Engines/Match3/Models/Mechs/Ruler/IRulerMechListener.h"

#include <algorithm>

namespace Norvellan::Match3 {

std::vector<BoardCell*> Ruler::EnumerateOwnCells()
{
    std::vector<BoardCell*> cells = Cells;
    // Sorts a copy, so Cells keeps its own order: (2,1), (1,3), (1,0) come out as (1,0), (1,3),
    // (2,1).
    std::sort(cells.begin(), cells.end(), [](const BoardCell* a, const BoardCell* b) {
        return a->Pos().row != b->Pos().row ? a->Pos().row < b->Pos().row : a->Pos().col < b->Pos().col;
    });
    return cells;
}

void RulerMech::Dispose()
{
    // Listeners end last, so they are still registered while the strip base tears down.
    StripMech::Dispose();
    EndListeners(listeners);
}

void RulerMech::AppendCellLayers(const BoardCell& cell, std::vector<CellLayer>& layers) const
{
    if (const Ruler* ruler = FindStripAtCell(cell))
        layers.push_back({Name(), ruler->Length()});
}

std::unique_ptr<Ruler> RulerMech::CreateStrip(const StripLevelMech::Strip& levelStrip, int idx)
{
    return std::make_unique<Ruler>(_kind, *this, *api, idx, levelStrip.HeadPos, levelStrip.HeadDir, levelStrip.Length,
                                   levelStrip.Variation);
}

void RulerMech::NotifyReducingStarted(Ruler& ruler)
{
    listeners.Notify(&IRulerMechListener::OnRulerReducingStarted, ruler);
}

void RulerMech::NotifyReducingStepDone(Ruler& ruler)
{
    listeners.Notify(&IRulerMechListener::OnRulerReducingStepDone, ruler);
}

void RulerMech::NotifyReducingStopped(Ruler& ruler)
{
    listeners.Notify(&IRulerMechListener::OnRulerReducingStopped, ruler);
}

void RulerMech::NotifyRemoved(Ruler& ruler)
{
    listeners.Notify(&IRulerMechListener::OnRulerRemoved, ruler);
}

} // namespace Norvellan::Match3
