/*
 * Turns a tile variant into text through the engine's mech table; without an engine object the
 * mech id is shown as a number, just as for an unknown id.
 */
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"

namespace Norvellan::Match3Core {

std::string TileVariant::ToString() const
{
    const BaseM3* engine = BaseM3::Instance();
    const BaseMechDescriptor* descriptor = engine ? engine->FindMechById(ParentMechId) : nullptr;
    std::string text = descriptor ? std::string(descriptor->Name()) : std::to_string(ParentMechId);
    text += '.';
    text += std::to_string(SubId);
    return text;
}

} // namespace Norvellan::Match3Core
