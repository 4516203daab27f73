#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The library mode's A/B test ("adTestData" of the save); id 0 and libver
// "null" in main mode.
class ABTestData {
public:
    std::int32_t id = 0;
    std::string libver;
    std::string track;
    std::string name;

    // Stores the four values; true when any differs from before.
    bool SetData(std::int32_t id, const std::string& libver, const std::string& track, const std::string& name);
    bool SetMainMode();
    bool SetAbMode(std::int32_t abId, const std::string& abLibver, const std::string& abTrack, const std::string& abName);
};
QM_ORDERED_RECORD(ABTestData)

} // namespace Norvellan::Game
