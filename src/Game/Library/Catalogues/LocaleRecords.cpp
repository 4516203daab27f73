/*
 * Gives each record type of the locale tree the list of members that take part in JSON.
 * LocaleRecords.h declares the same types through QM_LOCALE_RECORDS, and the lists here follow
 * that order, so the two can be compared side by side. Parts stand ahead of the records that hold
 * them: NotAvailable comes before Travel, Travel before Quest, and Quest before WindowsLocale. The
 * chain ends in the roots WindowsLocale, PanelsLocale, OverlaysLocale, PopupLocale and
 * SharedLocale, which LocaleLibData.cpp joins into one section.
 */
#include "Game/Library/Catalogues/LocaleRecords.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Locale {

// The first argument is the type, the rest are its members, spelled exactly as in the struct;
// names such as bank_canceled, description_1 and fewhoursearlier must not be tidied on one side
// only. A member left out of its list is unknown to the macro: a third text added to DecorReminder
// but not named here would take no part in JSON and keep its default empty string. Nested types
// are written through their owner, as in RateUs::Reward, and need a list of their own beside the
// owner's. An alias such as HiverInfo needs none, because DoggyBankInfo's list already covers that
// type.
QM_JSON_RECORD_FIELDS(InternetAlert, title, subtitle, downloadBtn)
QM_JSON_RECORD_FIELDS(LastLevel, title, subtitle, noDecorSubtitle, okBtn)
QM_JSON_RECORD_FIELDS(LastQuest, title, subtitle, okBtn)
QM_JSON_RECORD_FIELDS(LanguageSettings, title)
QM_JSON_RECORD_FIELDS(MainSettings, title, signInDescription, signInButton, signOutButton, languageButton, helpButton,
                      advancedButton, editAvatarButton, exitButton, deleteAccountButton, personalDataButton,
                      soundSetting, musicSetting, notificationsSetting, notificationsDescription, advancedTitle)
QM_JSON_RECORD_FIELDS(Lives, title, unlimitedTitle, enoughDescription, unlimitedDescription, timerDescription,
                      unlimitedTimerDescription, playButton, buyButton, advInfo, advCount, moreLivesTitle,
                      moreLivesDescription)
QM_JSON_RECORD_FIELDS(ToSupport, title, description, contactUsBtn, notNowBtn, mailPrefix)
QM_JSON_RECORD_FIELDS(RateUs::Reward, title, description, pickUpButton)
QM_JSON_RECORD_FIELDS(RateUs, title, description, longDescription, likeBtnText, dislikeBtnText, yesBtnText, noBtnText,
                      likeText, support, reward)
QM_JSON_RECORD_FIELDS(RateUsWithDrop, description)
QM_JSON_RECORD_FIELDS(RateUsThx, title, description, closeBtn)
QM_JSON_RECORD_FIELDS(RateUsInGameReview, title, description, sendBtn, placeHolder)
QM_JSON_RECORD_FIELDS(StartLevel, title, description, startButton, middleDifficulty, hardDifficulty, showroomTitle,
                      advButton, hardcoreTitle, doubleJetDescription, doubleJetWinstreakGardenDescription,
                      unlimitedBoostHint, bonusDifficulty, oneTryDifficultyTitle, oneTryDifficultyRewardsDescription,
                      advButtonThreeCards)
QM_JSON_RECORD_FIELDS(RestartLevel, title, description, playButton, middleDifficulty, hardDifficulty)
QM_JSON_RECORD_FIELDS(Bank, title, mostPopular, bestPrice, expandTitle, sale, watchAdsInfo, watchAdsButton)
QM_JSON_RECORD_FIELDS(NotAvailable, title, description, cancel)
QM_JSON_RECORD_FIELDS(Travel, notAvailable)
QM_JSON_RECORD_FIELDS(NoDecors, title, description, cancel)
QM_JSON_RECORD_FIELDS(Showroom, leftLabel, description, rightLabel, notAvailable, noDecors)
QM_JSON_RECORD_FIELDS(Quest, questBtn, showroomBtn, jumpInBtn, completeBtn, allDoneTitle, allDoneDescription,
                      adsDescription, adsButton, travel, showroom)
