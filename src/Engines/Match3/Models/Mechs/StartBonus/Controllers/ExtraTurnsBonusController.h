#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/StartBonusController.h"

namespace Norvellan::Match3 {

class ExtraTurnsBonus;
class TurnMech;

// Grows the turn budget by the bonus's count, whatever the tutorial.
class ExtraTurnsBonusController final : public StartBonusController {
public:
    ExtraTurnsBonusController(StartBonusMech& mech, const ExtraTurnsBonus& bonus, TurnMech* turnMech)
        : StartBonusController(mech), _bonus(&bonus), _turnMech(turnMech)
    {
    }

    bool TryActivateBonus() override;
    void Dispose() override;

private:
    const ExtraTurnsBonus* _bonus;
    TurnMech* _turnMech;
};

} // namespace Norvellan::Match3
