#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// Traffic offers: "trafficData" of the save.
class TrafficController : public SliceSubcontroller<TrafficData, &PlayerData::trafficData> {};

} // namespace Norvellan::Game
