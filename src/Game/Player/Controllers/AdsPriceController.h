#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// Skins paid for with adverts: "adTransactions" of the save.
class AdsPriceController : public SliceSubcontroller<std::vector<AdTransaction>, &PlayerData::adTransactions> {};

} // namespace Norvellan::Game
