#pragma once

// The save records of the live events that add only fields to the base
// fields of EventItem; each event controller binds its own.

#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Data/EventItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

class PaintsEventItem : public EventItem {
public:
    // Wins in a row within the event.
    std::int32_t winStreak = 0;
    // Time of the first launch; 0 before.
    std::int32_t firstLaunch = 0;
};

class StainedGlassEventItem : public EventItem {
public:
    std::int32_t openedParts = 0;
    std::int32_t firstLaunch = 0;
    bool showedInfoWindow = false;
    bool isFinished = false;
    bool showedFinishedWindow = false;
    bool showedCompleteWindow = false;
    bool needShowStainedGlassCompleteOverlay = false;
};

class HardcoreEventItem : public EventItem {
public:
    std::int32_t currentLevelOrder = 0;
    std::int32_t lastProcessedLevelOrder = 0;
    // The event's own lives.
    std::int32_t livesCount = 0;
    std::int32_t lastProcessedLivesCount = 0;
    bool hasReservedLive = false;
    // Start of the lives refill, in server and in device time.
    std::int32_t lastAutoIncrementLivesStampServer = 0;
    std::int32_t lastAutoIncrementLivesStamp = 0;
    bool isFinished = false;
    bool showedFinishedWindow = false;
    bool showedCompleteWindow = false;
    bool showedInfoWindow = false;
    bool failed = false;
    std::int32_t presentsGot = 0;
    bool restartedGame = false;
    // Level ids of this and of the previous run.
    std::vector<std::int32_t> levels;
    std::vector<std::int32_t> previousLevels;
    std::int32_t firstLaunch = 0;
    bool needReset = false;
    bool startClicked = false;
    bool isReceivedFinalReward = false;
};

class SeasonEventItem : public EventItem {
public:
    bool notFirstLaunch = false;
    bool isShownCompleteCutscenes = false;
    // Library id of the season.
    std::int32_t id = 0;
    std::int32_t startStamp = 0;
    std::int32_t collectedEventItemCount = 0;
    // Decor ids offered first.
    std::vector<std::int32_t> priorityDecor;
};

class LuckyCouponEventItem : public EventItem {
public:
    bool isItemPurchased = false;
    bool showedStartWindow = false;
    bool isFinished = false;
    bool isNeedRestorePurchase = false;
};

class DoubleKeysEventItem : public EventItem {
public:
    bool isItemPurchased = false;
    bool showedStartWindow = false;
};

class JackpotEventItem : public EventItem {
public:
    bool showedEventWindow = false;
    std::int32_t currentGradeWins = 0;
    std::int32_t currentGradeIndex = 0;
    bool isFinished = false;
    // A won prize not yet handed out.
    DropData unclaimedDrop;
};

class ThreeBoxesEventItem : public EventItem {
public:
    std::int32_t keysCount = 0;
    std::int32_t boxesReceivedCount = 0;
    bool isFinished = false;
    bool showedStartWindow = false;
    std::vector<DropData> unclaimedDrop;
};

class MysteryCaseEventItem : public EventItem {
public:
    bool isFinished = false;
    bool showedBillsOnceBefore = false;
    bool freeAttemptIsAvailable = false;
    std::int32_t lastFreeAttemptTimestamp = 0;
    std::vector<DropData> unclaimedDrop;
    bool showedEventWindow = false;
};

class WinstreakGardenEventItem : public EventItem {
public:
    bool showedFirstTime = false;
    bool finishedLastLevel = false;
    std::int32_t winstreak = 0;
    std::uint32_t failstreak = 0;
};

class RewardedVideoEventItem : public EventItem {
public:
    bool showedEventWindow = false;
    // Rewards already taken.
    std::vector<std::int32_t> collectedEventItemNumbers;
    std::int32_t beginTimeCooldown = 0;
    std::int32_t endTimeCooldown = 0;
};

class ThreeCardsEventItem : public EventItem {
public:
    // Lootbox library id of the current run.
    std::int32_t lootBox = 0;
};

// Written with its defaults and read by nothing: the battle pass keeps its
// state in "battlePass". Not an event record: it has no base fields.
class BattlePassEventItem {
public:
    bool showedStartWindow = false;
    bool showedMainWindow = false;
    bool showedMainWindowOnStart = false;
    bool showedCompleteWindow = false;
    std::vector<std::int32_t> collectedFreeEventItemNumbers;
    std::vector<std::int32_t> collectedPaidEventItemNumbers;
    std::vector<std::int32_t> collectedAdsEventItemNumbers;
    std::int32_t triesNumber = 0;
    std::int32_t ticketsCount = 0;
    bool isPurchased = false;
    std::int32_t beginBuyTime = 0;
    bool isFinished = false;
    bool isUsersFirstBattlePassEvent = false;
    std::int32_t takenBigPrizes = 0;
};

QM_ORDERED_RECORD(PaintsEventItem)
QM_ORDERED_RECORD(StainedGlassEventItem)
QM_ORDERED_RECORD(HardcoreEventItem)
QM_ORDERED_RECORD(SeasonEventItem)
QM_ORDERED_RECORD(LuckyCouponEventItem)
QM_ORDERED_RECORD(DoubleKeysEventItem)
QM_ORDERED_RECORD(JackpotEventItem)
QM_ORDERED_RECORD(ThreeBoxesEventItem)
QM_ORDERED_RECORD(MysteryCaseEventItem)
QM_ORDERED_RECORD(WinstreakGardenEventItem)
QM_ORDERED_RECORD(RewardedVideoEventItem)
QM_ORDERED_RECORD(ThreeCardsEventItem)
QM_ORDERED_RECORD(BattlePassEventItem)

} // namespace Norvellan::Game
