/*
 * Runs a level attempt from start to end, pays for quests and hands out drops through the player's
 * controllers. StartLevel reserves a life, counts a try and keeps the taken boosts; UnreserveLife,
 * AbortLevel or CancelLevelStart then settles that attempt. Quest payment has two steps:
 * PayAndProcessQuest changes the shown balance and stores the real payment, which
 * ExecuteLastQuestProcess runs later. Drops go through FlyDropToHud, which uses the HUD when there
 * is one and otherwise applies the parts directly.
 */
#include "Game/Player/Player.h"

#include "Game/Analytics/AnalyticsServices.h"
#include "Game/Analytics/DropChangedMetaData.h"
#include "Game/Analytics/GameAnalyticsController.h"
#include "Game/Library/Catalogues/QuestLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/QuestLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DailyBonusController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/PriceController.h"
#include "Game/Player/Controllers/QuestController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Game/Windows/StartLevelEventData.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

namespace {

// The regular and the short pass, in that order; the quest pass counts no tries.
template <typename F>
void PlayerLevelOperationsEachTryPass(const Player& player, F&& action)
{
    // Either pass may be null or inactive; such a pass is skipped and the other still gets the
    // action.
    for (BattlePass* pass : {player.RegularBattlePass(), player.ShortBattlePass()})
        if (pass && pass->IsActive())
            action(*pass);
}

// What a HUD flight of the drop delivers, every part in one go.
void PlayerLevelOperationsLandAtOnce(DropController& drop, const Drops& drops, int transactionId)
{
    for (const std::shared_ptr<DropItem>& part : drops.GetAllDropItems())
        drop.ApplyDropPart(*part, transactionId);
    // Skins are held as bare ids, so each is wrapped in a temporary item that ApplyDropPart can
    // take.
    for (const std::int32_t decorSkinId : drops.decorSkins)
        drop.ApplyDropPart(DecorSkinDropItem(decorSkinId), transactionId);
    if (drops.tickets->value != 0)
        drop.ApplyDropPart(*drops.tickets, transactionId);
}

// The reserved life of the level type in play: back to its stock, or spent.
void PlayerLevelOperationsReleaseLife(const Player& player, bool giveBack)
{
    // Without a level controller the life is treated as one of the usual stock.
    switch (player.Levels ? player.Levels->LevelType() : LevelType::Usual) {
    case LevelType::Hardcore:
        if (HardcoreEventController* hardcore = player.HardcoreEvent())
            hardcore->UnReserveLife(giveBack);
        break;
    case LevelType::AutoEvent:
        if (ShowroomEventController* showroom = player.ShowroomEvent())
            showroom->UnreserveLife(giveBack);
        break;
    case LevelType::Usual:
        if (player.Lives)
            player.Lives->UnreserveLife(giveBack);
        break;
    }
}

} // namespace

bool Player::CanStartShowroomLevel() const
{
    const ShowroomEventController* showroom = ShowroomEvent();
    return showroom && showroom->HasLives();
}

bool Player::CanStartLevel() const { return Lives && Lives->CanStartLevel(); }

// Opens an attempt: the life comes from the stock of the level's type, and each active try pass
// counts one more try. An event without a level counts as a usual one.
void Player::StartLevel(const StartLevelEventData& eventData)
{
    const LevelType type = eventData.level ? eventData.level->Type() : LevelType::Usual;
    if (Levels) {
        // Levels has to know the type, because PlayerLevelOperationsReleaseLife later asks Levels,
        // not the event, which stock the life belongs to.
        Levels->SetPlayingLevel(type);
        Levels->SetLoggingTilesIsAllowed(true);
    }
    switch (type) {
    case LevelType::Hardcore:
        if (HardcoreEventController* hardcore = HardcoreEvent())
            hardcore->ReserveLife();
        break;
    case LevelType::AutoEvent:
        if (ShowroomEventController* showroom = ShowroomEvent())
            showroom->ReserveLife();
        break;
    case LevelType::Usual:
        if (Lives)
            Lives->ReserveLife();
        break;
    }
    PlayerLevelOperationsEachTryPass(*this, [](BattlePass& pass) { pass.IncreaseTriesNumber(); });
    // Replaces the list of the previous start; CancelLevelStart gives these boosts back.
    _levelStartTakenBoosts = eventData.takenBoosts;
}

// Settles the attempt as a loss. UnreserveLife(false) does not touch the passes, so they are told
// separately, and the life is released before FinishLevel so that the release does not depend on
// the state FinishLevel leaves.
void Player::AbortLevel()
{
    UnreserveLife(false);
    OnLeveLoseBattlePass();
    if (Levels)
        Levels->FinishLevel(false, Levels->LevelType());
}

