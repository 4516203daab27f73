#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The decor the player has touched ("decorData" of the save).
class DecorData {
public:
    struct DecorItem {
        DecorItem() = default;
        DecorItem(std::string decorPath, std::string state);

        // The decor's path in the location scene.
        std::string decorPath;
        // Its current state or variant name, such as "State_1" or "Var_1".
        std::string state;
        std::vector<std::string> skins;
    };

    // Adverts watched towards a skin sold for adverts.
    struct AdvProgress {
        std::int32_t skinId = 0;
        std::int32_t adCounter = 0;
    };

    // A decor reward waiting to be presented.
    struct PendingItem {
        PendingItem() = default;
        PendingItem(std::int32_t id, bool isShowed, bool isPaid);

        std::int32_t id = 0;
        bool isShowed = false;
        bool isPaid = false;
    };

    std::vector<DecorItem> decorItems;
    std::vector<AdvProgress> adsProgress;
    std::vector<PendingItem> pendingDecors;
};
QM_ORDERED_RECORD(DecorData::DecorItem)
QM_ORDERED_RECORD(DecorData::AdvProgress)
QM_ORDERED_RECORD(DecorData::PendingItem)
QM_ORDERED_RECORD(DecorData)

} // namespace Norvellan::Game
