#pragma once

#include <utility>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IRobotAffectMech;
class IRobotReactMech;

// The round's mechs that take part in a robot's step, in mech order: those
// that may bar it and those that react to it.
class RobotStepMechs {
public:
    RobotStepMechs() = default;
    RobotStepMechs(std::vector<IRobotAffectMech*> affectMechs, std::vector<IRobotReactMech*> reactMechs)
        : _affectMechs(std::move(affectMechs)), _reactMechs(std::move(reactMechs))
    {
    }

    // Asks in order up to the first bar, whose mech goes to refusedBy.
    bool AllowsMove(BoardCell& fromCell, BoardCell& toCell, IRobotAffectMech** refusedBy = nullptr) const;
    // Up to the first reactor that is not ready.
    bool AreReactorsReady(BoardCell& fromCell, BoardCell& toCell) const;
    // Every reactor reacts; true when any did something.
    bool React(BoardCell& fromCell, BoardCell& toCell) const;

    const std::vector<IRobotAffectMech*>& AffectMechs() const { return _affectMechs; }
    const std::vector<IRobotReactMech*>& ReactMechs() const { return _reactMechs; }

private:
    std::vector<IRobotAffectMech*> _affectMechs;
    std::vector<IRobotReactMech*> _reactMechs;
};

} // namespace Norvellan::Match3
