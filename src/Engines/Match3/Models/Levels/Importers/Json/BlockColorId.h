#pragma once

#include "Engines/Match3Core/Utils/M3Exception.h"

#include <string_view>

namespace Norvellan::Match3 {

// Element blocks name tile colours by the engine's colour ids; a value of 0
// or below means "no colour" to every block that reads one. A positive id the
// engine does not have fails the import with code 2, naming the kind of
// element ("Kite").
void CheckBlockColorId(const Match3Core::M3SenderTitle& importer, std::string_view elementKind, int colorId);

} // namespace Norvellan::Match3