QM_JSON_RECORD_FIELDS(SkipQuest, title, description, cancel, confirm)
QM_JSON_RECORD_FIELDS(Dialog, skipBtn)
QM_JSON_RECORD_FIELDS(NotEnoughKeys, title, description_1, description_2, description_3, playButton)
QM_JSON_RECORD_FIELDS(Quit, title, description, cancel, confirm)
QM_JSON_RECORD_FIELDS(ConfirmWindow, title, question, cancel, apply)
QM_JSON_RECORD_FIELDS(OutOfTurns, title, buyBtn, watchBtn, description1, description2, description3, lastLife,
                      lastTicket, winstreakInformer, ticketLoss, loseEntityDescription, loseEntityStreak1,
                      loseEntityStreak2, loseEntityStreak3, loseEntityTickets, loseEntityHiverTournament,
                      loseEntityWinstreakGardenZero, loseEntityWinstreakGardenGrade, battlepassAdditionalMoves,
                      oneTryDescription, loseEntityOneTryDescription, confirmWindow)
QM_JSON_RECORD_FIELDS(NewBoost, takeBtn, titleForMoreOne, descriptionForMoreOne)
QM_JSON_RECORD_FIELDS(OstrellaAuthorization, title, description, authBtn)
QM_JSON_RECORD_FIELDS(FbSubscription, title, description, mark1, mark2, mark3, btnLabel)
QM_JSON_RECORD_FIELDS(FbSubscriptionSuccess, title, description, okBtn)
QM_JSON_RECORD_FIELDS(FbSubscriptionError, title, description, okBtn)
QM_JSON_RECORD_FIELDS(ShowroomReward, title, description, okBtn)
QM_JSON_RECORD_FIELDS(ShowroomIsFinished, title, description, okBtn)
QM_JSON_RECORD_FIELDS(ShowroomLives, title, enoughDescription, okBtn)
QM_JSON_RECORD_FIELDS(ShowroomLootboxPanel, title, timerTitle, categoriesTitle, hintBubble)
QM_JSON_RECORD_FIELDS(ShowroomOutOfLightbulbsWindow, title, closeButton)
QM_JSON_RECORD_FIELDS(LevelQuit, title, continueBtn, quitBtn, description, descriptionHardcore, oneTryDescription)
QM_JSON_RECORD_FIELDS(AssetsUpdate, title, description, completeDescription, errorDescription, startBtn, pauseBtn,
                      playBtn, repeatBtn)
QM_JSON_RECORD_FIELDS(DailyBonus, title, subTitle, takeBtn, advBtn, nextBonusTime, currencyTitle, boostTitle,
                      decorTitle, skinTitle, dayTitle, tomorrowTitle, todayTitle, bpTicketTitle, dailyRewardTitle,
                      dailyCloudTitle, advBtnInfo, currencyKeyTitle)
