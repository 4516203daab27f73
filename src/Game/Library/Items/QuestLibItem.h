#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class QuestLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(QuestLibItem)

} // namespace Norvellan::Game
