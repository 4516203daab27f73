/*
 * Builds a fresh match mech for each call and hands its ownership to the caller; Init supplies the
 * API later.
 */
#include "Engines/Match3/Models/Mechs/Match/MatchMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> MatchMechDescriptor::CreateMech() const
{
    return std::make_unique<MatchMech>();
}

} // namespace Norvellan::Match3
