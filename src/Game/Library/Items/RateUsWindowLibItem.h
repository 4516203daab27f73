/*
 * Describes one rate-us window as read from JSON, with the texts its settings are compared
 * against. Public fields carry the record as it was read, while GetDrops and Targeting hand those
 * fields to private lazy helpers that return the usable objects. GetSuitableTriggerData goes
 * through showTrigger in list order, so the order of the records decides which of several matches
 * is returned.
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

// A rate-us window: when it shows, for whom, and what each rating leads to.
class RateUsWindowLibItem : public Core::BaseLibItem {
public:
    // These are plain texts rather than an enum: the fields stay strings, so an unknown value can
    // still be carried and simply equals none of the names.
    struct ConstWindowType {
        static constexpr const char* STARS = "stars";
        static constexpr const char* STARS_AND_DROPS = "starsAndDrops";
        static constexpr const char* THUMBS_UP = "thumbsUp";
        static constexpr const char* STARLESS = "starless";
        static constexpr const char* NATIVE = "native";
        static constexpr const char* GIFT_BEFORE = "giftBefore";
    };
    struct ConstShowTriggerType {
        // The one trigger type that GetSuitableTriggerData accepts.
        static constexpr const char* WIN_LEVEL = "winLevel";
        static constexpr const char* COMPLETE_QUEST = "completeQuest";
    };
    struct ConstGoodRatingAction {
        static constexpr const char* NATIVE = "native";
        static constexpr const char* STORE = "store";
    };
    struct ConstBadRatingAction {
        static constexpr const char* SUPPORT_WINDOW = "supportWindow";
        static constexpr const char* SUPPORT = "support";
        static constexpr const char* STORE = "store";
        static constexpr const char* THX = "thx";
        static constexpr const char* IN_GAME_REVIEW = "inGameReview";
    };
    struct ShowTargeting {
        Engine::Json::RawValue targeting; // ResponseTargeting[]

        // Takes the raw JSON on each call and returns it as typed records, so callers need not
        // read the raw value.
        const std::vector<Server::ResponseTargeting>& Targeting() const { return _targeting.Get(targeting); }

    private:
        LazyTargeting _targeting;
    };
    struct ShowTrigger {
        std::string triggerType;
        // Kept as text; for a "winLevel" trigger it is read as a whole number and compared with
        // the player's current level order.
        std::string value;
    };

    std::string windowType;
    std::vector<DropData> drops;
    std::vector<ShowTargeting> showTargeting;
    std::vector<ShowTrigger> showTrigger;
    std::string goodRatingAction;
    std::string badRatingAction;
    std::int32_t order = 0;
    std::int32_t goodRatingMinValue = 0;
    std::string positiveLink;
    std::string negativeLink;

    const Drops& GetDrops() const { return _drops.Get(drops); }
    // The first trigger of that type that is a "winLevel" one at the
    // player's current level; null otherwise.
    const ShowTrigger* GetSuitableTriggerData(const std::string& triggerType) const;

private:
    LazyDrops _drops;
};
// The nested records need their qualified names here, outside the class.
QM_JSON_RECORD(RateUsWindowLibItem::ShowTargeting)
QM_JSON_RECORD(RateUsWindowLibItem::ShowTrigger)
QM_JSON_RECORD(RateUsWindowLibItem)

} // namespace Norvellan::Game
