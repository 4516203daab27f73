/*
 * Builds analytics records for purchases, offers, adverts and reward drops and sends them out
 * through LogEvent. LogEvent expands the record's channel flags into a list of channels and hands
 * both to the controller held in BaseAnalytics. That controller is process-wide state:
 * InitializeServices makes it and Reset destroys it, and while there is none, records are still
 * built but go nowhere. A purchase row takes its event name, type and subtype from a constant
 * table searched by place tag.
 */
#include "Game/Analytics/GameAnalyticsController.h"

#include "CommonCore/Analytics/AnalyticsController.h"
#include "CommonCore/Analytics/EventData.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Debugging/Syslog.h"
#include "CommonCore/Purchasing/PurchasedProductInfo.h"
#include "Game/Analytics/AdsData.h"
#include "Game/Analytics/BankData.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/EBroadcastChannel.h"
#include "Game/Analytics/LevelResultData.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Items/BankLibItem.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <system_error>

namespace Norvellan::Game {

namespace {

// A function-local static, so the holder is constructed on first use and does not depend on the
// initialisation order of other source files. It is returned by reference because
// InitializeServices and Reset change the pointer itself.
std::unique_ptr<Core::AnalyticsController>& BaseAnalytics()
{
    static std::unique_ptr<Core::AnalyticsController> controller;
    return controller;
}

// What a payment row's type and subtype columns hold for its place.
enum class PaymentType { Meta, LevelType, BattlePass, BattlePassStep, ShortPass };
// Argument takes the caller's subtype text, LevelSubtype asks LevelRecordTexts at logging time,
// and Empty leaves the column blank whatever the caller passed.
enum class PaymentSubtype { Empty, Argument, LevelSubtype };

// The tag is compared with the caller's place; the other members shape the payment record. A row
// that leaves out the last member gets an empty subtype.
struct BankEventPlace {
    const char* tag;
    const char* eventName;
    PaymentType type;
    PaymentSubtype subtype = PaymentSubtype::Empty;
};

// Shared by several rows of the table: their purchases log the same event and are told apart by
// the place column.
constexpr const char* BATTLE_PASS_IN_APP = "BATTLE_PASS_IN_APP";
constexpr const char* BATTLE_PASS_SHORT_IN_APP = "BATTLE_PASS_SHORT_IN_APP";
// The short pass's tags carry this prefix; its rows name the place without it.
constexpr std::string_view SHORT_PASS_TAG_PREFIX = "bpw_";

// Searched from the front, so a repeated tag would be hidden by its first row. The size is written
// out: a row added without raising 26 does not compile, and raising it without a row leaves an
// entry with a null tag, which the search must not meet.
constexpr std::array<BankEventPlace, 26> BANK_EVENT_PLACES{{
    {"main_location", "MAIN_LOCATION_IN_APP", PaymentType::Meta, PaymentSubtype::Argument},
    {"start_level", "START_LEVEL_IN_APP", PaymentType::LevelType, PaymentSubtype::LevelSubtype},
    {"inside_level", "INSIDE_LEVEL_IN_APP", PaymentType::LevelType, PaymentSubtype::LevelSubtype},
    {"fail_level", "FAIL_LEVEL_IN_APP", PaymentType::LevelType, PaymentSubtype::LevelSubtype},
    {"quest_window", "QUEST_WINDOW_IN_APP", PaymentType::LevelType},
    {"withImage_offer", "WITH_IMAGE_OFFER_IN_APP", PaymentType::LevelType},
    {"event_location", "EVENT_LOCATION_IN_APP", PaymentType::Meta},
    {"lives_window", "LIVES_WINDOW_IN_APP", PaymentType::Meta},
    {"mystery_case", "MYSTERY_CASE_IN_APP", PaymentType::Meta},
    {"decor_panel", "DECOR_PANEL_META", PaymentType::Meta},
    {"skin_window", "SKIN_WINDOW_IN_APP", PaymentType::Meta},
    {"level_start", BATTLE_PASS_IN_APP, PaymentType::BattlePass},
    {"bank", BATTLE_PASS_IN_APP, PaymentType::BattlePass},
    {"event_start", BATTLE_PASS_IN_APP, PaymentType::BattlePass},
    {"meta", BATTLE_PASS_IN_APP, PaymentType::BattlePass},
    {"battlepass_level_auto", BATTLE_PASS_IN_APP, PaymentType::BattlePass},
    {"failed", BATTLE_PASS_IN_APP, PaymentType::BattlePass},
    {"session_start", BATTLE_PASS_IN_APP, PaymentType::BattlePass},
    {"bp_window", BATTLE_PASS_IN_APP, PaymentType::BattlePassStep},
    {"bpw_event_start", BATTLE_PASS_SHORT_IN_APP, PaymentType::ShortPass},
    {"bpw_level_start", BATTLE_PASS_SHORT_IN_APP, PaymentType::ShortPass},
    {"bpw_battlepass_level_auto", BATTLE_PASS_SHORT_IN_APP, PaymentType::ShortPass},
    {"bpw_failed", BATTLE_PASS_SHORT_IN_APP, PaymentType::ShortPass},
    {"bpw_session_start", BATTLE_PASS_SHORT_IN_APP, PaymentType::ShortPass},
    {"bpw_bank", BATTLE_PASS_SHORT_IN_APP, PaymentType::ShortPass},
    {"bpw_meta", BATTLE_PASS_SHORT_IN_APP, PaymentType::ShortPass},
}};

// Four kinds are fixed words. LevelType is read from the level current at the call, so one place
// can log different types, or an empty one when no library level is found.
std::string PaymentTypeText(PaymentType type)
{
    switch (type) {
    case PaymentType::Meta:
        return "meta";
    case PaymentType::LevelType:
        return LevelRecordTexts::GetCurrentType();
    case PaymentType::BattlePass:
        return "battlepass";
    case PaymentType::BattlePassStep:
        return "bp_buy_step";
    case PaymentType::ShortPass:
        return "bpw";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return {};
}

// Halves go to the even cent, as the store's prices are rounded.
double RoundToCents(double value)
{
    // For example 0.125 is scaled to 12.5, goes to 12 and comes back as 0.12.
    return std::nearbyint(value * 100.0) / 100.0;
}

// Takes the text as a whole or not at all: "4.99" gives 4.99, while "4,99", "4.99 USD" and an
// empty text give 0, because from_chars stops before the end or reports an error. The device's
// locale plays no part in it.
float DecimalText(const std::string& text)
{
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0.0f;
}

// An advert's "ADS" record; with a reward it carries the reward, and a
// start or an availability goes out once more under its own name to the
// engine's and Firebase's services.
template <class MakeRecord>
void LogAdvert(const Drops* reward, EAdStatus status, const MakeRecord& make)
{
    // The callback hides whether the place is an enumerator or a text, which lets both advert
    // methods share this order of sends.
    AdsData record = make("ADS", EBroadcastChannel::Default);
    // Without a reward one record goes out whatever the status is, Started and Available included.
    if (!reward) {
        GameAnalyticsController::LogEvent(record);
        return;
    }
    record.FillReward(*reward);
    GameAnalyticsController::LogEvent(record);
    const char* second = status == EAdStatus::Started     ? "AD_PROMPT"
                         : status == EAdStatus::Available ? "AD_REWARD_IMPRESSION"
                                                          : nullptr;
    if (!second)
        return;
    // Name and channel are given at construction, so a fresh record is made and the reward has to
    // be filled in again.
    AdsData again = make(second, EBroadcastChannel::Firebase);
    again.FillReward(*reward);
    GameAnalyticsController::LogEvent(again);
}

} // namespace

void GameAnalyticsController::InitializeServices(std::vector<std::unique_ptr<Core::AnalyticsService>> services)
{
    // The assignment destroys the previous controller, so a raw pointer taken from Controller()
    // must not be kept across this call.
    BaseAnalytics() = std::make_unique<Core::AnalyticsController>(std::move(services));
}

void GameAnalyticsController::AddService(std::unique_ptr<Core::AnalyticsService> service)
{
    // Without a controller the service is not kept: it is destroyed with the parameter.
    if (Core::AnalyticsController* controller = Controller())
        controller->AddService(std::move(service));
}

void GameAnalyticsController::LogBankEvent(const std::string& place, const Core::PurchasedProductInfo& productInfo,
                                           const BankLibItem* bankItem, const std::string& subtype)
{
    if (!bankItem)
        return;
    // The store's transaction id; the desktop stores have no order id of their own.
    const std::string& transactionId = productInfo.TransactionId;
    // The whole tag has to match, and case counts.
    const auto known = std::ranges::find(BANK_EVENT_PLACES, place, &BankEventPlace::tag);
    if (known == BANK_EVENT_PLACES.end()) {
        Core::Debug::LogError("LogBankEvent unknown place tag!");
        // The application log gets the success line here too, so the purchase can be traced by its
        // transaction id although it has no payment row.
        Core::Syslog::LogWarning("Purchase " + transactionId + " success");
        return;
    }
    BankPurchaseData data(known->eventName);
    // The prefix is cut after the lookup has used the full tag: "bpw_bank" finds the short pass's
    // row and is stored as "bank", the same text a battle pass purchase stores. Event name and
    // type keep the two apart.
    data.place = place.starts_with(SHORT_PASS_TAG_PREFIX) ? place.substr(SHORT_PASS_TAG_PREFIX.size()) : place;
    data.type = PaymentTypeText(known->type);
    data.subtype = known->subtype == PaymentSubtype::Argument       ? subtype
                   : known->subtype == PaymentSubtype::LevelSubtype ? LevelRecordTexts::GetCurrentSubtype()
                                                                    : std::string();
    data.transaction_id = transactionId;
    data.bank_id = static_cast<std::uint32_t>(bankItem->id);
    data.bank_id_type = static_cast<std::int16_t>(bankItem->type);
    data.product_id = bankItem->identificator;
    // A usdPrice above zero is taken as it stands; otherwise price is used, rounded, so 4.987 is
    // logged as 4.99.
    data.gross = bankItem->usdPrice > 0.0 ? bankItem->usdPrice : RoundToCents(bankItem->price);
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    // Without a control client the share is 0, so net is 0 while gross stays filled. A share of
    // 0.7 turns a gross of 10 into about 7.
    data.net = data.gross * (client ? static_cast<double>(client->netMarketRevenue) : 0.0);
    data.purchase_token = productInfo.PurchaseToken;
    data.isoCurrencyCode = productInfo.IsoCurrencyCode;
    data.localizedPrice = DecimalText(productInfo.LocalizedPrice);
    data.local_gross_value = data.localizedPrice;
    data.local_gross_currency = productInfo.IsoCurrencyCode;
    data.receipt = productInfo.Receipt;
    data.purchase_id = productInfo.PurchaseId;
    LogEvent(data);
    Core::Syslog::LogWarning("Purchase " + transactionId + " success");
}

void GameAnalyticsController::LogOfferActivityEvent(const std::string& place, BankType offerType,
                                                    const std::string& type, std::int32_t bankId)
{
    OfferActivityMetaData data(place, static_cast<std::int32_t>(offerType), type, bankId);
    LogEvent(data);
}

void GameAnalyticsController::LogAdsEvent(EAdsPlace place, EAdType adType, const std::string& status)
{
    // This overload sends a single record without a reward, whatever the status text says.
    AdsData data(place, status, adType, ToInt(EBroadcastChannel::Default), "ADS");
    LogEvent(data);
}

void GameAnalyticsController::LogAdsEvent(const Drops* reward, EAdsPlace place, EAdType adType, EAdStatus status)
{
    // Capturing by reference holds because LogAdvert calls the lambda before it returns and does
    // not store it.
    LogAdvert(reward, status, [&](const char* name, EBroadcastChannel channel) {
        return AdsData(place, status, adType, ToInt(channel), name);
    });
}

void GameAnalyticsController::LogAdsBattlePassEvent(const Drops* reward, const std::string& place, EAdType adType,
                                                    EAdStatus status)
{
    LogAdvert(reward, status, [&](const char* name, EBroadcastChannel channel) {
        return AdsData(place, status, adType, ToInt(channel), name);
    });
}

void GameAnalyticsController::LogRewardOverlayDrop(const std::string& placeTag, const std::string& logType,
                                                   const std::string& status, const Drops& drops)
{
    // Tags are compared whole, so a longer one such as "bpw_bank" is not stopped here.
    if (placeTag.empty() || placeTag == "battlepass" || placeTag == "bpw" || placeTag == "ten_ads")
        return;
    std::string type = logType;
    if (type.empty())
        type = placeTag == "lives_restore_ads" || placeTag == "bank_ads" ? "ads" : "reward";
    DropChangedMetaData record(placeTag, EBroadcastChannel::Default, 0, status, drops, std::move(type));
    LogEvent(record);
}

void GameAnalyticsController::LogEvent(Core::EventData& eventData)
{
    if (Core::AnalyticsController* controller = Controller())
        controller->LogEvent(TargetChannels(eventData.BroadcastChannel()), eventData);
}

std::vector<std::int32_t> GameAnalyticsController::TargetChannels(std::int32_t flags)
{
    std::vector<std::int32_t> targets;
    // A channel is a target when none of its bits is missing from the flags: with flags 5, the
    // values 1, 4 and 5 would pass, while 2 and 3 would not.
    for (const EBroadcastChannel channel : ALL_BROADCAST_CHANNELS)
        if ((ToInt(channel) & ~flags) == 0)
            targets.push_back(ToInt(channel));
    return targets;
}

Core::AnalyticsController* GameAnalyticsController::Controller() { return BaseAnalytics().get(); }

void GameAnalyticsController::Reset() { BaseAnalytics().reset(); }

} // namespace Norvellan::Game
