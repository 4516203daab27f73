#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DecorLibItem.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Norvellan::Game {

// The "decor" section.
class DecorLibrary : public Core::BaseItemListLibrary<DecorLibrary, DecorLibItem> {
public:
    static constexpr const char* NAME = "decor";

    DecorLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }

    // The decor whose scene path equals the path ignoring letter case, or none.
    DecorLibItem* GetItemByScenePath(std::string_view scenePath);

protected:
    void OnClear() override;
    bool TestItemIsValid(DecorLibItem& item) override;
    // Every item is checked; a scene path used twice fails the list.
    bool TestItemsAreValid(ItemList& list) override;

private:
    std::optional<std::unordered_map<std::string, DecorLibItem*>> _itemsByScenePath;
};

} // namespace Norvellan::Game
