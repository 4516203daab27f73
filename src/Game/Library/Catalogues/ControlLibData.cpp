/*
 * Defines the JSON field list of ControlLibData, with client as its single field.
 */
#include "Game/Library/Catalogues/ControlLibData.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(ControlLibData, client)

} // namespace Norvellan::Game
