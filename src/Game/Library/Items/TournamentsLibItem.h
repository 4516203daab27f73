#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class TournamentsLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(TournamentsLibItem)

} // namespace Norvellan::Game