QM_JSON_RECORD_FIELDS(SpecialOffer, title, description, cancel)
QM_JSON_RECORD_FIELDS(AnimatedSpecialOffer, title, tapAnywhere, timer)
QM_JSON_RECORD_FIELDS(TicketMultiplierSpecialOffer, title, head, timer)
QM_JSON_RECORD_FIELDS(WithImageSpecialOffer, title)
QM_JSON_RECORD_FIELDS(CascadeOffer, title, description, helpDescription, freeBtn)
QM_JSON_RECORD_FIELDS(KeysBeginnersOffer, title, keyDescription, secretDescription, buyButton)
QM_JSON_RECORD_FIELDS(SimpleSpecialOffer, title, buyButton)
QM_JSON_RECORD_FIELDS(DoubleSpecialOfferWithSkin, title, labelText)
QM_JSON_RECORD_FIELDS(DoggyBank, title, description, fullDescription, buyBtn, full)
QM_JSON_RECORD_FIELDS(PaintsWindow, title, description, button)
QM_JSON_RECORD_FIELDS(RestorePurchase, title, description, takeBtn)
QM_JSON_RECORD_FIELDS(BankCanceled, header, text, button)
QM_JSON_RECORD_FIELDS(BoostHint, title, description, button)
QM_JSON_RECORD_FIELDS(HardcoreEventLives, title, description, time)
QM_JSON_RECORD_FIELDS(HardcoreEventWin, title, description, okLabel)
QM_JSON_RECORD_FIELDS(HardcoreEventInfo, title, description, okLabel, decorDescription)
QM_JSON_RECORD_FIELDS(HardcoreEventComplete, title, description, okLabel)
QM_JSON_RECORD_FIELDS(EventShop, description)
QM_JSON_RECORD_FIELDS(NoAds, title, description, okBtn)
QM_JSON_RECORD_FIELDS(SeasonEventInfo, description, okBtn)
QM_JSON_RECORD_FIELDS(StainedGlassEventInfo, title, description, okBtn, stageReward)
QM_JSON_RECORD_FIELDS(PrivacyPolicy, description, privacyButtonLabel, acceptLabel, cancelLabel)
QM_JSON_RECORD_FIELDS(BuyTurns, moreOffers)
QM_JSON_RECORD_FIELDS(DecorDisabledAds, title, description, cancel, bubbleText, adLoadingDescription)
QM_JSON_RECORD_FIELDS(NpcSkins, tabInfo, tabSkins, buttonApply, buttonAd, buttonLock, textLock, textEvent, lockHint,
                      noNetwork)
QM_JSON_RECORD_FIELDS(NotesPermissionWindow, title, description, okBtn, laterBtn)
QM_JSON_RECORD_FIELDS(SessionErrorWindow, title, description, okBtn)
QM_JSON_RECORD_FIELDS(MailWindow, title)
QM_JSON_RECORD_FIELDS(BigPrize, title, notPayedDescription, payedDescription, canPickupDescription,
                      collectToPickupDescription0, collectToPickupDescription1, buyBtn, takeBtn)
QM_JSON_RECORD_FIELDS(OpenStageWindow, title, description, button)
QM_JSON_RECORD_FIELDS(BattlePass::BuyGoldTicketWindow, title, description0, description1, uniquePet, uniqueDecors,
                      uniqueRewards, increasedLivesTitle, goldIncreace, activateButton, frame, descriptionNoAds)
QM_JSON_RECORD_FIELDS(BattlePass::HelpPanel, title, paidTitle, decorNotAvailableTitle, button, bigPrizeTitle)
QM_JSON_RECORD_FIELDS(BattlePass, header, text, button, itemTakeButton, eventTitle, eventDescription,
                      eventDescriptionSecond, activationButton, freeTabLabel, goldTabLabel, timerDescription,
                      freeMedalLabel, goldMedalLabel, continueLabel, lockTooltip, lockedFreeTooltip, lockedPaidTooltip,
                      eventFinishedButtonText, activationDecorDescription, notPaidDecorDescription, openStageButton,
                      buyGoldTicketWindow, helpPanel, bigPrize, openStageWindow)
QM_JSON_RECORD_FIELDS(BattlePassShort::BuyGoldTicketWindow, title, description0, description1, uniquePet, uniqueDecors,
                      uniqueRewards, activateButton)
QM_JSON_RECORD_FIELDS(BattlePassShort::HelpPanel, title, paidTitle, button, bigPrizeTitle)
QM_JSON_RECORD_FIELDS(BattlePassShort, itemTakeButton, eventDescription, activationButton, timerDescription,
                      continueLabel, lockTooltip, eventFinishedButtonText, activationDecorDescription,
                      notPaidDecorDescription, buyGoldTicketWindow, helpPanel, bigPrize)
