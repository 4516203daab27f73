#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3/Models/Mechs/Strip/StripMotion.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <set>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IStripOwner;
class MechApi;

// A straight strip over length cells from its head cell in one main
// direction. Each hit source shortens it by one cell until the board next
// rests, the far end rolling back towards the head step by step; hits that
// come while it rolls lower the target. A ruler leaves once rolled up to its
// head cell; a towel (staysAtLengthOne) stays there and the next hit, or one
// that came while it rolled there, takes it away.
class Strip : public IMultiCellObject {
public:
    struct Kind {
        StripMotion motion;
        bool staysAtLengthOne;
    };

    // The cells from the head outwards, none missing (else loading code 2).
    Strip(const Kind& kind, IStripOwner& owner, MechApi& api, int idx, Match3Core::GridCell headPos,
          Match3Core::GridDir dir, int length);

    // Source 0 (a self hit) is never refused; a self hit puts the strip in
    // self-hit mode, which ignores every other hit until the page changes.
    void ReceiveHit(int hitSourceId, bool selfHitMode);
    float GetDynamicLength(int levelRoundPassedTime) const;
    void ForgetHitSources() { _ignoringHitSourceIds.clear(); }
    void LeaveSelfHitMode() { _selfHitMode = false; }

    int Length() const { return static_cast<int>(Cells.size()); }
    bool IsReducing() const { return _isReducing; }
    // The covered cells as a rectangle; empty once gone.
    Match3Core::GridRect Rect() const;
    bool HasCell(const Match3Core::GridCell& pos) const { return Rect().HasCell(pos); }
    // The head's cell, where the strip stays to the end.
    BoardCell& HeadCell() const { return _headCell; }
    std::vector<BoardCell*> EnumerateOwnCells() override { return Cells; }
    // A state load: the cells it covered then.
    void LoadCells(const std::vector<BoardCell*>& cells) { Cells = cells; }

    const int idx;
    const Match3Core::GridCell headPos;
    const Match3Core::GridDir headDir;
    // From the head outwards: Cells[i] lies i cells from the head.
    std::vector<BoardCell*> Cells;

private:
    void StartReducing();
    void FinalizeReducingStep();
    void ScheduleStep(int delay);
    void Destroy();

    const Kind& _kind;
    IStripOwner& _owner;
    MechApi& _api;
    BoardCell& _headCell;
    std::set<int> _ignoringHitSourceIds;
    bool _isReducing = false;
    int _reduceStartTime = 0;
    int _reduceStartLength = 0;
    int _reduceTargetLength = 0;
    float _reduceTargetFloatLength = 0.0f;
    bool _selfHitMode = false;
    bool _selfDestroyScheduled = false;
};

} // namespace Norvellan::Match3
