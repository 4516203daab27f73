#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <string>

namespace Norvellan::Game {

// A decor type: a plain name list.
class DecorTypeLibItem : public Core::BaseLibItem {
public:
    std::string fileName;
};
QM_JSON_RECORD(DecorTypeLibItem)

} // namespace Norvellan::Game
