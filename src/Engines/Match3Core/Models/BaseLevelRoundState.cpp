/*
 * Builds a round's snapshot record, still unfilled, by asking the mech API and then each mech for
 * its own part.
 */
#include "Engines/Match3Core/Models/BaseLevelRoundState.h"

#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

namespace Norvellan::Match3Core {

BaseLevelRoundState::BaseLevelRoundState(const std::vector<std::unique_ptr<BaseMech>>& roundMechs,
                                         BaseMechApi& roundApi)
    : api(roundApi.CreateState())
{
    mechs.reserve(roundMechs.size());
    // A null record is stored too, so index i stays mech i.
    for (const auto& mech : roundMechs)
        mechs.push_back(mech->CreateState());
}

BaseLevelRoundState::~BaseLevelRoundState() = default;

} // namespace Norvellan::Match3Core
