/*
 * Keeps the offer records and the buy and show counters of the items inside them. The counter
 * methods are static and work on whichever list the caller passes; reading never changes that
 * list, while changing a counter adds a missing item first. Offers are likewise created on first
 * request. FixVersion has to run on a loaded record before offers are looked up by type, because
 * older records hold other type numbers.
 */
#include "Game/Player/Data/SpecialOfferData.h"

#include "Helpers/NVExtension.h"
#include "Json/OrderedRecord.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace Norvellan::Game {

using SpecialOfferItem = SpecialOfferData::SpecialOfferItem;

namespace {

const SpecialOfferItem::ItemState* Find(const std::vector<SpecialOfferItem::ItemState>& list, std::int32_t itemId)
{
    const auto found = std::find_if(list.begin(), list.end(),
                                    [itemId](const SpecialOfferItem::ItemState& state) { return state.itemId == itemId; });
    return found == list.end() ? nullptr : &*found;
}

// Delta mode sums wide: a saved count at an int's end stops there instead of wrapping.
std::int32_t Changed(std::int32_t counter, std::int32_t count, bool deltaMode)
{
    // With a counter of 3 and a count of 2, delta mode gives 5 and the other mode gives 2.
    return deltaMode ? Helpers::NVExtension::SumToInt32(counter, count) : count;
}

// Returns a reference into the state, so that one function serves both reading and writing the
// chosen counter.
std::int32_t& Counter(SpecialOfferItem::ItemState& state, SpecialOfferItem::CounterType counterType)
{
    switch (counterType) {
    case SpecialOfferItem::CounterType::Buy:
        return state.buyCount;
    case SpecialOfferItem::CounterType::Show:
        return state.showCount;
    }
    // Reached only by a value outside the enum, such as one cast from an arbitrary number.
    throw std::invalid_argument("invalid counter type");
}

} // namespace

SpecialOfferItem::SpecialOfferItem(BankType type)
    : type(type)
{
}

std::int32_t SpecialOfferItem::GetItemBuyOrShowCount(const std::vector<ItemState>& sourceList, std::int32_t itemId,
                                                     CounterType counterType)
{
    // Works on a copy that starts with zero counters, so an item missing from the list reads as 0
    // and isn't added to it.
    ItemState state;
    if (const ItemState* found = Find(sourceList, itemId))
        state = *found;
    return Counter(state, counterType);
}

bool SpecialOfferItem::TestItemBought(const std::vector<ItemState>& sourceList, std::int32_t itemId, bool useFullBuyCount)
{
    const ItemState* state = Find(sourceList, itemId);
    if (!state)
        return false;
    return useFullBuyCount ? state->buyCount > state->fullBuyCount : state->buyCount > 0;
}

std::int32_t SpecialOfferItem::ChangeItemBuyOrShowCount(std::vector<ItemState>& destList, std::int32_t itemId,
                                                        CounterType counterType, std::int32_t count, bool deltaMode)
{
    // The item is found or added before the counter is picked, so an invalid counter kind throws
    // with a new item already in the list.
    std::int32_t& counter = Counter(FindOrAdd(destList, itemId), counterType);
    counter = Changed(counter, count, deltaMode);
    return counter;
}

void SpecialOfferItem::ChangeItemBuyCountToFull(std::vector<ItemState>& destList, std::int32_t itemId)
{
    // A missing item is added with both counters at 0, so it then stays at 0 bought.
    ItemState& state = FindOrAdd(destList, itemId);
    state.buyCount = state.fullBuyCount;
}

void SpecialOfferItem::ChangeItemFullBuyCount(std::vector<ItemState>& destList, std::int32_t itemId, std::int32_t count,
                                              bool deltaMode)
{
    ItemState& state = FindOrAdd(destList, itemId);
    state.fullBuyCount = Changed(state.fullBuyCount, count, deltaMode);
}

SpecialOfferItem::ItemState& SpecialOfferItem::FindOrAdd(std::vector<ItemState>& list, std::int32_t itemId)
{
    // Dropping const is allowed here because the list itself was passed as non-const.
    if (const ItemState* found = Find(list, itemId))
        return const_cast<ItemState&>(*found);
    // Appending can move the vector's elements, so a reference returned earlier for the same list
    // must not be used after this.
    ItemState& added = list.emplace_back();
    added.itemId = itemId;
    return added;
}

SpecialOfferItem& SpecialOfferData::GetOffer(BankType offerType)
{
    const auto found = std::find_if(offers.begin(), offers.end(),
                                    [offerType](const SpecialOfferItem& offer) { return offer.type == offerType; });
    // Appending at the end of a deque leaves references to its existing elements valid, which a
    // vector wouldn't promise.
    return found != offers.end() ? *found : offers.emplace_back(offerType);
}

void SpecialOfferData::FixVersion()
{
    // Any version other than 1 is treated as the old format, including the default 0 of a new
    // record, so offers added before this call would have their types converted too.
    if (v == 1)
        return;
    // The conversion must not run twice: old id 2 becomes BestPrice, which is 4, and a second pass
    // would turn 4 into None.
    v = 1;
    for (SpecialOfferItem& offer : offers)
        offer.type = GetTypeByLegacyId(static_cast<std::int32_t>(offer.type));
}

BankType SpecialOfferData::GetTypeByLegacyId(std::int32_t legacyId)
{
    // The position in the table is the old id, so the order of the entries matters: old id 7 gives
    // WithImage, while the current number 7 is DoggyBank.
    static constexpr std::array<BankType, 12> byLegacyId = {
        BankType::SimpleBank,   BankType::Bundle,     BankType::BestPrice,       BankType::MostPopular,
        BankType::None,         BankType::None,       BankType::Conversion,      BankType::WithImage,
        BankType::DoggyBank,    BankType::SimpleOffer, BankType::ConversionEvent, BankType::WithImageEvent,
    };
    // Checked while still signed, so that negative ids and ids from 12 up give None instead of
    // indexing outside the table.
    if (legacyId < 0 || legacyId >= static_cast<std::int32_t>(byLegacyId.size()))
        return BankType::None;
    return byLegacyId[static_cast<std::size_t>(legacyId)];
}

QM_ORDERED_RECORD_FIELDS(SpecialOfferData::SpecialOfferItem::ItemState, itemId, buyCount, showCount, fullBuyCount)
QM_ORDERED_RECORD_FIELDS(SpecialOfferData::SpecialOfferItem, type, bankId, bankIds, marketId, marketIds, beginShowTime,
                         beginBuyTime, windowShowedAfterCondition, windowShowedAfterConditionFull, coinsInDoggyBank,
                         prevCoinsInDoggyBank, lastDailyRewardTimestamp, dailyRewardCounter, windowShowed, wasMissed,
                         boughtBankItems, boughtMarketItems)
QM_ORDERED_RECORD_FIELDS(SpecialOfferData, offers, v)

} // namespace Norvellan::Game
