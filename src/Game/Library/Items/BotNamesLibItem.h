#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <string>

namespace Norvellan::Game {

// A name a tournament bot shows.
class BotNamesLibItem : public Core::BaseLibItem {
public:
    std::string name;
};
QM_JSON_RECORD(BotNamesLibItem)

} // namespace Norvellan::Game
