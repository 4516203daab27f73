#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A scripted mail and the platform action its button runs.
class FakeMailLibItem : public Core::BaseLibItem {
public:
    std::string textBody;
    std::string textButton;
    // Id of a "platformAction" item.
    std::int32_t platformAction = 0;
};
QM_JSON_RECORD(FakeMailLibItem)

} // namespace Norvellan::Game
