#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

namespace Norvellan::Match3 {

class MechApi;

} // namespace Norvellan::Match3

// A mech header names the game's mech API through this header, not
// MechApi.h: the base of every game mech is instantiated once, in
// MechApi.cpp, so units that never call the API need not see it.
extern template class Norvellan::Match3Core::BaseApiMech<Norvellan::Match3::MechApi>;
