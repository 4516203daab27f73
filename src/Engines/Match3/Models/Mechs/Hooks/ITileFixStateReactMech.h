#pragma once

#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileUnfixReactMech.h"

namespace Norvellan::Match3 {

// Told both when a tile comes to rest in a cell and when it leaves one. A mech
// that cares for one of the two takes only that interface: the API calls each
// hook's implementers alone, and a fix or unfix happens hundreds of times a round.
class ITileFixStateReactMech : public ITileFixReactMech, public ITileUnfixReactMech {};

} // namespace Norvellan::Match3