QM_JSON_RECORD_FIELDS(BattlePassShortQuest, rewardTab, questTab, description, reward, firstNoobQuestDescription,
                      secondNoobQuestDescription, dailyQuestTimer, longQuestTimer, longQuestGoldenTicketDescription)
QM_JSON_RECORD_FIELDS(LuckyCoupon::StartWindow, title, description, doubleBankLabel, getButton)
QM_JSON_RECORD_FIELDS(LuckyCoupon, bankDescription, startWindow)
QM_JSON_RECORD_FIELDS(DoubleKeys::StartWindow, title, description, continueButton)
QM_JSON_RECORD_FIELDS(DoubleKeys, startWindow)
QM_JSON_RECORD_FIELDS(BattlePassEventComplete, title, description, okLabel)
QM_JSON_RECORD_FIELDS(Jackpot, jackpot, bigWin, eventDescription, nextSpinDescription, playButton, spinButton,
                      stopButton, advButton, afterSpinDescription, claim, unclaimedRewardTitle,
                      unclaimedRewardDescription)
QM_JSON_RECORD_FIELDS(RewardGroup, getFreeCoins, fbGroupDescription, news)
QM_JSON_RECORD_FIELDS(SignIn, title, description, appleBtn, fbBtn)
QM_JSON_RECORD_FIELDS(AskIDFA, title1, title2, description1, description2, okBtn1, okBtn2, rewardRefuse, rewardAccept)
QM_JSON_RECORD_FIELDS(FatalErrorWindow, title, description, okBtn)
QM_JSON_RECORD_FIELDS(SubscriptionOffer, title, notBoughtDescription, notBoughtDescriptionDiscount,
                      boughtDescriptionHeader, boughtDescriptionSmall, boughtDescriptionTimeLeft, getButton)
QM_JSON_RECORD_FIELDS(ThreePreciousBoxes, title, description, keysLeftFirst, keysLeftSecond, continueButton,
                      unclaimedRewardTitle, unclaimedRewardDescription)
QM_JSON_RECORD_FIELDS(MysteryCase, nameOfEvent, eventDescription, suitcaseDescription, progressDescription,
                      goldDescription, hint, grandPrize, superReward, billsFound, billsFoundDescription,
                      quitDescription, eventTimeOut, eventNextFreeTry, unclaimedRewardTitle, unclaimedRewardDescription,
                      tutorialFirstHint, tutorialSecondHint, firstFailDescription)
QM_JSON_RECORD_FIELDS(WinstreakGarden, nameOfEvent, eventDescription, currentReward, continueButton)
QM_JSON_RECORD_FIELDS(RegularRewardedVideo, curtainDescription, eventDescription, timer, adsButton, rewardDescription1,
                      rewardDescription2, rewardDescription3, rewardDescription4, rewardDescription5,
                      rewardDescription6, rewardDescription7, rewardDescription8, rewardDescription9,
                      rewardDescription10, rewardReceived, nextSessionDescription)
QM_JSON_RECORD_FIELDS(WebInternetAlert, title, subtitle, okBtn, retryBtn)
QM_JSON_RECORD_FIELDS(Map, title, flag)
QM_JSON_RECORD_FIELDS(WebGLSaveData, title, description)
QM_JSON_RECORD_FIELDS(WebGLAlert, title, description, button)
QM_JSON_RECORD_FIELDS(Package, title, description, btnLabel, timerTitle, timer, bubbleTake)
QM_JSON_RECORD_FIELDS(Traffic, title, playButton, description)
QM_JSON_RECORD_FIELDS(BPCompanionSpecialOffer, description, decorLabel, decorPreview, skinLabel)
QM_JSON_RECORD_FIELDS(ThreeCardsEvent, title, description, playButton, info, bubble)
QM_JSON_RECORD_FIELDS(DeleteAccount, title, description, confirm, cancel, mailPrefix)
QM_JSON_RECORD_FIELDS(InAppNotImplemented, title, description)
QM_JSON_RECORD_FIELDS(AvatarWindow, title, saveButton, nicknamePlaceholder)
QM_JSON_RECORD_FIELDS(HiverStartWindow, title, description, playButton)
QM_JSON_RECORD_FIELDS(HiverLeaderboard, beesTitle, spinnersTitle, boostersTitle, suitcasesTitle, medalsTitle, reward,
                      eventComplete)
