#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <string>

namespace Norvellan::Game {

// The short path of a hideable area of the location scene.
class HideBoxPathLibItem : public Core::BaseLibItem {
public:
    std::string name;
};
QM_JSON_RECORD(HideBoxPathLibItem)

} // namespace Norvellan::Game
