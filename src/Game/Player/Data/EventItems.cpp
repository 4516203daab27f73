/*
 * Tells the ordered JSON mapper which fields each live event record holds; the records have no
 * logic of their own. All but the last derive from EventItem and begin their list with it, so the
 * shared state comes ahead of what the event adds. BattlePassEventItem has no base and lists only
 * its own fields. Prizes still to be handed out are saved with their event, as one DropData in the
 * jackpot record and as a list in the three boxes and mystery case records.
 */
#include "Game/Player/Data/EventItems.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

// The bracketed name is the base record, whose own description supplies its fields: winStreak and
// firstLaunch join the seven from isActiveState to isOneOffEvent, nine in all. A new field needs
// its name in its record's list as well as in the class.
QM_ORDERED_RECORD_FIELDS(PaintsEventItem, (EventItem), winStreak, firstLaunch)
QM_ORDERED_RECORD_FIELDS(StainedGlassEventItem, (EventItem), openedParts, firstLaunch, showedInfoWindow, isFinished,
                         showedFinishedWindow, showedCompleteWindow, needShowStainedGlassCompleteOverlay)
QM_ORDERED_RECORD_FIELDS(HardcoreEventItem, (EventItem), currentLevelOrder, lastProcessedLevelOrder, livesCount,
                         lastProcessedLivesCount, hasReservedLive, lastAutoIncrementLivesStampServer,
                         lastAutoIncrementLivesStamp, isFinished, showedFinishedWindow, showedCompleteWindow,
                         showedInfoWindow, failed, presentsGot, restartedGame, levels, previousLevels, firstLaunch,
                         needReset, startClicked, isReceivedFinalReward)
QM_ORDERED_RECORD_FIELDS(SeasonEventItem, (EventItem), notFirstLaunch, isShownCompleteCutscenes, id, startStamp,
                         collectedEventItemCount, priorityDecor)
QM_ORDERED_RECORD_FIELDS(LuckyCouponEventItem, (EventItem), isItemPurchased, showedStartWindow, isFinished,
                         isNeedRestorePurchase)
QM_ORDERED_RECORD_FIELDS(DoubleKeysEventItem, (EventItem), isItemPurchased, showedStartWindow)
QM_ORDERED_RECORD_FIELDS(JackpotEventItem, (EventItem), showedEventWindow, currentGradeWins, currentGradeIndex,
                         isFinished, unclaimedDrop)
QM_ORDERED_RECORD_FIELDS(ThreeBoxesEventItem, (EventItem), keysCount, boxesReceivedCount, isFinished, showedStartWindow,
                         unclaimedDrop)
QM_ORDERED_RECORD_FIELDS(MysteryCaseEventItem, (EventItem), isFinished, showedBillsOnceBefore, freeAttemptIsAvailable,
                         lastFreeAttemptTimestamp, unclaimedDrop, showedEventWindow)
QM_ORDERED_RECORD_FIELDS(WinstreakGardenEventItem, (EventItem), showedFirstTime, finishedLastLevel, winstreak,
                         failstreak)
QM_ORDERED_RECORD_FIELDS(RewardedVideoEventItem, (EventItem), showedEventWindow, collectedEventItemNumbers,
                         beginTimeCooldown, endTimeCooldown)
QM_ORDERED_RECORD_FIELDS(ThreeCardsEventItem, (EventItem), lootBox)
QM_ORDERED_RECORD_FIELDS(BattlePassEventItem, showedStartWindow, showedMainWindow, showedMainWindowOnStart,
                         showedCompleteWindow, collectedFreeEventItemNumbers, collectedPaidEventItemNumbers,
                         collectedAdsEventItemNumbers, triesNumber, ticketsCount, isPurchased, beginBuyTime, isFinished,
                         isUsersFirstBattlePassEvent, takenBigPrizes)

} // namespace Norvellan::Game
