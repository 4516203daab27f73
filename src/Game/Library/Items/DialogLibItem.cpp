/*
 * Binds dialogues to JSON, with separate records for their members and phrases.
 */
#include "Game/Library/Items/DialogLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DialogMember, npc, side)
QM_JSON_RECORD_FIELDS(DialogPhrase, text, npc, emotion)
QM_JSON_RECORD_FIELDS(DialogLibItem, id, title, type, members, phrases)

} // namespace Norvellan::Game