// A win returns the life and reports the win to the passes. A loss only spends the life; the
// passes hear of it through OnLeveLoseBattlePass.
void Player::UnreserveLife(bool isWin)
{
    PlayerLevelOperationsReleaseLife(*this, isWin);
    if (isWin)
        PlayerLevelOperationsEachTryPass(*this, [](BattlePass& pass) { pass.OnLevelWin(); });
}

// Undoes StartLevel: life, try count and boosts go back, and neither a win nor a loss is reported.
void Player::CancelLevelStart()
{
    // Emptied even when no level is being played, so a second call cannot return the same boosts
    // again.
    const std::vector<std::int32_t> boosts = std::exchange(_levelStartTakenBoosts, {});
    if (!Levels || !Levels->IsPlayingLevel())
        return;
    // UnreserveLife(true) would return the life too, but would also report a win to the passes.
    PlayerLevelOperationsReleaseLife(*this, true);
    PlayerLevelOperationsEachTryPass(*this, [](BattlePass& pass) { pass.DecreaseTriesNumber(); });
    // One call per entry, so an id listed twice is given back twice.
    if (Boosts)
        for (const std::int32_t id : boosts)
            Boosts->ChangeBoostData(id, 1, true);
    // Neither won nor lost: the next run has nothing to abort.
    if (_localData) {
        _localData->levels.isPlayingLevel = false;
        _localData->levels.isPlayingEventLevel = false;
    }
    SaveData();
}

void Player::OnLeveLoseBattlePass()
{
    PlayerLevelOperationsEachTryPass(*this, [](BattlePass& pass) { pass.OnLevelLose(); });
}

// An attempt still marked as playing is settled as a loss; a cancelled one has had its marks
// cleared.
void Player::TryAbortLastPlayingLevel()
{
    if (Levels && Levels->IsPlayingLevel())
        AbortLevel();
}

int Player::TryCompleteQuest(const QuestLibItem& quest) { return PayAndProcessQuest(quest); }

// Returns -1 and changes nothing when the price cannot be paid. Otherwise only the shown balance
// moves now, and the payment itself waits in _lastQuestProcess.
int Player::PayAndProcessQuest(const QuestLibItem& quest)
{
    const Game::Price& price = quest.GetPrice();
    if (!Price || !Money || !Price->CheckCanPayPrice(price))
        return -1;
    const int transactionId = Price->GetTransactionId(price);
    // A step replaced before it ran pays nothing: its keys go back on display.
    if (_lastQuestProcess && _lastQuestShownSoft != 0)
        Money->ChangeFakeMoneyData(1, _lastQuestShownSoft);
    const std::int32_t soft = price.GetSoft();
    // Must follow the refund above, which still needs the earlier step's amount. With steps of 3
    // and then 5, the display goes -3, +3, -5.
    _lastQuestShownSoft = soft;
    // Library items live as long as the library; the step runs within a
    // window's closing.
    const QuestLibItem* paid = &quest;
    // The controllers are checked again because the step runs later than this call. Completion
    // starts before the price is taken.
    _lastQuestProcess = [this, paid] {
        if (Quests)
            Quests->StartQuestCompletion(*paid);
        if (Price)
            Price->PayQuestPrice(paid->GetPrice());
    };
    // A library price below 0 gives keys; the smallest int's opposite is held to the largest.
    const std::int32_t change = Helpers::NVExtension::OppositeInt32(soft);
    // A price of 3 shows as -3, a price of -2 as +2.
    Money->ChangeFakeMoneyData(1, change);
    DropChangedMetaData data("quest_complete", EBroadcastChannel::Default, change, 0, {}, {}, {}, {}, 0, 0, 0, 0,
                             "spend");
    GameAnalyticsController::LogEvent(data);
    return transactionId;
}

void Player::ExecuteLastQuestProcess()
{
    // Taken first: the step may pay for the next quest.
    std::function<void()> process = std::exchange(_lastQuestProcess, nullptr);
    // Reset before the step runs: if the step pays for another quest, it sets a new amount that a
    // later reset would wipe.
    _lastQuestShownSoft = 0;
    if (process)
        process();
}

bool Player::NeedPayForQuest(const QuestLibItem& quest) const { return Quests && Quests->NeedPayForQuest(quest); }

void Player::ResumeCurrentQuest()
{
    // The controller's list, not the save's: a saved quest it did not take
    // up (a chapter the library lacks) is not current.
    const std::vector<QuestController::QuestItemPair> current
        = Quests ? Quests->CurrentQuests() : std::vector<QuestController::QuestItemPair>{};
    // Past this point Quests is not null, since without it the list is empty.
    if (current.empty())
        return;
    QuestLibrary* library = QuestLibrary::Instance();
    // Only the first current quest is resumed; an id the library does not know is ignored.
    if (QuestLibItem* quest = library ? library->GetItem(current.front().questId) : nullptr)
        Quests->ResumeQuest(*quest);
}

