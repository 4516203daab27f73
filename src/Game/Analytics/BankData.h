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

// A store purchase of a bank item (table "payments"). Its name tells where
// it was bought ("MAIN_LOCATION_IN_APP", "BATTLE_PASS_IN_APP", ...).
class BankPurchaseData final : public Core::EventData {
public:
    explicit BankPurchaseData(std::string name, EBroadcastChannel channel = EBroadcastChannel::Default)
        : EventData(std::move(name), ToInt(channel))
    {
    }

    std::string place;
    std::string type;
    std::string subtype;
    std::string transaction_id;
    std::uint32_t bank_id = 0;
    double net = 0.0;
    double gross = 0.0;
    std::string product_id;
    std::string purchase_token;
    float localizedPrice = 0.0f;
    std::string purchase_id;
    float local_gross_value = 0.0f;
    std::string local_gross_currency;
    // The bank item's bank type.
    std::int16_t bank_id_type = 0;
    // Kept with the record but never written into its row.
    std::string isoCurrencyCode;
    std::string receipt;
};

// What became of a special offer: its place tag, offer type, the activity
// ("bank_miss") and its bank item.
class OfferActivityMetaData final : public Core::EventData {
public:
    static constexpr const char* EVENT_NAME = "OFFER_ACTIVITY_META";

    OfferActivityMetaData(std::string place, std::int32_t offerType, std::string type, std::int32_t bankId)
        : EventData(EVENT_NAME, ToInt(EBroadcastChannel::Default)), place(std::move(place)),
          bank_id_type(static_cast<std::int16_t>(offerType)), type(std::move(type)), bank_id(bankId)
    {
    }

    std::string place;
    std::int16_t bank_id_type;
    std::string type;
    std::int32_t bank_id;
};

} // namespace Norvellan::Game
