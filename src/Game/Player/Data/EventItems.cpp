#include "Game/Player/Data/EventItems.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

QM_ORDERED_RECORD_FIELDS(PaintsEventItem, QM_EVENT_ITEM_FIELDS, winStreak, firstLaunch)
QM_ORDERED_RECORD_FIELDS(StainedGlassEventItem, QM_EVENT_ITEM_FIELDS, openedParts, firstLaunch, showedInfoWindow,
                         isFinished, showedFinishedWindow, showedCompleteWindow, needShowStainedGlassCompleteOverlay)
QM_ORDERED_RECORD_FIELDS(HardcoreEventItem, QM_EVENT_ITEM_FIELDS, currentLevelOrder, lastProcessedLevelOrder, livesCount,
                         lastProcessedLivesCount, hasReservedLive, lastAutoIncrementLivesStampServer,
                         lastAutoIncrementLivesStamp, isFinished, showedFinishedWindow, showedCompleteWindow,
                         showedInfoWindow, failed, presentsGot, restartedGame, levels, previousLevels, firstLaunch,
                         needReset, startClicked, isReceivedFinalReward)
QM_ORDERED_RECORD_FIELDS(SeasonEventItem, QM_EVENT_ITEM_FIELDS, notFirstLaunch, isShownCompleteCutscenes, id, startStamp,
                         collectedEventItemCount, priorityDecor)
QM_ORDERED_RECORD_FIELDS(LuckyCouponEventItem, QM_EVENT_ITEM_FIELDS, isItemPurchased, showedStartWindow, isFinished,
                         isNeedRestorePurchase)
QM_ORDERED_RECORD_FIELDS(DoubleKeysEventItem, QM_EVENT_ITEM_FIELDS, isItemPurchased, showedStartWindow)
QM_ORDERED_RECORD_FIELDS(JackpotEventItem, QM_EVENT_ITEM_FIELDS, showedEventWindow, currentGradeWins, currentGradeIndex,
                         isFinished, unclaimedDrop)
QM_ORDERED_RECORD_FIELDS(ThreeBoxesEventItem, QM_EVENT_ITEM_FIELDS, keysCount, boxesReceivedCount, isFinished,
                         showedStartWindow, unclaimedDrop)
QM_ORDERED_RECORD_FIELDS(MysteryCaseEventItem, QM_EVENT_ITEM_FIELDS, isFinished, showedBillsOnceBefore,
                         freeAttemptIsAvailable, lastFreeAttemptTimestamp, unclaimedDrop, showedEventWindow)
QM_ORDERED_RECORD_FIELDS(WinstreakGardenEventItem, QM_EVENT_ITEM_FIELDS, showedFirstTime, finishedLastLevel, winstreak,
                         failstreak)
QM_ORDERED_RECORD_FIELDS(RewardedVideoEventItem, QM_EVENT_ITEM_FIELDS, showedEventWindow, collectedEventItemNumbers,
                         beginTimeCooldown, endTimeCooldown)
QM_ORDERED_RECORD_FIELDS(ThreeCardsEventItem, QM_EVENT_ITEM_FIELDS, lootBox)
QM_ORDERED_RECORD_FIELDS(BattlePassEventItem, showedStartWindow, showedMainWindow, showedMainWindowOnStart,
                         showedCompleteWindow, collectedFreeEventItemNumbers, collectedPaidEventItemNumbers,
                         collectedAdsEventItemNumbers, triesNumber, ticketsCount, isPurchased, beginBuyTime, isFinished,
                         isUsersFirstBattlePassEvent, takenBigPrizes)

} // namespace Norvellan::Game
