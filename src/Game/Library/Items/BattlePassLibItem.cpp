#include "Game/Library/Items/BattlePassLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Core/HtmlColor.h"
#include "Game/Library/Catalogues/BattlePassQuestLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(BattlePassTimeData::Date, day, month)

// By hand: the long quests' key is a C++ keyword.
void to_json(nlohmann::json& json, const BattlePassTimeData& record)
{
    json = nlohmann::json::object();
    json["type"] = record.type;
    json["begin"] = record.begin;
    json["end"] = record.end;
    json["duration"] = record.duration;
    json["noobActive"] = record.noobActive;
    json["daily"] = record.daily;
    json["long"] = record.longs;
    json["order"] = record.order;
    json["durationInDays"] = record.durationInDays;
}

void from_json(const nlohmann::json& json, BattlePassTimeData& record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for BattlePassTimeData, got ")
                                          + json.type_name());
    const BattlePassTimeData defaults{};
    const char* name = "BattlePassTimeData";
    using Engine::Json::ReadRecordField;
    ReadRecordField(json, name, "type", record.type, defaults.type);
    ReadRecordField(json, name, "begin", record.begin, defaults.begin);
    ReadRecordField(json, name, "end", record.end, defaults.end);
    ReadRecordField(json, name, "duration", record.duration, defaults.duration);
    ReadRecordField(json, name, "noobActive", record.noobActive, defaults.noobActive);
    ReadRecordField(json, name, "daily", record.daily, defaults.daily);
    ReadRecordField(json, name, "long", record.longs, defaults.longs);
    ReadRecordField(json, name, "order", record.order, defaults.order);
    ReadRecordField(json, name, "durationInDays", record.durationInDays, defaults.durationInDays);
}

QM_JSON_RECORD_FIELDS(BattlePassLibItem, id, title, targeting, notification, battlepassData, beginDate, endDate,
                      rewardsByStep, mainPrize, priorityDecor, maxGradeDecorSkins, previewDecor, priceUnlock,
                      costBuyingStages, uiBundle, artBundle, freeBaseColor, freeSpineColor, freeCardsColor,
                      paidBaseColor, paidSpineColor, paidCardsColor)

Core::BundleLibItem* BattlePassLibItem::UIBundleLibItem() const { return LookUpNow<Core::BundleLibrary>(uiBundle); }

Core::BundleLibItem* BattlePassLibItem::ArtBundleLibItem() const { return LookUpNow<Core::BundleLibrary>(artBundle); }

namespace {

std::vector<BattlePassQuestLibItem*> QuestsOf(const std::vector<std::int32_t>& ids)
{
    std::vector<BattlePassQuestLibItem*> quests;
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
    return QuestsOf(battlepassData.longs);
}

const BattlePassColors& BattlePassLibItem::GetColors() const
{
    if (!_colors)
        _colors = BattlePassColors{Engine::HtmlColor::Parse(freeBaseColor),  Engine::HtmlColor::Parse(freeSpineColor),
                                   Engine::HtmlColor::Parse(freeCardsColor), Engine::HtmlColor::Parse(paidBaseColor),
                                   Engine::HtmlColor::Parse(paidSpineColor), Engine::HtmlColor::Parse(paidCardsColor)};
    return *_colors;
}

} // namespace Norvellan::Game
