#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

namespace Norvellan::Game {

class FakeMailLibItem : public Core::BaseLibItem {
};
QM_JSON_RECORD(FakeMailLibItem)

} // namespace Norvellan::Game
