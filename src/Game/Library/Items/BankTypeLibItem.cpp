/*
 * Lists the fields by which the JSON layer knows an offer type.
 */
#include "Game/Library/Items/BankTypeLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BankTypeLibItem, id, title, displayVariant, incompatibility)

} // namespace Norvellan::Game
