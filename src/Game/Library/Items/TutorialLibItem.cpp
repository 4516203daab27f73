/*
 * Lists the JSON fields of a tutorial step and its position, with the inherited id and title.
 */
#include "Game/Library/Items/TutorialLibItem.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(TutorialLibItem::Position, x, y)
QM_JSON_RECORD_FIELDS(TutorialLibItem, id, title, type, text, position, interfaces, triggerId, triggerValue, triggerValue2, order, nextStep, nextStepArray, endOnClick, needHider, video)

} // namespace Norvellan::Game
