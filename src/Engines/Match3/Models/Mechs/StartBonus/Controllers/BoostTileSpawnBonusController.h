#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/StartBonusController.h"

namespace Norvellan::Match3 {

class IBoostTileMech;
class MechApi;
class TutorialMech;

// Places one booster of the bonus's booster mech on a random allowed cell:
// a cell reserved for that booster when one is usable, else any cell not
// prohibited for it. Waits while a tutorial is not done or no cell is free.
class BoostTileSpawnBonusController final : public StartBonusController {
public:
    BoostTileSpawnBonusController(StartBonusMech& mech, MechApi& api, TutorialMech* tutorialMech, int boostTileMechId,
                                  IBoostTileMech& boostTileMech);

    bool TryActivateBonus() override;
    void Dispose() override;

private:
    MechApi* _api;
    TutorialMech* _tutorialMech;
    int _boostTileMechId;
    IBoostTileMech* _boostTileMech;
};

} // namespace Norvellan::Match3