void Player::ResumeQuest(const QuestLibItem& quest)
{
    if (Quests)
        Quests->ResumeQuest(quest);
}

void Player::FlyDropToHud(const Drops& drops, const PlayerHooks::HudDropFlight& flight, std::function<void()> onDone)
{
    PlayerHooks::Record(_hooks.hudDropFlights, flight);
    // The HUD path also needs Drop. It takes over onDone, so the code below must not run after it.
    if (GameHudDropController* hud = GameHudDropController::Instance(); hud && Drop) {
        hud->ShowHudDrop(drops, {Engine::Vector3{flight.fromX, flight.fromY, flight.fromZ}}, flight.transactionId,
                         flight.dropCountPerPart, flight.duration, flight.previewType, std::move(onDone),
                         flight.fadeImmediately, flight.extendStartPositions, flight.hardCurrencySound);
        return;
    }
    // Without a HUD to fly to, every part lands at once.
    if (Drop)
        PlayerLevelOperationsLandAtOnce(*Drop, drops, flight.transactionId);
    if (onDone)
        onDone();
}

void Player::PickupDailyBonus(const Drops& drops, Engine::Vector3 fromPosition, std::function<void()> onDone,
                              bool isAnimated)
{
    // Copied before anything is applied, so the event below reports the drops as they came in.
    const Drops logged = drops.Clone();
    if (isAnimated) {
        const int transactionId = Drop ? Drop->ApplyAnimatedDrop(drops) : 0;
        if (DailyBonus)
            DailyBonus->PickupBonus();
        // Read after PickupBonus, so any change the pickup makes to the index counts here.
        const std::int32_t day = DailyBonus ? DailyBonus->CurrentDayIndex() : 0;
        PlayerHooks::HudDropFlight flight;
        flight.transactionId = transactionId;
        flight.fromX = fromPosition.x;
        flight.fromY = fromPosition.y;
        flight.fromZ = fromPosition.z;
        flight.dropCountPerPart = 100;
        flight.duration = 1.0f;
        // Days 7 and 14 fly with the larger icon; any other day, or 0 without a controller, uses
        // 150x150.
        flight.previewType = day == 7 || day == 14 ? PreviewType::size256x256 : PreviewType::size150x150;
        flight.fadeImmediately = true;
        flight.extendStartPositions = true;
        // One money item with id 2 is enough to turn the sound on; null items are passed over.
        flight.hardCurrencySound = std::any_of(drops.money.begin(), drops.money.end(),
                                               [](const auto& item) { return item && item->id == 2; });
        FlyDropToHud(drops, flight, std::move(onDone));
    } else {
        if (Drop)
            Drop->ApplyInstantDrop(drops);
        if (DailyBonus)
            DailyBonus->PickupBonus();
        if (onDone)
            onDone();
    }
    // Logged on both paths, without waiting for a HUD flight to land.
    DropChangedMetaData data("daily_bonus", EBroadcastChannel::Default, logged, 0, "reward", 0);
    GameAnalyticsController::LogEvent(data);
}

void Player::SyncControllersFakeDatas()
{
    if (Money)
        Money->SyncDatas();
}

// Changes only the local data and does not save it. Decor items stay in the list with their state
// emptied.
void Player::ClearQuests()
{
    if (!_localData)
        return;
    _localData->quests.completedQuests.clear();
    _localData->quests.currentQuests.clear();
    _localData->quests.currentChapterOrder = -1;
    for (DecorData::DecorItem& decor : _localData->decorData.decorItems)
        decor.state.clear();
}

// Jumps to a level with no attempt left open, since both playing marks are cleared. It does not
// save.
void Player::SetLevel(std::uint32_t order)
{
    if (!_localData)
        return;
    PlayerController::LevelData& levels = _localData->levels;
    levels.isPlayingLevel = false;
    levels.isPlayingEventLevel = false;
    levels.currentLevelOrder = order;
    levels.playedRecommendedSeeds.clear();
    SetLevelOrderMetadata(order);
}

void Player::SetLevelOrderMetadata(std::uint32_t order)
{
    const std::string value = std::to_string(order);
    PlayerHooks::Record(_hooks.crashReporterMetadata, "currentLevelOrder", value);
    // The crash reporter record is unconditional, while the analytics one is kept only if the
    // service accepted the value.
    if (FirebaseAnalyticsService::SetUserMetadata("currentLevelOrder", value))
        PlayerHooks::Record(_hooks.analyticsUserMetadata, "currentLevelOrder", value);
}

} // namespace Norvellan::Game
