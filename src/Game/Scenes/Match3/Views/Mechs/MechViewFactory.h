#pragma once

#include <memory>

namespace Norvellan::Match3Core {
class BaseMech;
}

namespace Norvellan::Game {

class MechView;

// Makes the view of a mech by its id. Ids of mechs nobody sees give none;
// any other id without a view class is a programming error.
class MechViewFactory {
public:
    MechViewFactory() = delete;

    // The view with its mech set, or none.
    static std::unique_ptr<MechView> CreateMechView(Match3Core::BaseMech& mech);
    // Throws std::invalid_argument "Unknown mechId: {0}".
    static std::unique_ptr<MechView> CreateMechView(int mechId);
    // Whether the id is one whose mech has no view.
    static bool HasNoView(int mechId);
};

} // namespace Norvellan::Game
