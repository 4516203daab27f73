/*
 * Picks the trigger that lets a rate-us window show, by comparing its value with the current level
 * in the player's save, and lists the JSON fields of the window records.
 */
#include "Game/Library/Items/RateUsWindowLibItem.h"

#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"

#include <charconv>

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(RateUsWindowLibItem::ShowTargeting, targeting)
QM_JSON_RECORD_FIELDS(RateUsWindowLibItem::ShowTrigger, triggerType, value)
QM_JSON_RECORD_FIELDS(RateUsWindowLibItem, id, title, windowType, drops, showTargeting, showTrigger, goodRatingAction, badRatingAction, order, goodRatingMinValue, positiveLink, negativeLink)

namespace {

// 0 for a text that is not a whole number.
std::int64_t IntegerOrZero(const std::string& text)
{
    std::int64_t value = 0;
    // from_chars stops at the first character it cannot use, so the end check rejects trailing
    // text: "12" gives 12, while "12a", "+12", an empty text and a number too big for 64 bits give
    // 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

} // namespace

const RateUsWindowLibItem::ShowTrigger* RateUsWindowLibItem::GetSuitableTriggerData(const std::string& triggerType) const
{
    const Player* player = Player::Instance();
    const PlayerData* save = player ? player->GetData() : nullptr;
    // Without a player or a loaded save there is no level to compare with, so no trigger fits.
    if (!save)
        return nullptr;
    for (const ShowTrigger& trigger : showTrigger)
        if (trigger.triggerType == triggerType && trigger.triggerType == ConstShowTriggerType::WIN_LEVEL &&
            IntegerOrZero(trigger.value) == static_cast<std::int64_t>(save->levels.currentLevelOrder))
            return &trigger;
    return nullptr;
}

} // namespace Norvellan::Game
