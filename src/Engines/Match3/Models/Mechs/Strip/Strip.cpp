/*
 * Holds the cells a strip covers and rolls it up from the tail when it is hit. ReceiveHit starts a
 * reduction or extends the running one, and scheduled calls to FinalizeReducingStep free one cell
 * each until the target length is reached. Cells changes in whole steps, while GetDynamicLength
 * gives the smooth length in between from the start time and length. The owner is told of each
 * stage, with OnStripGone last.
 */
#include "Engines/Match3/Models/Mechs/Strip/Strip.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Strip/IStripOwner.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Match3 {

namespace {

// Called from the constructor's initialiser list, so a head off the board fails before any cell is
// gathered.
BoardCell& FindHeadCell(MechApi& api, const Match3Core::GridCell& headPos)
{
    BoardCell* cell = api.GetBoardCell(headPos);
    if (!cell)
        throw Match3Core::M3Exception(api, "a strip's head lies on no board cell: " + headPos.ToString(), {}, 2);
    return *cell;
}

} // namespace

Strip::Strip(const Kind& kind, IStripOwner& owner, MechApi& api, int idx, Match3Core::GridCell headPos,
             Match3Core::GridDir dir, int length)
    : idx(idx), headPos(headPos), headDir(dir), _kind(kind), _owner(owner), _api(api), _headCell(FindHeadCell(api, headPos))
{
    const Match3Core::GridVector step = dir.Vector();
    // Cells run from head to tail, which lets a reduction step free the tail with pop_back.
    for (int i = 0; i < length; ++i) {
        const Match3Core::GridCell pos(headPos.row + step.deltaRow * i, headPos.col + step.deltaCol * i);
        BoardCell* cell = api.GetBoardCell(pos);
        if (!cell)
            throw Match3Core::M3Exception(api, "a strip lies over a cell off the board: " + pos.ToString(), {}, 2);
        Cells.push_back(cell);
    }
}

Match3Core::GridRect Strip::Rect() const
{
    if (Cells.empty())
        return Match3Core::GridRect::ZERO;
    return Match3Core::GridRect(Cells.front()->Pos(), Cells.back()->Pos());
}

void Strip::ReceiveHit(int hitSourceId, bool selfHitMode)
{
    // After the first self hit, hits of other kinds are ignored for good.
    if (selfHitMode)
        _selfHitMode = true;
    else if (_selfHitMode)
        return;
    // A source with an id counts once per strip, as insert reports a repeat. Id 0 is never
    // remembered, so each such hit counts.
    if (hitSourceId != 0 && !_ignoringHitSourceIds.insert(hitSourceId).second)
        return;
    if (_isReducing) {
        // A hit on a moving strip lowers the target instead of starting anew: length 5 hit once
        // aims for 4, and a second hit before it stops makes that 3. At target 1, a kind that
        // stays at length one is set to go after it stops; the other kind goes at that length
        // anyway.
        if (_reduceTargetLength > 1) {
            --_reduceTargetLength;
            _reduceTargetFloatLength = std::max(static_cast<float>(_reduceTargetLength), _kind.motion.minFloatLength);
        } else if (_kind.staysAtLengthOne) {
            _selfDestroyScheduled = true;
        }
        return;
    }
    // A strip already down to its head cell goes with the hit.
    if (Length() <= 1) {
        Destroy();
        return;
    }
    StartReducing();
}

void Strip::StartReducing()
{
    _isReducing = true;
    _reduceStartTime = _api.LevelRoundPassedTime();
    _reduceStartLength = Length();
    _reduceTargetLength = Length() - 1;
    _reduceTargetFloatLength = std::max(static_cast<float>(_reduceTargetLength), _kind.motion.minFloatLength);
    const float dist = static_cast<float>(Length()) - _reduceTargetFloatLength;
    // The cast cuts the fraction off, so one is added to keep the step from coming before the
    // distance is covered: 123.4 becomes 124.
    ScheduleStep(static_cast<int>(_kind.motion.CalcPassedTimeByPassedDist(dist)) + 1);
    _owner.OnStripReducingStarted(*this);
}

void Strip::ScheduleStep(int delay)
{
    _api.ScheduleAction(delay, [this] { FinalizeReducingStep(); });
}

void Strip::FinalizeReducingStep()
{
    BoardCell& freedCell = *Cells.back();
    Cells.pop_back();
    _owner.OnStripReducingStepDone(*this, freedCell);
    if (_reduceTargetLength < Length()) {
        // Distance from the start of the reduction to the end of the next step. Starting at 5 with
        // target 3, after one step it is 1 + min(4 - 3, 1) = 2. The last step may be shorter than
        // a cell when minFloatLength lies above the target.
        const float dist = static_cast<float>(_reduceStartLength - Length())
                           + std::min(static_cast<float>(Length()) - _reduceTargetFloatLength, 1.0f);
        // Counted from the reduction's start, not from this step, so rounding and late calls do
        // not add up.
        const int stepTime = _reduceStartTime + static_cast<int>(_kind.motion.CalcPassedTimeByPassedDist(dist)) + 1;
        ScheduleStep(stepTime - _api.LevelRoundPassedTime());
        return;
    }
    _isReducing = false;
    if (!_kind.staysAtLengthOne && Length() == 1) {
        Destroy();
        return;
    }
    _owner.OnStripReducingStopped(*this);
    // A hit taken at target length 1 is carried out only now, after the owner has heard of the
    // stop.
    if (_selfDestroyScheduled)
        Destroy();
}

void Strip::Destroy()
{
    // The cells are gone before the owner is told, which is why the head cell is kept apart from
    // them.
    Cells.clear();
    _selfDestroyScheduled = false;
    _owner.OnStripGone(*this, _headCell);
}

float Strip::GetDynamicLength(int levelRoundPassedTime) const
{
    if (!_isReducing)
        return static_cast<float>(Length());
    return _kind.motion.DynamicLength(_reduceStartLength, levelRoundPassedTime - _reduceStartTime);
}

} // namespace Norvellan::Match3
