/*
 * Binds a scripted mail's texts and action id to JSON.
 */
#include "Game/Library/Items/FakeMailLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(FakeMailLibItem, id, title, textBody, textButton, platformAction)

} // namespace Norvellan::Game
