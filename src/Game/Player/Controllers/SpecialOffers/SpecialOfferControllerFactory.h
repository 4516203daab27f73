#pragma once

#include "Game/Player/Controllers/SpecialOffers/BaseSpecialOfferController.h"

#include <memory>

namespace Norvellan::Game {

class SpecialOfferControllerFactory {
public:
    SpecialOfferControllerFactory() = delete;

    // The offer class of the type, bound to the record; throws
    // std::invalid_argument for a type that has none.
    static std::unique_ptr<BaseSpecialOfferController> CreateSpecialOfferController(
        BankType type, BaseSpecialOfferController::SpecialOfferItem* data);
};

} // namespace Norvellan::Game
