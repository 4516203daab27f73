/*
 * Makes a bonus from its type alone through the default constructors, leaving its parameters to be
 * filled in afterwards, as ReadParamsWithReader does.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusFactory.h"

#include "Engines/Match3/Models/Mechs/StartBonus/BoostTileSpawnBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/DoubleJetBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/ExtraTurnsBonus.h"

#include <stdexcept>

namespace Norvellan::Match3 {

std::unique_ptr<StartBonus> StartBonusFactory::CreateStartBonus(StartBonusType type)
{
    switch (type) {
    case StartBonusType::ExtraTurns: return std::make_unique<ExtraTurnsBonus>();
    case StartBonusType::DoubleJet: return std::make_unique<DoubleJetBonus>();
    case StartBonusType::BoostTileSpawn: return std::make_unique<BoostTileSpawnBonus>();
    // None leaves the switch for the throw, as does a number outside the enum.
    case StartBonusType::None: break;
    }
    throw std::invalid_argument("unknown type: " + StartBonusTypeName(type));
}

} // namespace Norvellan::Match3
