/*
 * Builds the text of a count relation from its raw counts and unclamped ratio, so 12 of 10 shows a
 * ratio above 1.
 */
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include "Engines/Match3Core/Utils/M3Format.h"

namespace Norvellan::Match3Core {

std::string M3CountRelation::ToString() const
{
    return "(" + std::to_string(CurrentCount) + "/" + std::to_string(TotalCount) + ";" + M3Format::Float(Ratio()) + ")";
}

} // namespace Norvellan::Match3Core
