#pragma once

#include <memory>

namespace Norvellan::Match3 {

class StartBonus;
class StartBonusController;
class StartBonusMech;

class StartBonusControllerFactory {
public:
    // The controller for the bonus's type. A type without one fails with
    // std::invalid_argument "failed to create controller for bonus type: {type}",
    // a booster bonus whose mech is not in the round with
    // std::invalid_argument "boost tile mech not found! mechId={id}".
    // The bonus must outlive the controller.
    static std::unique_ptr<StartBonusController> CreateController(StartBonusMech& mech, const StartBonus& bonus);
};

} // namespace Norvellan::Match3
