#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Norvellan::Game {

// Offer types of the bank; 5, 8, 15, 19 and 25 are unused.
enum class BankType : std::int32_t {
    None = 0,
    SimpleBank = 1,
    Bundle = 2,
    MostPopular = 3,
    BestPrice = 4,
    NotUsed5 = 5,
    Conversion = 6,
    DoggyBank = 7,
    NotUsed8 = 8,
    WithImage = 9,
    SimpleOffer = 10,
    ConversionEvent = 11,
    WithImageEvent = 12,
    Animated = 13,
    WithTurns = 14,
    NpcSkinConversion = 16,
    DecorPlusNpcSkin = 17,
    BattlePass = 18,
    SubscriptionDisposable = 20,
    DoubleSpecialOfferWithSkin = 21,
    Cascade = 22,
    BattlePassStage = 23,
    RegularBpCompanion = 24,
    BattlePassShortStage = 26,
    KeysBeginners = 27,
    TicketMultiplier = 28,
};

// The special offers, one record per offer type ("specialOfferData" of the save).
class SpecialOfferData {
public:
    class SpecialOfferItem {
    public:
        enum class CounterType : std::int32_t { Buy = 0, Show = 1 };

        // Counters of one bank or market item.
        struct ItemState {
            std::int32_t itemId = 0;
            std::int32_t buyCount = 0;
            std::int32_t showCount = 0;
            std::int32_t fullBuyCount = 0;
        };

        SpecialOfferItem() = default;
        explicit SpecialOfferItem(BankType type);

        BankType type = BankType::None;
        std::int32_t bankId = 0;
        std::vector<std::int32_t> bankIds;
        std::int32_t marketId = 0;
        std::vector<std::int32_t> marketIds;
        // 0 when not shown.
        std::int32_t beginShowTime = 0;
        // 0 when not bought.
        std::int32_t beginBuyTime = 0;
        // The piggy-bank window was shown after its condition, and after its full condition.
        bool windowShowedAfterCondition = false;
        bool windowShowedAfterConditionFull = false;
        std::int32_t coinsInDoggyBank = 0;
        std::int32_t prevCoinsInDoggyBank = 0;
        std::int64_t lastDailyRewardTimestamp = 0;
        std::int32_t dailyRewardCounter = 0;
        bool windowShowed = false;
        // The offer ended without a purchase.
        bool wasMissed = false;
        std::vector<ItemState> boughtBankItems;
        std::vector<ItemState> boughtMarketItems;

        // The counters work on the list given, boughtBankItems or boughtMarketItems.
        // A counter kind other than Buy and Show throws std::invalid_argument.
        static std::int32_t GetItemBuyOrShowCount(const std::vector<ItemState>& sourceList, std::int32_t itemId,
                                                  CounterType counterType);
        static bool TestItemBought(const std::vector<ItemState>& sourceList, std::int32_t itemId, bool useFullBuyCount);
        // Sets the counter, or adds to it in delta mode; returns the new value.
        static std::int32_t ChangeItemBuyOrShowCount(std::vector<ItemState>& destList, std::int32_t itemId,
                                                     CounterType counterType, std::int32_t count, bool deltaMode);
        static void ChangeItemBuyCountToFull(std::vector<ItemState>& destList, std::int32_t itemId);
        static void ChangeItemFullBuyCount(std::vector<ItemState>& destList, std::int32_t itemId, std::int32_t count,
                                           bool deltaMode);

    private:
        static ItemState& FindOrAdd(std::vector<ItemState>& list, std::int32_t itemId);
    };

    // A deque: the offer controllers keep references to their records while
    // others are appended.
    std::deque<SpecialOfferItem> offers;
    // Format version; 1 after FixVersion.
    std::int32_t v = 0;

    // The first record of the type, appended when there is none.
    SpecialOfferItem& GetOffer(BankType offerType);
    // Moves the records of format 0 to the current type numbers, once.
    void FixVersion();
    static BankType GetTypeByLegacyId(std::int32_t legacyId);
};
QM_ORDERED_RECORD(SpecialOfferData::SpecialOfferItem::ItemState)
QM_ORDERED_RECORD(SpecialOfferData::SpecialOfferItem)
QM_ORDERED_RECORD(SpecialOfferData)

} // namespace Norvellan::Game
