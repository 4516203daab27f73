#include "Game/Library/Catalogues/ControlClient.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game {

namespace ControlRecords {

QM_JSON_RECORD_FIELDS(LivesControls, max, autoIncrementTime, price)
QM_JSON_RECORD_FIELDS(HideableObjectConst, fadeInTime, fadeOutTime)
QM_JSON_RECORD_FIELDS(CameraControls, zoomMin, zoomMax, zoomInit, dampenFactor, showroomCameraSize)
QM_JSON_RECORD_FIELDS(BoostsMinLevel, glove, maul, hammer, bees, fireworksAndBomb, spinner)
QM_JSON_RECORD_FIELDS(MagicTimeBoostCost, bomb, bee, rocket, spinner)
QM_JSON_RECORD_FIELDS(TutorialControls, m3Timeout)
QM_JSON_RECORD_FIELDS(NotificationControls, scheduleRange, maxCountPerDay)
QM_JSON_RECORD_FIELDS(LanguagesControls, key, value)
QM_JSON_RECORD_FIELDS(HardcoreEventControls, max, autoIncrementTimeHardcore)
QM_JSON_RECORD_FIELDS(LivesForAds, trigger, limit)
QM_JSON_RECORD_FIELDS(RateUsControls, revoteSupported, interval, sessionInterval, showsLimit)
QM_JSON_RECORD_FIELDS(FacebookControls, setAutoLogAppEventsEnabled)
QM_JSON_RECORD_FIELDS(EnableNotesPermission, maxPermissionsCount, newPermissionCoolDown)
QM_JSON_RECORD_FIELDS(RandomSpecialOfferReminder, showCountInSession, howOftenToShow, stateTransitionType)
QM_JSON_RECORD_FIELDS(FriendsFeedPanel, hideOnLevels)
QM_JSON_RECORD_FIELDS(PostboxControls, postboxLimit, showCountInSession, postboxLvl)
QM_JSON_RECORD_FIELDS(IDFA, rewardEnabled, showLevel, noRewardWindowEnabled)
QM_JSON_RECORD_FIELDS(AdConversion, platforms, decorSkinCoef, npcSkinCoef)
QM_JSON_RECORD_FIELDS(GoldFramesLimit, key, value)
QM_JSON_RECORD_FIELDS(HiverControls, goldFramesLimit)
QM_JSON_RECORD_FIELDS(HoneyRacingControls, pointsToWinInHoneyRacing)
QM_JSON_RECORD_FIELDS(AdUnits, adUnitIdRewarded, adUnitIdInterstitial, adUnitIdBanner, testDevices)
QM_JSON_RECORD_FIELDS(Package, drop, timer, targeting)
QM_JSON_RECORD_FIELDS(Balloon, targeting, numberShowAds, delayShow, resetTime, cooldown)
QM_JSON_RECORD_FIELDS(OstrellaCurrencyMultiplier, usd, eur)
QM_JSON_RECORD_FIELDS(LevelWinAdvReward, first, second, third, limit)
QM_JSON_RECORD_FIELDS(SyslogControls, appLogsLimit, requestsLogsLimit)
QM_JSON_RECORD_FIELDS(ArrayTargetings, targeting)

} // namespace ControlRecords

