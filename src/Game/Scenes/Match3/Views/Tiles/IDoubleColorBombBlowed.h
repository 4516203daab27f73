#pragma once

namespace Norvellan::Game {

// Marks a tile view that the double colour bomb's blast blows apart with the
// fly-apart animation instead of the view's own blow.
class IDoubleColorBombBlowed {
public:
    virtual ~IDoubleColorBombBlowed() = default;
};

} // namespace Norvellan::Game
