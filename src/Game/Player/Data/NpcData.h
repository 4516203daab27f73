#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The characters' states ("npcData" of the save).
class NpcData {
public:
    struct NpcStateItem {
        NpcStateItem() = default;
        // No skins, not enabled.
        NpcStateItem(std::int32_t id, std::string npcPath, std::int32_t currentSkin);

        std::int32_t id = 0;
        // The character's path in the scene.
        std::string npcPath;
        std::int32_t currentSkin = 0;
        std::vector<std::int32_t> skins;
        // Shown in the location.
        bool enabled = false;
    };

    std::vector<NpcStateItem> npcs;
};
QM_ORDERED_RECORD(NpcData::NpcStateItem)
QM_ORDERED_RECORD(NpcData)

} // namespace Norvellan::Game
