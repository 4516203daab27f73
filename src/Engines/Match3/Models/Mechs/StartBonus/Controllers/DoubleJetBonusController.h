#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/StartBonusController.h"

namespace Norvellan::Match3 {

class IJetMech;
class TutorialMech;

// Switches the jet mech to double spawn once a tutorial is out of the way.
class DoubleJetBonusController final : public StartBonusController {
public:
    DoubleJetBonusController(StartBonusMech& mech, TutorialMech* tutorialMech, IJetMech* jetMech)
        : StartBonusController(mech), _tutorialMech(tutorialMech), _jetMech(jetMech)
    {
    }

    bool TryActivateBonus() override;
    void Dispose() override;

private:
    TutorialMech* _tutorialMech;
    IJetMech* _jetMech;
};

} // namespace Norvellan::Match3
