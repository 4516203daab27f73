/*
 * Names the JSON fields of the level lists and, in Init, derives a set of file names from each
 * list. The sets are not among the fields, so reading the record leaves them unfilled.
 */
#include "Helpers/LevelsCacheInfo.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Helpers {

QM_JSON_RECORD_FIELDS(LevelsCacheInfo::LevelInfo, level, fileName)
QM_JSON_RECORD_FIELDS(LevelsCacheInfo, levels, eventLevels)

void LevelsCacheInfo::Init()
{
    for (const LevelInfo& info : levels)
        levelsFilesHash.insert(info.fileName);
    for (const LevelInfo& info : eventLevels)
        eventLevelsFilesHash.insert(info.fileName);
}

} // namespace Norvellan::Helpers
