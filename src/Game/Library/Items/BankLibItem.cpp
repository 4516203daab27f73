#include "Game/Library/Items/BankLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BankLibItem, id, title)

} // namespace Norvellan::Game