QM_JSON_RECORD_FIELDS(HiverTournamentLocale, unclaimedRewardDescription, unclaimedRewardTitle)
QM_JSON_RECORD_FIELDS(AvatarNicknameWindow, title, setButton)
QM_JSON_RECORD_FIELDS(HoneyRacingStartWindow, title, description, playButton)
QM_JSON_RECORD_FIELDS(HoneyRacingLeaderboard, title, description, playButton, endTimer)
QM_JSON_RECORD_FIELDS(HoneyRacingFinishWindow, winTitle, loseTitle, continueButton, tapToContinue, description)
QM_JSON_RECORD_FIELDS(WindowsLocale::Reward, buyBtn, pickUpWithBonusBtn)
QM_JSON_RECORD_FIELDS(WindowsLocale, internetAlert, iapAlert, iapMSAlert, lastLevel, lastQuest, languageSettings,
                      mainSettings, lives, rate, rateWithDrop, rateUsThx, rateUsInGameReview, startLevel, restartLevel,
                      bank, quest, skipQuest, dialog, notEnoughKeys, quit, outOfTurns, newBoost, ostrellaAuthorization,
                      fbSubscription, fbSubscriptionSuccess, fbSubscriptionError, showroomReward, showroomIsFinished,
                      showroomLives, showroomLootboxPanel, showroomOutOfLightbulbsWindow, levelQuit, assetsUpdate,
                      reward, dailyBonus, specialOffer, animatedSpecialOffer, ticketMultiplierSpecialOffer,
                      withImageSpecialOffer, cascadeOffer, keysBeginnersOffer, simpleSpecialOffer,
                      doubleSpecialOfferWithSkin, doggyBank, paintsWindow, restorePurchase, bank_canceled, boostHint,
                      livesHardcore, winHardcore, infoHardcore, hardcoreEventComplete, eventShop, noAds,
                      seasonEventInfo, stainedGlassEventInfo, stainedGlassFinishWindow, stainedGlassCompleteWindow,
                      privacyPolicy, buyTurns, decorDisabledAds, npcSkins, notesPermissionWindow, sessionErrorWindow,
                      mail, battlepass, battlepassShort, battlepassShortQuest, luckyCoupon, doubleKeys,
                      battlePassEventComplete, jackpot, rewardGroup, signIn, askIDFA, fatalErrorWindow,
                      subscriptionOffer, threePreciousBoxes, mysteryCase, winstreakGarden, regularRewardedVideo,
                      webInternetAlert, map, webGLSaveData, webGLAlert, packagePrize, traffic, bPCompanionSpecialOffer,
                      threeCardsEvent, deleteAccount, inAppNotImplemented, avatarWindow, hiverStartWindow,
                      hiverLeaderboard, hiverTournament, avatarNicknameWindow, honeyRacingStartWindow,
                      honeyRacingLeaderboard, honeyRacingFinishWindow)
QM_JSON_RECORD_FIELDS(LivesLocale, full)
QM_JSON_RECORD_FIELDS(SmsLocale, helpAnswer)
QM_JSON_RECORD_FIELDS(LevelInfo, title)
QM_JSON_RECORD_FIELDS(LevelBeeInfo, description)
QM_JSON_RECORD_FIELDS(QuestReminderLocale, title)
QM_JSON_RECORD_FIELDS(FactReminderLocale, title)
QM_JSON_RECORD_FIELDS(DecorReminder, description, futureDescription)
QM_JSON_RECORD_FIELDS(ShowroomTimer, timerLabel)
QM_JSON_RECORD_FIELDS(DecorPanel, simpleText, buyFor, advText, advDescription, advLoading, paidBgHead)
QM_JSON_RECORD_FIELDS(WelcomeProgressBar, description)
QM_JSON_RECORD_FIELDS(FriendsFeedPanel, invite, notification, addFriend, okInvite, okGift)
QM_JSON_RECORD_FIELDS(PanelsLocale, lives, sms, levelInfo, levelBeeInfo, questReminder, factReminder, decorReminder,
                      showroomTimer, decorPanel, welcomeProgressBar, friendsFeedPanel)
