/*
 * Holds one cross-promotion offer with its link, view limit, cooldown, bundle id and drops.
 * Targeting and drops stay in their stored form until Targeting and GetDrops pass them to the
 * private lazy helpers.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/LazyDrops.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Json/RawValue.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A cross-promotion offer.
class TrafficLibItem : public Core::BaseLibItem {
public:
    Engine::Json::RawValue targeting; // ResponseTargeting[]
    std::string link;
    std::int32_t maxViewCount = 0;
    // Counted in hours; code working in seconds multiplies by 3600.
    std::int32_t cooldownInHours = 0;
    // The offer's content package.
    std::int32_t bundleId = 0;
    std::vector<DropData> drop;

    const std::vector<Server::ResponseTargeting>& Targeting() const { return _targeting.Get(targeting); }
    const Drops& GetDrops() const { return _drops.Get(drop); }

private:
    LazyTargeting _targeting;
    LazyDrops _drops;
};
QM_JSON_RECORD(TrafficLibItem)

} // namespace Norvellan::Game
