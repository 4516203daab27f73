#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class SidePanelItem;

// Runs then once every given side panel item has shown: at once when all
// are shown (an absent item counts as shown), else when the last one still
// showing ends its show animation. An item that is hiding or hidden would
// never end a show, so it is not waited for: logged under tag, it counts
// as shown and the chain goes on.
void WaitForSidePanelItemsShown(const std::vector<SidePanelItem*>& items, std::function<void()> then,
                                const std::string& tag);

} // namespace Norvellan::Game
