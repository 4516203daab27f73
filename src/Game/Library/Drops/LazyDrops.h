#pragma once

#include "Game/Library/Drops/Drops.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// A library record's bundle: built from its records on first use, then kept
// and shared (callers that change it work on a Clone()).
class LazyDrops {
public:
    const Drops& Get(const std::vector<DropData>& records) const
    {
        if (!_drops)
            _drops = std::make_shared<const Drops>(records);
        return *_drops;
    }

private:
    mutable std::shared_ptr<const Drops> _drops;
};

} // namespace Norvellan::Game
