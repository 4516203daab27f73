/*
 * Holds two separate numbers, placeId and place, beside the inherited id, each 0 until filled in.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A first-time-experience place.
class FtueLibItem : public Core::BaseLibItem {
public:
    std::int32_t placeId = 0;
    std::int32_t place = 0;
};
QM_JSON_RECORD(FtueLibItem)

} // namespace Norvellan::Game
