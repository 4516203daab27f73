#pragma once

namespace Norvellan::Match3 {

// One goal of a level as the start-level window shows it.
class LevelGoalData {
public:
    LevelGoalData(int mechId, int count, int subId) : _mechId(mechId), _count(count), _subId(subId) {}

    // The mech that provides the goal.
    int MechId() const { return _mechId; }
    int Count() const { return _count; }
    int SubId() const { return _subId; }

private:
    int _mechId;
    int _count;
    int _subId;
};

} // namespace Norvellan::Match3
