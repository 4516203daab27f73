/*
 * Registers the battle pass record with its nested time data, and turns ids and colour strings
 * held in the record into usable objects. Quest ids go through one shared helper that serves both
 * the daily and the long list. Colours are parsed once and kept in the item, while the quest lists
 * are rebuilt on each call.
 */
#include "Game/Library/Items/BattlePassLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Core/HtmlColor.h"
#include "Game/Library/Catalogues/BattlePassQuestLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BattlePassTimeData::Date, day, month)

QM_JSON_RECORD_FIELDS(BattlePassTimeData, type, begin, end, duration, noobActive, daily, (long, longs), order,
                      durationInDays)

QM_JSON_RECORD_FIELDS(BattlePassLibItem, id, title, targeting, notification, battlepassData, beginDate, endDate,
                      rewardsByStep, mainPrize, priorityDecor, maxGradeDecorSkins, previewDecor, priceUnlock,
                      costBuyingStages, uiBundle, artBundle, freeBaseColor, freeSpineColor, freeCardsColor,
                      paidBaseColor, paidSpineColor, paidCardsColor)

Core::BundleLibItem* BattlePassLibItem::UIBundleLibItem() const { return LookUpNow<Core::BundleLibrary>(uiBundle); }

Core::BundleLibItem* BattlePassLibItem::ArtBundleLibItem() const { return LookUpNow<Core::BundleLibrary>(artBundle); }

namespace {

// Returns one entry per id in the same order, repeats included, so index i of the result belongs
// to ids[i]: ids 4, 4, 9 give three entries. Entries can be null, so callers must check each one.
std::vector<BattlePassQuestLibItem*> QuestsOf(const std::vector<std::int32_t>& ids)
{
    std::vector<BattlePassQuestLibItem*> quests;
    // Without a library instance the result still has the full length, with null in each place.
    BattlePassQuestLibrary* library = BattlePassQuestLibrary::Instance();
    for (std::int32_t id : ids)
        quests.push_back(library ? library->GetItemByID(id) : nullptr);
    return quests;
}

} // namespace

std::vector<BattlePassQuestLibItem*> BattlePassLibItem::GetBattlePassDailyQuestLibItems() const
{
    return QuestsOf(battlepassData.daily);
}

std::vector<BattlePassQuestLibItem*> BattlePassLibItem::GetBattlePassLongQuestLibItems() const
{
    // The member is called longs because long is a reserved word in C++; the field list pairs the
    // two names.
    return QuestsOf(battlepassData.longs);
}

const BattlePassColors& BattlePassLibItem::GetColors() const
{
    // Parsing happens on the first call only, so changing a colour string afterwards has no
    // effect. The values are matched by position, so their order must follow the member order of
    // BattlePassColors.
    if (!_colors)
        _colors = BattlePassColors{Engine::HtmlColor::Parse(freeBaseColor),  Engine::HtmlColor::Parse(freeSpineColor),
                                   Engine::HtmlColor::Parse(freeCardsColor), Engine::HtmlColor::Parse(paidBaseColor),
                                   Engine::HtmlColor::Parse(paidSpineColor), Engine::HtmlColor::Parse(paidCardsColor)};
    // The reference points into this item and must not outlive it.
    return *_colors;
}

} // namespace Norvellan::Game
