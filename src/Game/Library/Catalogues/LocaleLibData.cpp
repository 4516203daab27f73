/*
 * Names the five text trees as the JSON fields of LocaleLibData.
 */
#include "Game/Library/Catalogues/LocaleLibData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LocaleLibData, windows, panels, overlays, popup, shared)

} // namespace Norvellan::Game
