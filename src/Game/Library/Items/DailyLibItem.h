/*
 * Holds a bonus calendar whose day drops and audience are read in as plain data and converted only
 * when asked for. GetDrops() and Targeting() pass that data to a private lazy holder and return a
 * reference instead of a fresh copy.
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

// A daily bonus calendar: one drop per day, for an audience.
class DailyLibItem : public Core::BaseLibItem {
public:
    struct Day {
        std::vector<DropData> dayDrop;

        const Drops& GetDrops() const { return _drops.Get(dayDrop); }

    private:
        // One holder per day, so the days never share a built result.
        LazyDrops _drops;
    };

    std::int32_t typeId = 0;
    std::int32_t priority = 0;
    std::vector<Day> days;
    // Stays raw JSON here; read the audience through Targeting().
    Engine::Json::RawValue targeting; // ResponseTargeting[]

    const std::vector<Server::ResponseTargeting>& Targeting() const { return _targeting.Get(targeting); }

private:
    LazyTargeting _targeting;
};
QM_JSON_RECORD(DailyLibItem::Day)
QM_JSON_RECORD(DailyLibItem)

} // namespace Norvellan::Game
