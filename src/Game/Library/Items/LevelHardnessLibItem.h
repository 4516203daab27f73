#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/LazyDrops.h"
#include "Json/Json.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The reward that goes with a hardness; the id is the hardness value.
class LevelHardnessLibItem : public Core::BaseLibItem {
public:
    std::vector<DropData> drop;

    // Built from "drop" on first use and kept.
    const Drops& GetDrops() const;

private:
    LazyDrops _drops;
};
QM_JSON_RECORD(LevelHardnessLibItem)

} // namespace Norvellan::Game
