#include "Game/Analytics/GameAnalyticsController.h"

#include "CommonCore/Analytics/AnalyticsController.h"
#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Purchasing/PurchasedProductInfo.h"
#include "Game/Analytics/AdsData.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Library/Items/BankLibItem.h"

namespace Norvellan::Game {

namespace {

std::unique_ptr<Core::AnalyticsController>& BaseAnalytics()
{
    static std::unique_ptr<Core::AnalyticsController> controller;
    return controller;
}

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
    BankPurchaseData data;
    data.place = place;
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

void GameAnalyticsController::LogAdsBattlePassEvent(const std::string& place, EAdType adType, const std::string& status)
{
    AdsData data(EAdsPlace::None, status, adType, ToInt(EBroadcastChannel::Default), "ADS");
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
