#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class QuestChapterLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(QuestChapterLibItem)

} // namespace Norvellan::Game
