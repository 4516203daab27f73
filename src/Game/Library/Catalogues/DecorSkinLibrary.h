#pragma once

#include "CommonCore/Library/BaseItemListLibrary.h"
#include "Game/Library/Items/DecorSkinLibItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// The "decorSkins" section. Every query skips skins whose decor is unknown.
class DecorSkinLibrary : public Core::BaseItemListLibrary<DecorSkinLibrary, DecorSkinLibItem> {
public:
    static constexpr const char* NAME = "decorSkins";

    DecorSkinLibrary()
        : BaseItemListLibrary(NAME, false)
    {
    }

    bool SupportsValidation() const override { return true; }

    using BaseItemListLibrary::GetItem;
    // The first skin of the decor whose system id equals the state ignoring case.
    DecorSkinLibItem* GetItem(std::int32_t decorId, const std::string& state) const;
    DecorSkinLibItem* GetDefaultItem(std::int32_t decorId) const;
    std::vector<DecorSkinLibItem*> EnumerateItemsForDecor(std::int32_t decorId) const;
    // Paid skins the player's targeting admits.
    std::vector<DecorSkinLibItem*> EnumerateAvailablePaidSkinsForDecor(std::int32_t decorId) const;
    // The default looks that are not offered for sale to this player.
    std::vector<std::string> EnumerateAvailableSystemIdsForDecor(std::int32_t decorId) const;
    // Whether the save lists the skin for its decor; an unknown skin counts as owned.
    bool IsUserHasSkin(std::int32_t skinId);

    // On the section's instance; none (with an error line) when there is no such skin.
    static Core::BundleLibItem* FindBundleById(std::int32_t decorId, const std::string& decorState);
    static Core::BundleLibItem* FindDefaultBundleById(std::int32_t decorId);

protected:
    bool TestItemIsValid(DecorSkinLibItem& item) override;

private:
    // Skins whose decor exists and has the id, in document order.
    std::vector<DecorSkinLibItem*> SkinsOfDecor(std::int32_t decorId) const;
};

} // namespace Norvellan::Game
