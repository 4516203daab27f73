#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/LevelLibItem.h"

#include <optional>
#include <vector>

namespace Norvellan::Game {

// The "level" section: the main line of levels, numbered by order.
class LevelLibrary : public Core::BaseItemListLibrary<LevelLibrary, LevelLibItem> {
public:
    static constexpr const char* NAME = "level";

    LevelLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }

    // Entry i is the level of order i, or null; built on first use. A later
    // level of the same order replaces an earlier one. An order above 99999
    // fails with "invalid level order: {0}".
    const std::vector<LevelLibItem*>& LevelsByOrder();

protected:
    void OnLoaded() override;
    void OnClear() override { _levelsByOrder.reset(); }
    bool TestItemIsValid(LevelLibItem& item) override;

private:
    std::optional<std::vector<LevelLibItem*>> _levelsByOrder;
};

} // namespace Norvellan::Game
