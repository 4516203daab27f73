#pragma once

namespace Norvellan::Game {

// The player's stock of in-level boosts, as the recommended-boost view asks it.
class IBoostStock {
public:
    static constexpr int ID_HAMMER = 4;

    virtual ~IBoostStock() = default;
    virtual int GetBoostCount(int boostId) const = 0;
    virtual bool IsBoostHasUsedOnce(int boostId) const = 0;
};

} // namespace Norvellan::Game
