/*
 * Holds one reward record: its kind, its two texts, whom it is for and what it gives. The JSON
 * fields are public and stay in their stored form; Targeting and GetDrops pass them to the private
 * lazy helpers, which return the typed lists. The helpers are not JSON fields themselves.
 */
#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Drops/LazyDrops.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Json/Json.h"
#include "Json/RawValue.h"

#include <string>
#include <vector>

namespace Norvellan::Game {

// A one-off reward (section "reward"), granted once and remembered in the save.
class RewardLibItem : public Core::BaseLibItem {
public:
    // The reward kinds of "type".
    struct ConstWindowType {
        static constexpr const char* EMAIL = "email";
        static constexpr const char* LETTER_WITH_BOX = "letterWithBox";
        static constexpr const char* RETURN = "return";
        static constexpr const char* GROUP = "group";
        static constexpr const char* IDFA = "idfa";
        static constexpr const char* IDFA_REFUSED = "idfa_refused";
        static constexpr const char* IDFA_ACCEPT = "idfa_accept";
    };
    // Short names for three of the kinds. They take their values from ConstWindowType, so each
    // text is written in one place.
    static constexpr const char* EMAIL = ConstWindowType::EMAIL;
    static constexpr const char* RETURN = ConstWindowType::RETURN;
    static constexpr const char* GROUP = ConstWindowType::GROUP;

    std::string text1;
    std::string text2;
    Engine::Json::RawValue targeting; // ResponseTargeting[]
    std::string type;
    std::vector<DropData> drop;

    const std::vector<Server::ResponseTargeting>& Targeting() const { return _targeting.Get(targeting); }
    // Code that needs the built drops goes through here rather than through the records in drop.
    const Drops& GetDrops() const { return _drops.Get(drop); }

private:
    LazyTargeting _targeting;
    LazyDrops _drops;
};
QM_JSON_RECORD(RewardLibItem)

} // namespace Norvellan::Game
