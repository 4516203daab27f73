#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The package prize: "packagePrizeData" of the save.
class PackagePrizeController : public SliceSubcontroller<PackagePrizeData, &PlayerData::packagePrizeData> {};

} // namespace Norvellan::Game
