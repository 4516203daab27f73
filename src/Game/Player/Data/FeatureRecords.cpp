/*
 * Lists the saved fields of the small feature records for the ordered JSON mapper. FakeMailInfo
 * has a list of its own because FakeMailData holds a vector of it.
 */
#include "Game/Player/Data/FeatureRecords.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

// Time fields differ in unit and width: lastGenerateTime and lastFreeCoinsPickupTime are in
// milliseconds, and present-day Unix milliseconds do not fit in 32 bits, so those must stay
// 64-bit.
QM_ORDERED_RECORD_FIELDS(AdTransaction, id, price, watchedAds)
QM_ORDERED_RECORD_FIELDS(LevelWinAdvRewardData, showCount, showAdLastTimeStamp)
QM_ORDERED_RECORD_FIELDS(RateUsData, lastShowStamp, rating, completedBuildVersion, completeStamp, nativeShows,
                         lastShowSessionId, rewardToAddId)
QM_ORDERED_RECORD_FIELDS(TrafficData, lastShowStamp, lastDayTimestamp, cooldownDuration, countShow, isGiftReceived)
QM_ORDERED_RECORD_FIELDS(PackagePrizeData, takenPrize, firstShowStamp, eventEndLogged)
QM_ORDERED_RECORD_FIELDS(BalloonData, firstShowStamp, cooldownStamp, resetTimeStamp, wasFirstShow, countShow)
QM_ORDERED_RECORD_FIELDS(FakeMailData::FakeMailInfo, fakeMailLibItemId, platformLibItemId, userId)
QM_ORDERED_RECORD_FIELDS(FakeMailData, lastGenerateTime, fakeMailInfo)
QM_ORDERED_RECORD_FIELDS(OkGiftData, lastGenerateTime, currentGiftCount, exceptedUids)
QM_ORDERED_RECORD_FIELDS(BankData, lastFreeCoinsPickupTime)

} // namespace Norvellan::Game
