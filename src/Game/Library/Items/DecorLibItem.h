#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <string>

namespace Norvellan::Game {

// A decor of a room. Only the scene path is read so far (quests find their
// decor by it); the decor section's other members come with the decor code.
class DecorLibItem : public Core::BaseLibItem {
public:
    std::string scenePath;
};
QM_JSON_RECORD(DecorLibItem)

} // namespace Norvellan::Game
