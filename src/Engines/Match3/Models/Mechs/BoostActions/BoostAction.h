#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"

#include <span>

namespace Norvellan::Match3 {

class BoostActionMech;

// One of the player's booster actions on the board (hammer, maul, glove).
class BoostAction {
public:
    explicit BoostAction(BoostActionMech& mech) : _mech(mech) {}
    BoostAction(const BoostAction&) = delete;
    BoostAction& operator=(const BoostAction&) = delete;
    virtual ~BoostAction() = default;

    // Starts the action at the positions (already checked by the mech).
    virtual bool TryTrigger(std::span<const Match3Core::GridCell> poses) = 0;

    // Every position must be open to booster actions, then the action must
    // start; a started action counts as an assist used in the round.
    bool TryTriggerActionAtCells(std::span<const Match3Core::GridCell> poses);
    bool TestActionAllowedByTutorial() const;
    bool TestActionAllowedByTutorial(const Match3Core::GridCell& atPos) const;

protected:
    BoostActionMech& _mech;
};

} // namespace Norvellan::Match3
