/*
 * Picks the controller for a start bonus by its type tag and hands it the mechs it works with,
 * looked up through the mech's api. The turn, jet and tutorial mechs are passed on as found, null
 * included, since the controllers check for them. The booster mech is mandatory, because its
 * controller takes it by reference.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/StartBonusControllerFactory.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/BoostTileSpawnBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/BoostTileSpawnBonusController.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/DoubleJetBonusController.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Controllers/ExtraTurnsBonusController.h"
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

#include <stdexcept>

namespace Norvellan::Match3 {

std::unique_ptr<StartBonusController> StartBonusControllerFactory::CreateController(StartBonusMech& mech,
                                                                                   const StartBonus& bonus)
{
    MechApi& api = mech.Api();
    switch (bonus.type) {
    case StartBonusType::ExtraTurns:
        // Tag and concrete class must agree: a bonus tagged ExtraTurns but of another class makes
        // this reference cast throw std::bad_cast. The controller keeps a pointer to the bonus
        // itself.
        return std::make_unique<ExtraTurnsBonusController>(mech, dynamic_cast<const ExtraTurnsBonus&>(bonus),
                                                           api.FindMech<TurnMech>());
    case StartBonusType::DoubleJet:
        return std::make_unique<DoubleJetBonusController>(mech, api.FindMech<TutorialMech>(),
                                                          api.FindMech<IJetMech>());
    case StartBonusType::BoostTileSpawn: {
        // The id is copied out, so this controller holds no pointer to the bonus.
        const int mechId = dynamic_cast<const BoostTileSpawnBonus&>(bonus).BoostTileMechId;
        auto* boostTileMech = api.FindMech<IBoostTileMech>(mechId);
        // Tested before the dereference below; id 42 without its mech ends in "boost tile mech not
        // found! mechId=42".
        if (!boostTileMech)
            throw std::invalid_argument("boost tile mech not found! mechId=" + std::to_string(mechId));
        return std::make_unique<BoostTileSpawnBonusController>(mech, api, api.FindMech<TutorialMech>(), mechId,
                                                               *boostTileMech);
    }
    // None has no controller and falls out of the switch to the throw below, as does a value that
    // matches no case.
    case StartBonusType::None:
        break;
    }
    throw std::invalid_argument("failed to create controller for bonus type: " + StartBonusTypeName(bonus.type));
}

} // namespace Norvellan::Match3