// More members than the field-list mapping takes: one list serves both directions.
#define QM_CONTROL_CLIENT_FIELDS(X) \
    X(beginCameraMovementThreshold) \
    X(decorDetectTime) \
    X(decorActivationTime) \
    X(decorMoveThreshold) \
    X(cutsceneRewindSpeed) \
    X(magicTimeSkipLevel) \
    X(initialDrops) \
    X(lives) \
    X(hideableObjectConst) \
    X(camera) \
    X(lastLevel) \
    X(lastChapter) \
    X(boostsMinLevel) \
    X(fbReward) \
    X(magicTimeBoostCostTurns) \
    X(magicTimeBoostCostCoins) \
    X(tutorial) \
    X(netMarketRevenue) \
    X(groupFBLink) \
    X(groupFbId) \
    X(notification) \
    X(charAutoInteractionRange) \
    X(languages) \
    X(showroomRechargePrice) \
    X(failsForHint) \
    X(hardcoreEvent) \
    X(showroomFirstGiveOut) \
    X(boostsMinLevelForTutorial) \
    X(linksFromRateWindow) \
    X(mobileAdsTestDevices) \
    X(chaptersInBuild) \
    X(privacyPolicyEnabled) \
    X(pauseLimit) \
    X(buyTurnsWindowEnabled) \
    X(maxJsonItemCountForSend) \
    X(skinPanelTargeting) \
    X(livesForAdsOnFail) \
    X(kibanaSyncTime) \
    X(chaptersCountForReloading) \
    X(chaptersCountBeforeEnd) \
    X(bundlesCacheExpiration) \
    X(bundlesManualDeleteEnabled) \
    X(rateUs) \
    X(showroomLives) \
    X(seedVariations) \
    X(recommendedSeedsEnabled) \
    X(facebook) \
    X(dailyBonusWindowBundle) \
    X(enableNotesPermission) \
    X(fbAuthorizeButtonsEnabled) \
    X(logCurrency) \
    X(forceReloadLimit) \
    X(levelsInBuild) \
    X(levelsCountForUpdate) \
    X(randomSpecialOfferReminder) \
    X(delayOfCloseLevelAd) \
    X(friendsFeedPanel) \
    X(postbox) \
    X(autoSyncTime) \
    X(pingSyncTime) \
    X(timeScale) \
    X(timeScaleM3) \
    X(popupsEnabled) \
    X(questReminderIcoScale) \
    X(adUnitId) \
    X(adUnitIdBanner) \
    X(adUnitIdInterstitial) \
    X(adMobLoadAdFailedCooldown) \
    X(adMobIntersitialCooldown) \
    X(appleAuthorizeButtonsEnabled) \
    X(canEnableFullscreen) \
    X(okPrepareAdCooldown) \
    X(afActivationLevelEvent) \
    X(idfa) \
    X(initIAPLimit) \
    X(initIAPDelay) \
    X(m3BoardShakingEnabled) \
    X(m3EnlargedTilesEnabled) \
    X(firstLevelAutoStart) \
    X(adConversion) \
    X(useAppQuit) \
    X(battlePassShowBigPrize) \
    X(mapPanelTargeting) \
    X(battlePassGoldCoefficient) \
    X(battlePassPurchasedEffects) \
    X(battlePassPurchasedLifesCount) \
    X(hiverControls) \
    X(honeyRacingControls) \
    X(loaderOverlayFade) \
    X(avatarnicknames) \
    X(retryLevelImporterLimit) \
    X(notificationsNoCLearsFlag) \
    X(m3SwapDuration) \
    X(m3GravityMaxVel) \
    X(m3GravityAcc) \
    X(m3JetFlightDurCoef1) \
    X(m3JetFlightDurCoef2) \
    X(m3JetFlightMaxTotalDur1) \
    X(m3JetFlightMaxTotalDur2) \
    X(m3JetFlightMinRadius) \
    X(m3JetFlightMaxRadius) \
    X(maxTimeDelta) \
    X(adFpsHack) \
    X(battlePassPurchaseOnLevelFailEnabled) \
    X(maxSlotsOffer) \
    X(cooldownSlotsOffer) \
    X(starterVideoEnabled) \
    X(loadAdFailedCooldown) \
    X(admob) \
    X(yandexmobile) \
    X(vungle) \
    X(defaultDecorZoom) \
    X(m3BoardVariation) \
    X(m3BoardAutoScaleEnabled) \
    X(isDailyEnabled) \
    X(canShowOpenStageButtonWithNotActivatedBattlePass) \
    X(battlepassStageToShowOpenStageButton) \
    X(shortBattlepassStageToShowOpenStageButton) \
    X(levelBgPreloadCount) \
    X(ticketMultiplier) \
    X(isThreeCardsEventEnable) \
    X(interstitialWinAltTargeting) \
    X(packagePrize) \
    X(balloon) \
    X(ostrellaCurrencyMultiplier) \
    X(levelWinAdvReward) \
    X(decorOrderAddFirst) \
    X(adsEnabledTargeting) \
    X(secondaryAdsNetwork) \
    X(bankIdTypesSupportToShow) \
    X(syslog) \
    X(offersForAdsTargeting) \
    X(turnsForAdsTargeting) \
    X(consentTestDevices) \
    X(ftueAdsOffersEnable) \
    X(showStartLevelArrow) \
    X(isFTUE) \
    X(supportButtonEnabled) \
    X(privacyButtonEnabled) \
    X(lastLevelWindowLink)

void to_json(nlohmann::json& json, const ControlClient& record)
{
    json = nlohmann::json::object();
#define QM_WRITE(name) Engine::Json::WriteField(json, #name, record.name);
    QM_CONTROL_CLIENT_FIELDS(QM_WRITE)
#undef QM_WRITE
}

void from_json(const nlohmann::json& json, ControlClient& record)
{
    if (!json.is_object())
        throw Engine::Json::JsonException(std::string("expected an object for ControlClient, got ") + json.type_name());
#define QM_READ(name) Engine::Json::ReadField(json, #name, record.name);
    QM_CONTROL_CLIENT_FIELDS(QM_READ)
#undef QM_READ
}

} // namespace Norvellan::Game