QM_JSON_RECORD_FIELDS(GameCycle, repairQuillmere, completeTasks, completeLevels)
QM_JSON_RECORD_FIELDS(LockBoost, title, description)
QM_JSON_RECORD_FIELDS(Welcome, playBtn, fbBtn, saveTitle)
QM_JSON_RECORD_FIELDS(AllGoalsComplete, title, reward)
QM_JSON_RECORD_FIELDS(LevelWin, title)
QM_JSON_RECORD_FIELDS(LevelDoneAd, description, buttonAd)
QM_JSON_RECORD_FIELDS(BoostDrop, title)
QM_JSON_RECORD_FIELDS(Loader, title)
QM_JSON_RECORD_FIELDS(Tap, tapSkip, tapContinue)
QM_JSON_RECORD_FIELDS(ChapterComplete, title, adminTitle, hardcoreTitle, competitionTitle)
QM_JSON_RECORD_FIELDS(DoggyBankInfo, title, description, step1, step2, step3, levelComplete)
QM_JSON_RECORD_FIELDS(BattlePassInfo, title, description, step1, step2, step3, firstAttempt, secondAttempt,
                      thirdAttempt, levelComplete)
QM_JSON_RECORD_FIELDS(BattlePassShortQuestInfo, title, description, step1, step2, step3, step4, levelComplete)
QM_JSON_RECORD_FIELDS(PendingBattlePassDrops, title)
QM_JSON_RECORD_FIELDS(ShowroomInfo, title, description, completeLevelsLabel, levelCompleteDescription, decorDescription,
                      rewardDescription)
QM_JSON_RECORD_FIELDS(Hammer, title, description)
QM_JSON_RECORD_FIELDS(Sledgehammer, title, description)
QM_JSON_RECORD_FIELDS(Glove, title, description)
QM_JSON_RECORD_FIELDS(LevelBoosterTip, hammer, sledgehammer, glove)
QM_JSON_RECORD_FIELDS(EventShopInfo, title, description, step1, step2, levelComplete)
QM_JSON_RECORD_FIELDS(DecorReward, titleDecor, titleSkin, titleDecorSkin, unlockOn, unlockInFuture)
QM_JSON_RECORD_FIELDS(StainedGlassCompleteOverlay, title, completeTitle, tapDescription)
QM_JSON_RECORD_FIELDS(MysteryCaseOverlay, title)
QM_JSON_RECORD_FIELDS(Message, description)
QM_JSON_RECORD_FIELDS(SpecialOfferPreview, singleDecor, multipleRewards)
QM_JSON_RECORD_FIELDS(OverlaysLocale, cutsceneHider, fewhoursearlier, tobecontinued, stillsometimelater, andstill,
                      gameCycle, lockBoost, welcome, allGoalsComplete, levelWin, levelDoneAd, boostDrop, loader, tap,
                      chapterComplete, doggyBankInfo, hiverInfo, honeyRacingInfo, battlePassInfo, battlePassShortInfo,
                      battlePassShortQuestInfo, pendingBattlePassDrops, showroom, lvlBoosterTip, eventShopInfo,
                      decorReward, stainedGlassCompleteOverlay, mysteryCase, message, specialOfferPreview)
QM_JSON_RECORD_FIELDS(PopupLocale, reshuffle, nomoves)
QM_JSON_RECORD_FIELDS(Time, seconds, minutes, hours, days)
QM_JSON_RECORD_FIELDS(SharedLocale, watchAdsButton, time)

} // namespace Norvellan::Game::Locale
