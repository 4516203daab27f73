/*
 * Keeps the four values of the library's test mode; both mode setters go through SetData, so each
 * reports whether it changed anything.
 */
#include "Game/Player/Data/ABTestData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

bool ABTestData::SetData(std::int32_t newId, const std::string& newLibver, const std::string& newTrack,
                         const std::string& newName)
{
    // Compared before the assignments below, after which no difference would be left to find.
    const bool changed = id != newId || libver != newLibver || track != newTrack || name != newName;
    id = newId;
    libver = newLibver;
    track = newTrack;
    name = newName;
    return changed;
}

bool ABTestData::SetMainMode()
{
    return SetData(0, "null", {}, {});
}

bool ABTestData::SetAbMode(std::int32_t abId, const std::string& abLibver, const std::string& abTrack,
                           const std::string& abName)
{
    return SetData(abId, abLibver, abTrack, abName);
}

QM_ORDERED_RECORD_FIELDS(ABTestData, id, libver, track, name)

} // namespace Norvellan::Game
