/*
 * Names the document fields of the nested purchase settings, from the innermost record out to
 * PaidSettings.
 */
#include "Game/Library/Items/PaidSettings.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(PaidMethodData, count, bankId)
QM_JSON_RECORD_FIELDS(PaidMethod, type, data)
QM_JSON_RECORD_FIELDS(PaidData, targeting, paidMethod)
QM_JSON_RECORD_FIELDS(PaidSettings, isPaid, paidData)

} // namespace Norvellan::Game
