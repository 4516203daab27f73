/*
 * Copies the battle pass save and maps it to and from ordered JSON. The field lists at the end
 * name the members to map; for pass records, quests and quest lists, which are held by pointer,
 * the ReadValue and WriteValue overloads here apply. These hand over to two shared templates that
 * treat null as a value of its own. The number lists have no overload here and are left to the
 * mapper.
 */
#include "Game/Player/Data/BattlePassSaveData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void BattlePassSaveData::CopyFrom(const BattlePassSaveData& source)
{
    // Pointers are copied, not what they point to: progress made later in one save's record is
    // seen through the other. A null slot in source makes this slot null too.
    regularBattlePass = source.regularBattlePass;
    shortBattlePass = source.shortBattlePass;
    shortQuestBattlePass = source.shortQuestBattlePass;
    pendingBattlePassDrops = source.pendingBattlePassDrops;
    currentBaseBattlePassOrder = source.currentBaseBattlePassOrder;
    finishedRegularBattlePasses = source.finishedRegularBattlePasses;
    finishedShortBattlePasses = source.finishedShortBattlePasses;
}

// The records and quest lists the save may hold as null, found by
// argument-dependent lookup from the ordered mapper: null reads as none and
// none is written as null, so a slot never used stays unused.
namespace {

template <typename T>
void ReadNullableBattlePassValue(const Engine::Json::Ordered& json, std::shared_ptr<T>& out,
                                 const Engine::Json::FieldPath& path)
{
    if (json.is_null()) {
        // Cleared rather than left alone, so a record held before the load does not outlive a null
        // in the save.
        out.reset();
        return;
    }
    // Filled as a new object and only then put in out: whoever shares the earlier object keeps its
    // old values, and should ReadValue throw, out is unchanged.
    auto value = std::make_shared<T>();
    Engine::Json::ReadValue(json, *value, path);
    out = std::move(value);
}

template <typename T>
void WriteNullableBattlePassValue(Engine::Json::Ordered& json, const std::shared_ptr<T>& value)
{
    if (value)
        Engine::Json::WriteValue(json, *value);
    else
        json = nullptr;
}

} // namespace

void ReadValue(const Engine::Json::Ordered& json, BattlePassSaveData::Record& out, const Engine::Json::FieldPath& path)
{
    ReadNullableBattlePassValue(json, out, path);
}

void WriteValue(Engine::Json::Ordered& json, const BattlePassSaveData::Record& value)
{
    WriteNullableBattlePassValue(json, value);
}

void ReadValue(const Engine::Json::Ordered& json, std::shared_ptr<BattlePassSaveData::Quest>& out,
               const Engine::Json::FieldPath& path)
{
    ReadNullableBattlePassValue(json, out, path);
}

void WriteValue(Engine::Json::Ordered& json, const std::shared_ptr<BattlePassSaveData::Quest>& value)
{
    WriteNullableBattlePassValue(json, value);
}

void ReadValue(const Engine::Json::Ordered& json, BattlePassSaveData::QuestList& out,
               const Engine::Json::FieldPath& path)
{
    ReadNullableBattlePassValue(json, out, path);
}

void WriteValue(Engine::Json::Ordered& json, const BattlePassSaveData::QuestList& value)
{
    WriteNullableBattlePassValue(json, value);
}

// Completion is not stored: IsCompleted derives it from the two counts, so 5 of 5 is complete and
// so is 0 of 0.
QM_ORDERED_RECORD_FIELDS(BattlePassSaveData::Quest, id, type, goals, progressCount, goalCount, questDescription,
                         reward)
QM_ORDERED_RECORD_FIELDS(BattlePassSaveData::BattlePassData, state, id, type, startStamp, endStamp, isFirstBattlePass,
                         isPurchased, isTicketMultiplierEnable, showedMainWindow, collectedFreeEventItemNumbers,
                         collectedPaidEventItemNumbers, collectedAdsEventItemNumbers, triesNumber,
                         completedNoobQuests, ticketsCount, beginBuyTime, takenBigPrizes, isNeedRestorePurchase,
                         isNeedRestoreStagePurchase, nextDailyQuestUpdateTimestamp, nextLongQuestUpdateTimestamp,
                         noobQuests, dailyQuests, longQuests)
QM_ORDERED_RECORD_FIELDS(BattlePassSaveData, regularBattlePass, shortBattlePass, shortQuestBattlePass,
                         pendingBattlePassDrops, currentBaseBattlePassOrder, finishedRegularBattlePasses,
                         finishedShortBattlePasses)

} // namespace Norvellan::Game
