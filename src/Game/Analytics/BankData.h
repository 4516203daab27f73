#pragma once

#include "CommonCore/Analytics/EventData.h"
#include "Game/Analytics/EBroadcastChannel.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Norvellan::Game {

// A bank item bought, by where the bank was opened: a "levels" row of status "bank_buy".
class BankBuyLevelData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "BANK_BUY_LEVEL";
    static constexpr const char* STATUS = "bank_buy";

    BankBuyLevelData(std::string place, std::int32_t bankId, EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(EVENT_NAME, ToInt(channel)), place(std::move(place)), bank_id(bankId)
    {
    }

    std::string status = STATUS;
    std::string place;
    std::int32_t bank_id;
};

// A store purchase of a bank item: the place, the item, its price and what
// the store reported of it. Its name tells where it was bought
// ("MAIN_LOCATION_IN_APP", "BATTLE_PASS_IN_APP", ...).
class BankPurchaseData final : public Core::EventData {
public:
    explicit BankPurchaseData(std::string name, EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(std::move(name), ToInt(channel))
    {
    }

    std::string place;
    std::int32_t bank_id = 0;
    double price = 0.0;
    std::string store_id;
    std::string transaction_id;
    std::string currency;
    std::string subtype;
};

// What became of a special offer: its place tag, offer type, the activity
// ("bank_miss") and its bank item.
class OfferActivityMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "OFFER_ACTIVITY_META";

    OfferActivityMetaData(std::string place, std::int32_t offerType, std::string type, std::int32_t bankId)
        : EventData(EVENT_NAME, ToInt(EBroadcastChannel::Default))
        , place(std::move(place))
        , offer_type(offerType)
        , type(std::move(type))
        , bank_id(bankId)
    {
    }

    std::string place;
    std::int32_t offer_type;
    std::string type;
    std::int32_t bank_id;
};

} // namespace Norvellan::Game
