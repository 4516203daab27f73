#include "Game/Analytics/GameAnalyticsController.h"

#include "CommonCore/Analytics/AnalyticsController.h"
#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Purchasing/PurchasedProductInfo.h"
#include "Game/Analytics/AdsData.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Library/Items/BankLibItem.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Norvellan::Game {

namespace {

std::unique_ptr<Core::AnalyticsController>& BaseAnalytics()
{
    static std::unique_ptr<Core::AnalyticsController> controller;
    return controller;
}

struct BankEventPlace {
    const char* tag;
    const char* eventName;
};

constexpr const char* BATTLE_PASS_IN_APP = "BATTLE_PASS_IN_APP";
constexpr const char* BATTLE_PASS_SHORT_IN_APP = "BATTLE_PASS_SHORT_IN_APP";
// The short pass's tags carry this prefix; its rows name the place without it.
constexpr std::string_view SHORT_PASS_TAG_PREFIX = "bpw_";

constexpr std::array<BankEventPlace, 26> BANK_EVENT_PLACES{{
    {"main_location", "MAIN_LOCATION_IN_APP"},
    {"start_level", "START_LEVEL_IN_APP"},
    {"inside_level", "INSIDE_LEVEL_IN_APP"},
    {"fail_level", "FAIL_LEVEL_IN_APP"},
    {"quest_window", "QUEST_WINDOW_IN_APP"},
    {"withImage_offer", "WITH_IMAGE_OFFER_IN_APP"},
    {"event_location", "EVENT_LOCATION_IN_APP"},
    {"lives_window", "LIVES_WINDOW_IN_APP"},
    {"mystery_case", "MYSTERY_CASE_IN_APP"},
    {"decor_panel", "DECOR_PANEL_META"},
    {"skin_window", "SKIN_WINDOW_IN_APP"},
    {"level_start", BATTLE_PASS_IN_APP},
    {"bank", BATTLE_PASS_IN_APP},
    {"event_start", BATTLE_PASS_IN_APP},
    {"meta", BATTLE_PASS_IN_APP},
    {"battlepass_level_auto", BATTLE_PASS_IN_APP},
    {"failed", BATTLE_PASS_IN_APP},
    {"session_start", BATTLE_PASS_IN_APP},
    {"bp_window", BATTLE_PASS_IN_APP},
    {"bpw_event_start", BATTLE_PASS_SHORT_IN_APP},
    {"bpw_level_start", BATTLE_PASS_SHORT_IN_APP},
    {"bpw_battlepass_level_auto", BATTLE_PASS_SHORT_IN_APP},
    {"bpw_failed", BATTLE_PASS_SHORT_IN_APP},
    {"bpw_session_start", BATTLE_PASS_SHORT_IN_APP},
    {"bpw_bank", BATTLE_PASS_SHORT_IN_APP},
    {"bpw_meta", BATTLE_PASS_SHORT_IN_APP},
}};

} // namespace

void GameAnalyticsController::InitializeServices(std::vector<std::unique_ptr<Core::AnalyticsService>> services)
{
    BaseAnalytics() = std::make_unique<Core::AnalyticsController>(std::move(services));
}

void GameAnalyticsController::AddService(std::unique_ptr<Core::AnalyticsService> service)
{
    if (Core::AnalyticsController* controller = Controller())
        controller->AddService(std::move(service));
}

void GameAnalyticsController::LogBankEvent(const std::string& place, const Core::PurchasedProductInfo& productInfo,
                                           const BankLibItem* bankItem, const std::string& subtype)
{
    if (!bankItem)
        return;
    const auto known = std::ranges::find(BANK_EVENT_PLACES, place, &BankEventPlace::tag);
    if (known == BANK_EVENT_PLACES.end()) {
        Core::Debug::LogError("LogBankEvent unknown place tag!");
        return;
    }
    BankPurchaseData data(known->eventName);
    data.place = place.starts_with(SHORT_PASS_TAG_PREFIX) ? place.substr(SHORT_PASS_TAG_PREFIX.size()) : place;
    data.bank_id = bankItem->id;
    data.price = bankItem->price;
    data.store_id = productInfo.StoreId.empty() ? bankItem->StoreIdentifier() : productInfo.StoreId;
    data.transaction_id = productInfo.TransactionId;
    data.currency = productInfo.IsoCurrencyCode;
    data.subtype = subtype;
    LogEvent(data);
}

void GameAnalyticsController::LogOfferActivityEvent(const std::string& place, BankType offerType,
                                                    const std::string& type, std::int32_t bankId)
{
    OfferActivityMetaData data(place, static_cast<std::int32_t>(offerType), type, bankId);
    LogEvent(data);
}

void GameAnalyticsController::LogAdsEvent(EAdsPlace place, EAdType adType, const std::string& status)
{
    AdsData data(place, status, adType, ToInt(EBroadcastChannel::Default), "ADS");
    LogEvent(data);
}

void GameAnalyticsController::LogAdsEvent(EAdsPlace place, EAdType adType, EAdStatus status)
{
    LogAdsEvent(place, adType, AdsData::StatusName(status));
}

void GameAnalyticsController::LogAdsBattlePassEvent(const std::string& place, EAdType adType, EAdStatus status)
{
    AdsData data(EAdsPlace::None, AdsData::StatusName(status), adType, ToInt(EBroadcastChannel::Default), "ADS");
    data.place = AdsData::LowerCase(place);
    LogEvent(data);
}

void GameAnalyticsController::LogEvent(Core::EventData& eventData)
{
    if (Core::AnalyticsController* controller = Controller())
        controller->LogEvent(TargetChannels(eventData.BroadcastChannel()), eventData);
}

std::vector<std::int32_t> GameAnalyticsController::TargetChannels(std::int32_t flags)
{
    std::vector<std::int32_t> targets;
    for (const EBroadcastChannel channel : ALL_BROADCAST_CHANNELS)
        if ((ToInt(channel) & ~flags) == 0)
            targets.push_back(ToInt(channel));
    return targets;
}

Core::AnalyticsController* GameAnalyticsController::Controller() { return BaseAnalytics().get(); }

void GameAnalyticsController::Reset() { BaseAnalytics().reset(); }

} // namespace Norvellan::Game
