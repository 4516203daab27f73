/*
 * Holds the "bots" section and filters it by bot type and competition.
 */
#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BotsLibItem.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

// The "bots" section.
class BotsLibrary : public Core::BaseItemListLibrary<BotsLibrary, BotsLibItem> {
public:
    static constexpr const char* NAME = "bots";

    BotsLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    // In document order.
    std::vector<BotsLibItem*> GetItemsByType(const std::string& botType, const std::string& competition) const
    {
        // Filtering works on this local vector of pointers, so erasing entries leaves the
        // library's items in place.
        std::vector<BotsLibItem*> result = EnumerateItems();
        // A bot stays only if both strings match exactly, case included.
        std::erase_if(result, [&](const BotsLibItem* bot) {
            return bot->type != botType || bot->typeCompetition != competition;
        });
        return result;
    }
};

} // namespace Norvellan::Game
