#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/BankLibItem.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

enum class BankType : std::int32_t;

// The "bank" section.
class BankLibrary : public Core::BaseItemListLibrary<BankLibrary, BankLibItem> {
public:
    static constexpr const char* NAME = "bank";

    BankLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }
    // Every item needs its store identifier; the skin offers need their skin
    // in the drop. Each fault is logged with the item's id.
    bool TestItemIsValid(BankLibItem& item) override;

    // The first item with that store identifier, or null.
    BankLibItem* GetItemByStoreId(const std::string& storeId) const;
    std::vector<BankLibItem*> GetItemsByType(BankType type) const;
};

} // namespace Norvellan::Game
