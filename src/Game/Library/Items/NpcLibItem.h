#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

struct FactData {
    std::string locale;
    bool showWindow = false;
    std::int32_t quest = 0;
};
QM_JSON_RECORD(FactData)

// A character of the location scene and the quests.
class NpcLibItem : public Core::BaseLibItem {
public:
    std::int32_t quest = 0;
    std::int32_t questDelete = 0;
    std::int32_t bundle = 0;
    std::string scenePath;
    bool wardrobe = false;
    std::vector<FactData> facts;

    // Looked up on first use and kept; null when absent.
    Core::BundleLibItem* BaseAssetBundle() const;

private:
    mutable std::optional<Core::BundleLibItem*> _bundle;
};
QM_JSON_RECORD(NpcLibItem)

} // namespace Norvellan::Game
