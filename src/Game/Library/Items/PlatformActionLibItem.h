/*
 * Nests an action's data in levels: the item holds one action, the action a list of params, and
 * each param its audience and a list of limited rewards.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Json/RawValue.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A social platform action with its audiences and rewards.
class PlatformActionLibItem : public Core::BaseLibItem {
public:
    // Action::type holds the document's type as a string, not as this enum.
    enum class EPlatformActionType : std::int32_t { invite = 0, request = 1 };

    struct DropListEntry {
        std::int32_t limit = 0;
        std::vector<DropData> drop;
    };
    struct Param {
        std::string message;
        Engine::Json::RawValue targeting; // ResponseTargeting[]
        std::vector<DropListEntry> dropList;

        // Gives the raw targeting as a typed list, obtained through _targeting.
        const std::vector<Server::ResponseTargeting>& Targeting() const { return _targeting.Get(targeting); }

    private:
        // Left out of the field list, so it is not read from the document.
        LazyTargeting _targeting;
    };
    struct Action {
        std::string type;
        std::vector<Param> param;
    };

    Action action;
};
QM_JSON_RECORD(PlatformActionLibItem::DropListEntry)
QM_JSON_RECORD(PlatformActionLibItem::Param)
QM_JSON_RECORD(PlatformActionLibItem::Action)
QM_JSON_RECORD(PlatformActionLibItem)

} // namespace Norvellan::Game
