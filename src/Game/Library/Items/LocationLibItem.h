#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

// A scene of the building with its content packages.
class LocationLibItem : public Core::BaseLibItem {
public:
    std::string gameName; // shown on the map
    std::vector<Server::ResponseTargeting> targeting;
    std::int32_t bundle = 0;
    std::int32_t defaultDuringBundle = 0;

    // Looked up once; none when the package id is unknown.
    Core::BundleLibItem* AssetBundle() const;
    Core::BundleLibItem* DuringBundle() const;

private:
    mutable std::optional<Core::BundleLibItem*> _assetBundle;
    mutable std::optional<Core::BundleLibItem*> _duringBundle;
};
QM_JSON_RECORD(LocationLibItem)

} // namespace Norvellan::Game
