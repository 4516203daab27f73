#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class TutorialLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(TutorialLibItem)

} // namespace Norvellan::Game
