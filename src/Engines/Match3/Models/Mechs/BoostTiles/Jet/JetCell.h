#pragma once

namespace Norvellan::Match3 {

// A jet's scratch record of one board cell (BoardCell::jetCell), made anew
// for every cell when the jet mech loads. The marks and the rank belong to
// the choice in progress; aimMarkCount carries over, so jets in the air do
// not pile onto a cell that wants fewer hits than are already heading there.
class JetCell {
public:
    int goalAdvantageMarkCount = 0;
    int goalSearchMarkCount = 0;
    int hindranceRemovalMarkCount = 0;
    int hindranceRemovalSearchMarkCount = 0;
    // Running jets aiming at the cell now.
    int aimMarkCount = 0;
    int rank = 0;
    // The most hits any marker asked for (0 unmarked).
    int hitCount = 0;
    // Among the jet mech's marked cells: only those hold marks, a hit count or a rank.
    bool listed = false;

    // More hits are wanted than jets are heading for it.
    bool IsFree() const { return aimMarkCount < hitCount; }
    bool HasMarks() const
    {
        return goalAdvantageMarkCount > 0 || goalSearchMarkCount > 0 || hindranceRemovalMarkCount > 0
            || hindranceRemovalSearchMarkCount > 0;
    }
    // A new choice starts; the aims stay.
    void ResetChoice()
    {
        goalAdvantageMarkCount = goalSearchMarkCount = hindranceRemovalMarkCount = hindranceRemovalSearchMarkCount = 0;
        rank = 0;
        hitCount = 0;
    }
};

} // namespace Norvellan::Match3
