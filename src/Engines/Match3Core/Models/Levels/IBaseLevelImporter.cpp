/*
 * Raises the two faults of the typed lookups out of line, so the templates in the header need only
 * these declarations and not the exception class.
 */
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

void IBaseLevelImporter::ThrowNotFound(const std::string& typeName) const
{
    throw M3Exception(*this, "cant find mech block importer for: " + typeName);
}

void IBaseLevelImporter::ThrowWrongKind(int mechId, const std::string& typeName) const
{
    throw M3Exception(*this, "mech block importer for mech " + std::to_string(mechId) + " is not a " + typeName);
}

} // namespace Norvellan::Match3Core
