#include "Game/Library/Catalogues/LocaleRecords.h"

#include "Json/JsonRecord.h"

namespace Norvellan::Game::Locale {

// One mapping for every record, from its member list: written in declaration
// order; an absent key keeps the empty text. (Some records have more members
// than the field-list macro of the JSON library takes.)
#define QM_LOCALE_WRITE(name) ::Engine::Json::WriteField(json, #name, record.name);
#define QM_LOCALE_READ(name) ::Engine::Json::ReadField(json, #name, record.name);
#define QM_LOCALE_MAPPING(Type, FIELDS)                                                                  \
    void to_json(nlohmann::json& json, const Type& record)                                              \
    {                                                                                                   \
        json = nlohmann::json::object();                                                                \
        FIELDS(QM_LOCALE_WRITE)                                                                         \
    }                                                                                                   \
    void from_json(const nlohmann::json& json, Type& record)                                            \
    {                                                                                                   \
        if (!json.is_object())                                                                          \
            throw ::Engine::Json::JsonException(std::string("expected an object for " #Type ", got ")   \
                                                + json.type_name());                                    \
        FIELDS(QM_LOCALE_READ)                                                                          \
    }

#define QM_FIELDS_InternetAlert(F) F(title) F(subtitle) F(downloadBtn)
QM_LOCALE_MAPPING(InternetAlert, QM_FIELDS_InternetAlert)
#undef QM_FIELDS_InternetAlert
#define QM_FIELDS_LastLevel(F) F(title) F(subtitle) F(noDecorSubtitle) F(okBtn)
QM_LOCALE_MAPPING(LastLevel, QM_FIELDS_LastLevel)
#undef QM_FIELDS_LastLevel
#define QM_FIELDS_LastQuest(F) F(title) F(subtitle) F(okBtn)
QM_LOCALE_MAPPING(LastQuest, QM_FIELDS_LastQuest)
#undef QM_FIELDS_LastQuest
#define QM_FIELDS_LanguageSettings(F) F(title)
QM_LOCALE_MAPPING(LanguageSettings, QM_FIELDS_LanguageSettings)
#undef QM_FIELDS_LanguageSettings
#define QM_FIELDS_MainSettings(F) F(title) F(signInDescription) F(signInButton) F(signOutButton) F(languageButton) F(helpButton) F(advancedButton) F(editAvatarButton) F(exitButton) F(deleteAccountButton) F(personalDataButton) F(soundSetting) F(musicSetting) F(notificationsSetting) F(notificationsDescription) F(advancedTitle)
QM_LOCALE_MAPPING(MainSettings, QM_FIELDS_MainSettings)
#undef QM_FIELDS_MainSettings
#define QM_FIELDS_Lives(F) F(title) F(unlimitedTitle) F(enoughDescription) F(unlimitedDescription) F(timerDescription) F(unlimitedTimerDescription) F(playButton) F(buyButton) F(advInfo) F(advCount) F(moreLivesTitle) F(moreLivesDescription)
QM_LOCALE_MAPPING(Lives, QM_FIELDS_Lives)
#undef QM_FIELDS_Lives
#define QM_FIELDS_ToSupport(F) F(title) F(description) F(contactUsBtn) F(notNowBtn) F(mailPrefix)
QM_LOCALE_MAPPING(ToSupport, QM_FIELDS_ToSupport)
#undef QM_FIELDS_ToSupport
#define QM_FIELDS_RateUs_Reward(F) F(title) F(description) F(pickUpButton)
QM_LOCALE_MAPPING(RateUs::Reward, QM_FIELDS_RateUs_Reward)
#undef QM_FIELDS_RateUs_Reward
#define QM_FIELDS_RateUs(F) F(title) F(description) F(longDescription) F(likeBtnText) F(dislikeBtnText) F(yesBtnText) F(noBtnText) F(likeText) F(support) F(reward)
QM_LOCALE_MAPPING(RateUs, QM_FIELDS_RateUs)
#undef QM_FIELDS_RateUs
#define QM_FIELDS_RateUsWithDrop(F) F(description)
QM_LOCALE_MAPPING(RateUsWithDrop, QM_FIELDS_RateUsWithDrop)
#undef QM_FIELDS_RateUsWithDrop
#define QM_FIELDS_RateUsThx(F) F(title) F(description) F(closeBtn)
QM_LOCALE_MAPPING(RateUsThx, QM_FIELDS_RateUsThx)
#undef QM_FIELDS_RateUsThx
#define QM_FIELDS_RateUsInGameReview(F) F(title) F(description) F(sendBtn) F(placeHolder)
QM_LOCALE_MAPPING(RateUsInGameReview, QM_FIELDS_RateUsInGameReview)
#undef QM_FIELDS_RateUsInGameReview
#define QM_FIELDS_StartLevel(F) F(title) F(description) F(startButton) F(middleDifficulty) F(hardDifficulty) F(showroomTitle) F(advButton) F(hardcoreTitle) F(doubleJetDescription) F(doubleJetWinstreakGardenDescription) F(unlimitedBoostHint) F(bonusDifficulty) F(oneTryDifficultyTitle) F(oneTryDifficultyRewardsDescription) F(advButtonThreeCards)
QM_LOCALE_MAPPING(StartLevel, QM_FIELDS_StartLevel)
#undef QM_FIELDS_StartLevel
#define QM_FIELDS_RestartLevel(F) F(title) F(description) F(playButton) F(middleDifficulty) F(hardDifficulty)
QM_LOCALE_MAPPING(RestartLevel, QM_FIELDS_RestartLevel)
#undef QM_FIELDS_RestartLevel
#define QM_FIELDS_Bank(F) F(title) F(mostPopular) F(bestPrice) F(expandTitle) F(sale) F(watchAdsInfo) F(watchAdsButton)
QM_LOCALE_MAPPING(Bank, QM_FIELDS_Bank)
#undef QM_FIELDS_Bank
#define QM_FIELDS_NotAvailable(F) F(title) F(description) F(cancel)
QM_LOCALE_MAPPING(NotAvailable, QM_FIELDS_NotAvailable)
#undef QM_FIELDS_NotAvailable
#define QM_FIELDS_Travel(F) F(notAvailable)
QM_LOCALE_MAPPING(Travel, QM_FIELDS_Travel)
#undef QM_FIELDS_Travel
#define QM_FIELDS_NoDecors(F) F(title) F(description) F(cancel)
QM_LOCALE_MAPPING(NoDecors, QM_FIELDS_NoDecors)
#undef QM_FIELDS_NoDecors
#define QM_FIELDS_Showroom(F) F(leftLabel) F(description) F(rightLabel) F(notAvailable) F(noDecors)
QM_LOCALE_MAPPING(Showroom, QM_FIELDS_Showroom)
#undef QM_FIELDS_Showroom
#define QM_FIELDS_Quest(F) F(questBtn) F(showroomBtn) F(jumpInBtn) F(completeBtn) F(allDoneTitle) F(allDoneDescription) F(adsDescription) F(adsButton) F(travel) F(showroom)
QM_LOCALE_MAPPING(Quest, QM_FIELDS_Quest)
#undef QM_FIELDS_Quest
#define QM_FIELDS_SkipQuest(F) F(title) F(description) F(cancel) F(confirm)
QM_LOCALE_MAPPING(SkipQuest, QM_FIELDS_SkipQuest)
#undef QM_FIELDS_SkipQuest
#define QM_FIELDS_Dialog(F) F(skipBtn)
QM_LOCALE_MAPPING(Dialog, QM_FIELDS_Dialog)
#undef QM_FIELDS_Dialog
#define QM_FIELDS_NotEnoughKeys(F) F(title) F(description_1) F(description_2) F(description_3) F(playButton)
QM_LOCALE_MAPPING(NotEnoughKeys, QM_FIELDS_NotEnoughKeys)
#undef QM_FIELDS_NotEnoughKeys
#define QM_FIELDS_Quit(F) F(title) F(description) F(cancel) F(confirm)
QM_LOCALE_MAPPING(Quit, QM_FIELDS_Quit)
#undef QM_FIELDS_Quit
#define QM_FIELDS_ConfirmWindow(F) F(title) F(question) F(cancel) F(apply)
QM_LOCALE_MAPPING(ConfirmWindow, QM_FIELDS_ConfirmWindow)
#undef QM_FIELDS_ConfirmWindow
#define QM_FIELDS_OutOfTurns(F) F(title) F(buyBtn) F(watchBtn) F(description1) F(description2) F(description3) F(lastLife) F(lastTicket) F(winstreakInformer) F(ticketLoss) F(loseEntityDescription) F(loseEntityStreak1) F(loseEntityStreak2) F(loseEntityStreak3) F(loseEntityTickets) F(loseEntityHiverTournament) F(loseEntityWinstreakGardenZero) F(loseEntityWinstreakGardenGrade) F(battlepassAdditionalMoves) F(oneTryDescription) F(loseEntityOneTryDescription) F(confirmWindow)
QM_LOCALE_MAPPING(OutOfTurns, QM_FIELDS_OutOfTurns)
#undef QM_FIELDS_OutOfTurns
#define QM_FIELDS_NewBoost(F) F(takeBtn) F(titleForMoreOne) F(descriptionForMoreOne)
QM_LOCALE_MAPPING(NewBoost, QM_FIELDS_NewBoost)
#undef QM_FIELDS_NewBoost
#define QM_FIELDS_OstrellaAuthorization(F) F(title) F(description) F(authBtn)
QM_LOCALE_MAPPING(OstrellaAuthorization, QM_FIELDS_OstrellaAuthorization)
#undef QM_FIELDS_OstrellaAuthorization
#define QM_FIELDS_FbSubscription(F) F(title) F(description) F(mark1) F(mark2) F(mark3) F(btnLabel)
QM_LOCALE_MAPPING(FbSubscription, QM_FIELDS_FbSubscription)
#undef QM_FIELDS_FbSubscription
#define QM_FIELDS_FbSubscriptionSuccess(F) F(title) F(description) F(okBtn)
QM_LOCALE_MAPPING(FbSubscriptionSuccess, QM_FIELDS_FbSubscriptionSuccess)
#undef QM_FIELDS_FbSubscriptionSuccess
#define QM_FIELDS_FbSubscriptionError(F) F(title) F(description) F(okBtn)
QM_LOCALE_MAPPING(FbSubscriptionError, QM_FIELDS_FbSubscriptionError)
#undef QM_FIELDS_FbSubscriptionError
#define QM_FIELDS_ShowroomReward(F) F(title) F(description) F(okBtn)
QM_LOCALE_MAPPING(ShowroomReward, QM_FIELDS_ShowroomReward)
#undef QM_FIELDS_ShowroomReward
#define QM_FIELDS_ShowroomIsFinished(F) F(title) F(description) F(okBtn)
QM_LOCALE_MAPPING(ShowroomIsFinished, QM_FIELDS_ShowroomIsFinished)
#undef QM_FIELDS_ShowroomIsFinished
#define QM_FIELDS_ShowroomLives(F) F(title) F(enoughDescription) F(okBtn)
QM_LOCALE_MAPPING(ShowroomLives, QM_FIELDS_ShowroomLives)
#undef QM_FIELDS_ShowroomLives
#define QM_FIELDS_ShowroomLootboxPanel(F) F(title) F(timerTitle) F(categoriesTitle) F(hintBubble)
QM_LOCALE_MAPPING(ShowroomLootboxPanel, QM_FIELDS_ShowroomLootboxPanel)
#undef QM_FIELDS_ShowroomLootboxPanel
#define QM_FIELDS_ShowroomOutOfLightbulbsWindow(F) F(title) F(closeButton)
QM_LOCALE_MAPPING(ShowroomOutOfLightbulbsWindow, QM_FIELDS_ShowroomOutOfLightbulbsWindow)
#undef QM_FIELDS_ShowroomOutOfLightbulbsWindow
#define QM_FIELDS_LevelQuit(F) F(title) F(continueBtn) F(quitBtn) F(description) F(descriptionHardcore) F(oneTryDescription)
QM_LOCALE_MAPPING(LevelQuit, QM_FIELDS_LevelQuit)
#undef QM_FIELDS_LevelQuit
#define QM_FIELDS_AssetsUpdate(F) F(title) F(description) F(completeDescription) F(errorDescription) F(startBtn) F(pauseBtn) F(playBtn) F(repeatBtn)
QM_LOCALE_MAPPING(AssetsUpdate, QM_FIELDS_AssetsUpdate)
#undef QM_FIELDS_AssetsUpdate
#define QM_FIELDS_DailyBonus(F) F(title) F(subTitle) F(takeBtn) F(advBtn) F(nextBonusTime) F(currencyTitle) F(boostTitle) F(decorTitle) F(skinTitle) F(dayTitle) F(tomorrowTitle) F(todayTitle) F(bpTicketTitle) F(dailyRewardTitle) F(dailyCloudTitle) F(advBtnInfo) F(currencyKeyTitle)
QM_LOCALE_MAPPING(DailyBonus, QM_FIELDS_DailyBonus)
#undef QM_FIELDS_DailyBonus
#define QM_FIELDS_SpecialOffer(F) F(title) F(description) F(cancel)
QM_LOCALE_MAPPING(SpecialOffer, QM_FIELDS_SpecialOffer)
#undef QM_FIELDS_SpecialOffer
#define QM_FIELDS_AnimatedSpecialOffer(F) F(title) F(tapAnywhere) F(timer)
QM_LOCALE_MAPPING(AnimatedSpecialOffer, QM_FIELDS_AnimatedSpecialOffer)
#undef QM_FIELDS_AnimatedSpecialOffer
#define QM_FIELDS_TicketMultiplierSpecialOffer(F) F(title) F(head) F(timer)
QM_LOCALE_MAPPING(TicketMultiplierSpecialOffer, QM_FIELDS_TicketMultiplierSpecialOffer)
#undef QM_FIELDS_TicketMultiplierSpecialOffer
#define QM_FIELDS_WithImageSpecialOffer(F) F(title)
QM_LOCALE_MAPPING(WithImageSpecialOffer, QM_FIELDS_WithImageSpecialOffer)
#undef QM_FIELDS_WithImageSpecialOffer
#define QM_FIELDS_CascadeOffer(F) F(title) F(description) F(helpDescription) F(freeBtn)
QM_LOCALE_MAPPING(CascadeOffer, QM_FIELDS_CascadeOffer)
#undef QM_FIELDS_CascadeOffer
#define QM_FIELDS_KeysBeginnersOffer(F) F(title) F(keyDescription) F(secretDescription) F(buyButton)
QM_LOCALE_MAPPING(KeysBeginnersOffer, QM_FIELDS_KeysBeginnersOffer)
#undef QM_FIELDS_KeysBeginnersOffer
#define QM_FIELDS_SimpleSpecialOffer(F) F(title) F(buyButton)
QM_LOCALE_MAPPING(SimpleSpecialOffer, QM_FIELDS_SimpleSpecialOffer)
#undef QM_FIELDS_SimpleSpecialOffer
#define QM_FIELDS_DoubleSpecialOfferWithSkin(F) F(title) F(labelText)
QM_LOCALE_MAPPING(DoubleSpecialOfferWithSkin, QM_FIELDS_DoubleSpecialOfferWithSkin)
#undef QM_FIELDS_DoubleSpecialOfferWithSkin
#define QM_FIELDS_DoggyBank(F) F(title) F(description) F(fullDescription) F(buyBtn) F(full)
QM_LOCALE_MAPPING(DoggyBank, QM_FIELDS_DoggyBank)
#undef QM_FIELDS_DoggyBank
#define QM_FIELDS_PaintsWindow(F) F(title) F(description) F(button)
QM_LOCALE_MAPPING(PaintsWindow, QM_FIELDS_PaintsWindow)
#undef QM_FIELDS_PaintsWindow
#define QM_FIELDS_RestorePurchase(F) F(title) F(description) F(takeBtn)
QM_LOCALE_MAPPING(RestorePurchase, QM_FIELDS_RestorePurchase)
#undef QM_FIELDS_RestorePurchase
#define QM_FIELDS_BankCanceled(F) F(header) F(text) F(button)
QM_LOCALE_MAPPING(BankCanceled, QM_FIELDS_BankCanceled)
#undef QM_FIELDS_BankCanceled
#define QM_FIELDS_BoostHint(F) F(title) F(description) F(button)
QM_LOCALE_MAPPING(BoostHint, QM_FIELDS_BoostHint)
#undef QM_FIELDS_BoostHint
#define QM_FIELDS_HardcoreEventLives(F) F(title) F(description) F(time)
QM_LOCALE_MAPPING(HardcoreEventLives, QM_FIELDS_HardcoreEventLives)
#undef QM_FIELDS_HardcoreEventLives
#define QM_FIELDS_HardcoreEventWin(F) F(title) F(description) F(okLabel)
QM_LOCALE_MAPPING(HardcoreEventWin, QM_FIELDS_HardcoreEventWin)
#undef QM_FIELDS_HardcoreEventWin
#define QM_FIELDS_HardcoreEventInfo(F) F(title) F(description) F(okLabel) F(decorDescription)
QM_LOCALE_MAPPING(HardcoreEventInfo, QM_FIELDS_HardcoreEventInfo)
#undef QM_FIELDS_HardcoreEventInfo
#define QM_FIELDS_HardcoreEventComplete(F) F(title) F(description) F(okLabel)
QM_LOCALE_MAPPING(HardcoreEventComplete, QM_FIELDS_HardcoreEventComplete)
#undef QM_FIELDS_HardcoreEventComplete
#define QM_FIELDS_EventShop(F) F(description)
QM_LOCALE_MAPPING(EventShop, QM_FIELDS_EventShop)
#undef QM_FIELDS_EventShop
#define QM_FIELDS_NoAds(F) F(title) F(description) F(okBtn)
QM_LOCALE_MAPPING(NoAds, QM_FIELDS_NoAds)
#undef QM_FIELDS_NoAds
#define QM_FIELDS_SeasonEventInfo(F) F(description) F(okBtn)
QM_LOCALE_MAPPING(SeasonEventInfo, QM_FIELDS_SeasonEventInfo)
#undef QM_FIELDS_SeasonEventInfo
#define QM_FIELDS_StainedGlassEventInfo(F) F(title) F(description) F(okBtn) F(stageReward)
QM_LOCALE_MAPPING(StainedGlassEventInfo, QM_FIELDS_StainedGlassEventInfo)
#undef QM_FIELDS_StainedGlassEventInfo
#define QM_FIELDS_PrivacyPolicy(F) F(description) F(privacyButtonLabel) F(acceptLabel) F(cancelLabel)
QM_LOCALE_MAPPING(PrivacyPolicy, QM_FIELDS_PrivacyPolicy)
#undef QM_FIELDS_PrivacyPolicy
#define QM_FIELDS_BuyTurns(F) F(moreOffers)
QM_LOCALE_MAPPING(BuyTurns, QM_FIELDS_BuyTurns)
#undef QM_FIELDS_BuyTurns
#define QM_FIELDS_DecorDisabledAds(F) F(title) F(description) F(cancel) F(bubbleText) F(adLoadingDescription)
QM_LOCALE_MAPPING(DecorDisabledAds, QM_FIELDS_DecorDisabledAds)
#undef QM_FIELDS_DecorDisabledAds
#define QM_FIELDS_NpcSkins(F) F(tabInfo) F(tabSkins) F(buttonApply) F(buttonAd) F(buttonLock) F(textLock) F(textEvent) F(lockHint) F(noNetwork)
QM_LOCALE_MAPPING(NpcSkins, QM_FIELDS_NpcSkins)
#undef QM_FIELDS_NpcSkins
#define QM_FIELDS_NotesPermissionWindow(F) F(title) F(description) F(okBtn) F(laterBtn)
QM_LOCALE_MAPPING(NotesPermissionWindow, QM_FIELDS_NotesPermissionWindow)
#undef QM_FIELDS_NotesPermissionWindow
#define QM_FIELDS_SessionErrorWindow(F) F(title) F(description) F(okBtn)
QM_LOCALE_MAPPING(SessionErrorWindow, QM_FIELDS_SessionErrorWindow)
#undef QM_FIELDS_SessionErrorWindow
#define QM_FIELDS_MailWindow(F) F(title)
QM_LOCALE_MAPPING(MailWindow, QM_FIELDS_MailWindow)
#undef QM_FIELDS_MailWindow
#define QM_FIELDS_BigPrize(F) F(title) F(notPayedDescription) F(payedDescription) F(canPickupDescription) F(collectToPickupDescription0) F(collectToPickupDescription1) F(buyBtn) F(takeBtn)
QM_LOCALE_MAPPING(BigPrize, QM_FIELDS_BigPrize)
#undef QM_FIELDS_BigPrize
#define QM_FIELDS_OpenStageWindow(F) F(title) F(description) F(button)
QM_LOCALE_MAPPING(OpenStageWindow, QM_FIELDS_OpenStageWindow)
#undef QM_FIELDS_OpenStageWindow
#define QM_FIELDS_BattlePass_BuyGoldTicketWindow(F) F(title) F(description0) F(description1) F(uniquePet) F(uniqueDecors) F(uniqueRewards) F(increasedLivesTitle) F(goldIncreace) F(activateButton) F(frame) F(descriptionNoAds)
QM_LOCALE_MAPPING(BattlePass::BuyGoldTicketWindow, QM_FIELDS_BattlePass_BuyGoldTicketWindow)
#undef QM_FIELDS_BattlePass_BuyGoldTicketWindow
#define QM_FIELDS_BattlePass_HelpPanel(F) F(title) F(paidTitle) F(decorNotAvailableTitle) F(button) F(bigPrizeTitle)
QM_LOCALE_MAPPING(BattlePass::HelpPanel, QM_FIELDS_BattlePass_HelpPanel)
#undef QM_FIELDS_BattlePass_HelpPanel
#define QM_FIELDS_BattlePass(F) F(header) F(text) F(button) F(itemTakeButton) F(eventTitle) F(eventDescription) F(eventDescriptionSecond) F(activationButton) F(freeTabLabel) F(goldTabLabel) F(timerDescription) F(freeMedalLabel) F(goldMedalLabel) F(continueLabel) F(lockTooltip) F(lockedFreeTooltip) F(lockedPaidTooltip) F(eventFinishedButtonText) F(activationDecorDescription) F(notPaidDecorDescription) F(openStageButton) F(buyGoldTicketWindow) F(helpPanel) F(bigPrize) F(openStageWindow)
QM_LOCALE_MAPPING(BattlePass, QM_FIELDS_BattlePass)
#undef QM_FIELDS_BattlePass
#define QM_FIELDS_BattlePassShort_BuyGoldTicketWindow(F) F(title) F(description0) F(description1) F(uniquePet) F(uniqueDecors) F(uniqueRewards) F(activateButton)
QM_LOCALE_MAPPING(BattlePassShort::BuyGoldTicketWindow, QM_FIELDS_BattlePassShort_BuyGoldTicketWindow)
#undef QM_FIELDS_BattlePassShort_BuyGoldTicketWindow
#define QM_FIELDS_BattlePassShort_HelpPanel(F) F(title) F(paidTitle) F(button) F(bigPrizeTitle)
QM_LOCALE_MAPPING(BattlePassShort::HelpPanel, QM_FIELDS_BattlePassShort_HelpPanel)
#undef QM_FIELDS_BattlePassShort_HelpPanel
#define QM_FIELDS_BattlePassShort(F) F(itemTakeButton) F(eventDescription) F(activationButton) F(timerDescription) F(continueLabel) F(lockTooltip) F(eventFinishedButtonText) F(activationDecorDescription) F(notPaidDecorDescription) F(buyGoldTicketWindow) F(helpPanel) F(bigPrize)
QM_LOCALE_MAPPING(BattlePassShort, QM_FIELDS_BattlePassShort)
#undef QM_FIELDS_BattlePassShort
#define QM_FIELDS_BattlePassShortQuest(F) F(rewardTab) F(questTab) F(description) F(reward) F(firstNoobQuestDescription) F(secondNoobQuestDescription) F(dailyQuestTimer) F(longQuestTimer) F(longQuestGoldenTicketDescription)
QM_LOCALE_MAPPING(BattlePassShortQuest, QM_FIELDS_BattlePassShortQuest)
#undef QM_FIELDS_BattlePassShortQuest
#define QM_FIELDS_LuckyCoupon_StartWindow(F) F(title) F(description) F(doubleBankLabel) F(getButton)
QM_LOCALE_MAPPING(LuckyCoupon::StartWindow, QM_FIELDS_LuckyCoupon_StartWindow)
#undef QM_FIELDS_LuckyCoupon_StartWindow
#define QM_FIELDS_LuckyCoupon(F) F(bankDescription) F(startWindow)
QM_LOCALE_MAPPING(LuckyCoupon, QM_FIELDS_LuckyCoupon)
#undef QM_FIELDS_LuckyCoupon
#define QM_FIELDS_DoubleKeys_StartWindow(F) F(title) F(description) F(continueButton)
QM_LOCALE_MAPPING(DoubleKeys::StartWindow, QM_FIELDS_DoubleKeys_StartWindow)
#undef QM_FIELDS_DoubleKeys_StartWindow
#define QM_FIELDS_DoubleKeys(F) F(startWindow)
QM_LOCALE_MAPPING(DoubleKeys, QM_FIELDS_DoubleKeys)
#undef QM_FIELDS_DoubleKeys
#define QM_FIELDS_BattlePassEventComplete(F) F(title) F(description) F(okLabel)
QM_LOCALE_MAPPING(BattlePassEventComplete, QM_FIELDS_BattlePassEventComplete)
#undef QM_FIELDS_BattlePassEventComplete
#define QM_FIELDS_Jackpot(F) F(jackpot) F(bigWin) F(eventDescription) F(nextSpinDescription) F(playButton) F(spinButton) F(stopButton) F(advButton) F(afterSpinDescription) F(claim) F(unclaimedRewardTitle) F(unclaimedRewardDescription)
QM_LOCALE_MAPPING(Jackpot, QM_FIELDS_Jackpot)
#undef QM_FIELDS_Jackpot
#define QM_FIELDS_RewardGroup(F) F(getFreeCoins) F(fbGroupDescription) F(news)
QM_LOCALE_MAPPING(RewardGroup, QM_FIELDS_RewardGroup)
#undef QM_FIELDS_RewardGroup
#define QM_FIELDS_SignIn(F) F(title) F(description) F(appleBtn) F(fbBtn)
QM_LOCALE_MAPPING(SignIn, QM_FIELDS_SignIn)
#undef QM_FIELDS_SignIn
#define QM_FIELDS_AskIDFA(F) F(title1) F(title2) F(description1) F(description2) F(okBtn1) F(okBtn2) F(rewardRefuse) F(rewardAccept)
QM_LOCALE_MAPPING(AskIDFA, QM_FIELDS_AskIDFA)
#undef QM_FIELDS_AskIDFA
#define QM_FIELDS_FatalErrorWindow(F) F(title) F(description) F(okBtn)
QM_LOCALE_MAPPING(FatalErrorWindow, QM_FIELDS_FatalErrorWindow)
#undef QM_FIELDS_FatalErrorWindow
#define QM_FIELDS_SubscriptionOffer(F) F(title) F(notBoughtDescription) F(notBoughtDescriptionDiscount) F(boughtDescriptionHeader) F(boughtDescriptionSmall) F(boughtDescriptionTimeLeft) F(getButton)
QM_LOCALE_MAPPING(SubscriptionOffer, QM_FIELDS_SubscriptionOffer)
#undef QM_FIELDS_SubscriptionOffer
#define QM_FIELDS_ThreePreciousBoxes(F) F(title) F(description) F(keysLeftFirst) F(keysLeftSecond) F(continueButton) F(unclaimedRewardTitle) F(unclaimedRewardDescription)
QM_LOCALE_MAPPING(ThreePreciousBoxes, QM_FIELDS_ThreePreciousBoxes)
#undef QM_FIELDS_ThreePreciousBoxes
#define QM_FIELDS_MysteryCase(F) F(nameOfEvent) F(eventDescription) F(suitcaseDescription) F(progressDescription) F(goldDescription) F(hint) F(grandPrize) F(superReward) F(billsFound) F(billsFoundDescription) F(quitDescription) F(eventTimeOut) F(eventNextFreeTry) F(unclaimedRewardTitle) F(unclaimedRewardDescription) F(tutorialFirstHint) F(tutorialSecondHint) F(firstFailDescription)
QM_LOCALE_MAPPING(MysteryCase, QM_FIELDS_MysteryCase)
#undef QM_FIELDS_MysteryCase
#define QM_FIELDS_WinstreakGarden(F) F(nameOfEvent) F(eventDescription) F(currentReward) F(continueButton)
QM_LOCALE_MAPPING(WinstreakGarden, QM_FIELDS_WinstreakGarden)
#undef QM_FIELDS_WinstreakGarden
#define QM_FIELDS_RegularRewardedVideo(F) F(curtainDescription) F(eventDescription) F(timer) F(adsButton) F(rewardDescription1) F(rewardDescription2) F(rewardDescription3) F(rewardDescription4) F(rewardDescription5) F(rewardDescription6) F(rewardDescription7) F(rewardDescription8) F(rewardDescription9) F(rewardDescription10) F(rewardReceived) F(nextSessionDescription)
QM_LOCALE_MAPPING(RegularRewardedVideo, QM_FIELDS_RegularRewardedVideo)
#undef QM_FIELDS_RegularRewardedVideo
#define QM_FIELDS_WebInternetAlert(F) F(title) F(subtitle) F(okBtn) F(retryBtn)
QM_LOCALE_MAPPING(WebInternetAlert, QM_FIELDS_WebInternetAlert)
#undef QM_FIELDS_WebInternetAlert
#define QM_FIELDS_Map(F) F(title) F(flag)
QM_LOCALE_MAPPING(Map, QM_FIELDS_Map)
#undef QM_FIELDS_Map
#define QM_FIELDS_WebGLSaveData(F) F(title) F(description)
QM_LOCALE_MAPPING(WebGLSaveData, QM_FIELDS_WebGLSaveData)
#undef QM_FIELDS_WebGLSaveData
#define QM_FIELDS_WebGLAlert(F) F(title) F(description) F(button)
QM_LOCALE_MAPPING(WebGLAlert, QM_FIELDS_WebGLAlert)
#undef QM_FIELDS_WebGLAlert
#define QM_FIELDS_Package(F) F(title) F(description) F(btnLabel) F(timerTitle) F(timer) F(bubbleTake)
QM_LOCALE_MAPPING(Package, QM_FIELDS_Package)
#undef QM_FIELDS_Package
#define QM_FIELDS_Traffic(F) F(title) F(playButton) F(description)
QM_LOCALE_MAPPING(Traffic, QM_FIELDS_Traffic)
#undef QM_FIELDS_Traffic
#define QM_FIELDS_BPCompanionSpecialOffer(F) F(description) F(decorLabel) F(decorPreview) F(skinLabel)
QM_LOCALE_MAPPING(BPCompanionSpecialOffer, QM_FIELDS_BPCompanionSpecialOffer)
#undef QM_FIELDS_BPCompanionSpecialOffer
#define QM_FIELDS_ThreeCardsEvent(F) F(title) F(description) F(playButton) F(info) F(bubble)
QM_LOCALE_MAPPING(ThreeCardsEvent, QM_FIELDS_ThreeCardsEvent)
#undef QM_FIELDS_ThreeCardsEvent
#define QM_FIELDS_DeleteAccount(F) F(title) F(description) F(confirm) F(cancel) F(mailPrefix)
QM_LOCALE_MAPPING(DeleteAccount, QM_FIELDS_DeleteAccount)
#undef QM_FIELDS_DeleteAccount
#define QM_FIELDS_InAppNotImplemented(F) F(title) F(description)
QM_LOCALE_MAPPING(InAppNotImplemented, QM_FIELDS_InAppNotImplemented)
#undef QM_FIELDS_InAppNotImplemented
#define QM_FIELDS_AvatarWindow(F) F(title) F(saveButton) F(nicknamePlaceholder)
QM_LOCALE_MAPPING(AvatarWindow, QM_FIELDS_AvatarWindow)
#undef QM_FIELDS_AvatarWindow
#define QM_FIELDS_HiverStartWindow(F) F(title) F(description) F(playButton)
QM_LOCALE_MAPPING(HiverStartWindow, QM_FIELDS_HiverStartWindow)
#undef QM_FIELDS_HiverStartWindow
#define QM_FIELDS_HiverLeaderboard(F) F(beesTitle) F(spinnersTitle) F(boostersTitle) F(suitcasesTitle) F(medalsTitle) F(reward) F(eventComplete)
QM_LOCALE_MAPPING(HiverLeaderboard, QM_FIELDS_HiverLeaderboard)
#undef QM_FIELDS_HiverLeaderboard
#define QM_FIELDS_HiverTournamentLocale(F) F(unclaimedRewardDescription) F(unclaimedRewardTitle)
QM_LOCALE_MAPPING(HiverTournamentLocale, QM_FIELDS_HiverTournamentLocale)
#undef QM_FIELDS_HiverTournamentLocale
#define QM_FIELDS_AvatarNicknameWindow(F) F(title) F(setButton)
QM_LOCALE_MAPPING(AvatarNicknameWindow, QM_FIELDS_AvatarNicknameWindow)
#undef QM_FIELDS_AvatarNicknameWindow
#define QM_FIELDS_HoneyRacingStartWindow(F) F(title) F(description) F(playButton)
QM_LOCALE_MAPPING(HoneyRacingStartWindow, QM_FIELDS_HoneyRacingStartWindow)
#undef QM_FIELDS_HoneyRacingStartWindow
#define QM_FIELDS_HoneyRacingLeaderboard(F) F(title) F(description) F(playButton) F(endTimer)
QM_LOCALE_MAPPING(HoneyRacingLeaderboard, QM_FIELDS_HoneyRacingLeaderboard)
#undef QM_FIELDS_HoneyRacingLeaderboard
#define QM_FIELDS_HoneyRacingFinishWindow(F) F(winTitle) F(loseTitle) F(continueButton) F(tapToContinue) F(description)
QM_LOCALE_MAPPING(HoneyRacingFinishWindow, QM_FIELDS_HoneyRacingFinishWindow)
#undef QM_FIELDS_HoneyRacingFinishWindow
#define QM_FIELDS_WindowsLocale_Reward(F) F(buyBtn) F(pickUpWithBonusBtn)
QM_LOCALE_MAPPING(WindowsLocale::Reward, QM_FIELDS_WindowsLocale_Reward)
#undef QM_FIELDS_WindowsLocale_Reward
#define QM_FIELDS_WindowsLocale(F) F(internetAlert) F(iapAlert) F(iapMSAlert) F(lastLevel) F(lastQuest) F(languageSettings) F(mainSettings) F(lives) F(rate) F(rateWithDrop) F(rateUsThx) F(rateUsInGameReview) F(startLevel) F(restartLevel) F(bank) F(quest) F(skipQuest) F(dialog) F(notEnoughKeys) F(quit) F(outOfTurns) F(newBoost) F(ostrellaAuthorization) F(fbSubscription) F(fbSubscriptionSuccess) F(fbSubscriptionError) F(showroomReward) F(showroomIsFinished) F(showroomLives) F(showroomLootboxPanel) F(showroomOutOfLightbulbsWindow) F(levelQuit) F(assetsUpdate) F(reward) F(dailyBonus) F(specialOffer) F(animatedSpecialOffer) F(ticketMultiplierSpecialOffer) F(withImageSpecialOffer) F(cascadeOffer) F(keysBeginnersOffer) F(simpleSpecialOffer) F(doubleSpecialOfferWithSkin) F(doggyBank) F(paintsWindow) F(restorePurchase) F(bank_canceled) F(boostHint) F(livesHardcore) F(winHardcore) F(infoHardcore) F(hardcoreEventComplete) F(eventShop) F(noAds) F(seasonEventInfo) F(stainedGlassEventInfo) F(stainedGlassFinishWindow) F(stainedGlassCompleteWindow) F(privacyPolicy) F(buyTurns) F(decorDisabledAds) F(npcSkins) F(notesPermissionWindow) F(sessionErrorWindow) F(mail) F(battlepass) F(battlepassShort) F(battlepassShortQuest) F(luckyCoupon) F(doubleKeys) F(battlePassEventComplete) F(jackpot) F(rewardGroup) F(signIn) F(askIDFA) F(fatalErrorWindow) F(subscriptionOffer) F(threePreciousBoxes) F(mysteryCase) F(winstreakGarden) F(regularRewardedVideo) F(webInternetAlert) F(map) F(webGLSaveData) F(webGLAlert) F(packagePrize) F(traffic) F(bPCompanionSpecialOffer) F(threeCardsEvent) F(deleteAccount) F(inAppNotImplemented) F(avatarWindow) F(hiverStartWindow) F(hiverLeaderboard) F(hiverTournament) F(avatarNicknameWindow) F(honeyRacingStartWindow) F(honeyRacingLeaderboard) F(honeyRacingFinishWindow)
QM_LOCALE_MAPPING(WindowsLocale, QM_FIELDS_WindowsLocale)
#undef QM_FIELDS_WindowsLocale
#define QM_FIELDS_LivesLocale(F) F(full)
QM_LOCALE_MAPPING(LivesLocale, QM_FIELDS_LivesLocale)
#undef QM_FIELDS_LivesLocale
#define QM_FIELDS_SmsLocale(F) F(helpAnswer)
QM_LOCALE_MAPPING(SmsLocale, QM_FIELDS_SmsLocale)
#undef QM_FIELDS_SmsLocale
#define QM_FIELDS_LevelInfo(F) F(title)
QM_LOCALE_MAPPING(LevelInfo, QM_FIELDS_LevelInfo)
#undef QM_FIELDS_LevelInfo
#define QM_FIELDS_LevelBeeInfo(F) F(description)
QM_LOCALE_MAPPING(LevelBeeInfo, QM_FIELDS_LevelBeeInfo)
#undef QM_FIELDS_LevelBeeInfo
#define QM_FIELDS_QuestReminderLocale(F) F(title)
QM_LOCALE_MAPPING(QuestReminderLocale, QM_FIELDS_QuestReminderLocale)
#undef QM_FIELDS_QuestReminderLocale
#define QM_FIELDS_FactReminderLocale(F) F(title)
QM_LOCALE_MAPPING(FactReminderLocale, QM_FIELDS_FactReminderLocale)
#undef QM_FIELDS_FactReminderLocale
#define QM_FIELDS_DecorReminder(F) F(description) F(futureDescription)
QM_LOCALE_MAPPING(DecorReminder, QM_FIELDS_DecorReminder)
#undef QM_FIELDS_DecorReminder
#define QM_FIELDS_ShowroomTimer(F) F(timerLabel)
QM_LOCALE_MAPPING(ShowroomTimer, QM_FIELDS_ShowroomTimer)
#undef QM_FIELDS_ShowroomTimer
#define QM_FIELDS_DecorPanel(F) F(simpleText) F(buyFor) F(advText) F(advDescription) F(advLoading) F(paidBgHead)
QM_LOCALE_MAPPING(DecorPanel, QM_FIELDS_DecorPanel)
#undef QM_FIELDS_DecorPanel
#define QM_FIELDS_WelcomeProgressBar(F) F(description)
QM_LOCALE_MAPPING(WelcomeProgressBar, QM_FIELDS_WelcomeProgressBar)
#undef QM_FIELDS_WelcomeProgressBar
#define QM_FIELDS_FriendsFeedPanel(F) F(invite) F(notification) F(addFriend) F(okInvite) F(okGift)
QM_LOCALE_MAPPING(FriendsFeedPanel, QM_FIELDS_FriendsFeedPanel)
#undef QM_FIELDS_FriendsFeedPanel
#define QM_FIELDS_PanelsLocale(F) F(lives) F(sms) F(levelInfo) F(levelBeeInfo) F(questReminder) F(factReminder) F(decorReminder) F(showroomTimer) F(decorPanel) F(welcomeProgressBar) F(friendsFeedPanel)
QM_LOCALE_MAPPING(PanelsLocale, QM_FIELDS_PanelsLocale)
#undef QM_FIELDS_PanelsLocale
#define QM_FIELDS_GameCycle(F) F(repairQuillmere) F(completeTasks) F(completeLevels)
QM_LOCALE_MAPPING(GameCycle, QM_FIELDS_GameCycle)
#undef QM_FIELDS_GameCycle
#define QM_FIELDS_LockBoost(F) F(title) F(description)
QM_LOCALE_MAPPING(LockBoost, QM_FIELDS_LockBoost)
#undef QM_FIELDS_LockBoost
#define QM_FIELDS_Welcome(F) F(playBtn) F(fbBtn) F(saveTitle)
QM_LOCALE_MAPPING(Welcome, QM_FIELDS_Welcome)
#undef QM_FIELDS_Welcome
#define QM_FIELDS_AllGoalsComplete(F) F(title) F(reward)
QM_LOCALE_MAPPING(AllGoalsComplete, QM_FIELDS_AllGoalsComplete)
#undef QM_FIELDS_AllGoalsComplete
#define QM_FIELDS_LevelWin(F) F(title)
QM_LOCALE_MAPPING(LevelWin, QM_FIELDS_LevelWin)
#undef QM_FIELDS_LevelWin
#define QM_FIELDS_LevelDoneAd(F) F(description) F(buttonAd)
QM_LOCALE_MAPPING(LevelDoneAd, QM_FIELDS_LevelDoneAd)
#undef QM_FIELDS_LevelDoneAd
#define QM_FIELDS_BoostDrop(F) F(title)
QM_LOCALE_MAPPING(BoostDrop, QM_FIELDS_BoostDrop)
#undef QM_FIELDS_BoostDrop
#define QM_FIELDS_Loader(F) F(title)
QM_LOCALE_MAPPING(Loader, QM_FIELDS_Loader)
#undef QM_FIELDS_Loader
#define QM_FIELDS_Tap(F) F(tapSkip) F(tapContinue)
QM_LOCALE_MAPPING(Tap, QM_FIELDS_Tap)
#undef QM_FIELDS_Tap
#define QM_FIELDS_ChapterComplete(F) F(title) F(adminTitle) F(hardcoreTitle) F(competitionTitle)
QM_LOCALE_MAPPING(ChapterComplete, QM_FIELDS_ChapterComplete)
#undef QM_FIELDS_ChapterComplete
#define QM_FIELDS_DoggyBankInfo(F) F(title) F(description) F(step1) F(step2) F(step3) F(levelComplete)
QM_LOCALE_MAPPING(DoggyBankInfo, QM_FIELDS_DoggyBankInfo)
#undef QM_FIELDS_DoggyBankInfo
#define QM_FIELDS_BattlePassInfo(F) F(title) F(description) F(step1) F(step2) F(step3) F(firstAttempt) F(secondAttempt) F(thirdAttempt) F(levelComplete)
QM_LOCALE_MAPPING(BattlePassInfo, QM_FIELDS_BattlePassInfo)
#undef QM_FIELDS_BattlePassInfo
#define QM_FIELDS_BattlePassShortQuestInfo(F) F(title) F(description) F(step1) F(step2) F(step3) F(step4) F(levelComplete)
QM_LOCALE_MAPPING(BattlePassShortQuestInfo, QM_FIELDS_BattlePassShortQuestInfo)
#undef QM_FIELDS_BattlePassShortQuestInfo
#define QM_FIELDS_PendingBattlePassDrops(F) F(title)
QM_LOCALE_MAPPING(PendingBattlePassDrops, QM_FIELDS_PendingBattlePassDrops)
#undef QM_FIELDS_PendingBattlePassDrops
#define QM_FIELDS_ShowroomInfo(F) F(title) F(description) F(completeLevelsLabel) F(levelCompleteDescription) F(decorDescription) F(rewardDescription)
QM_LOCALE_MAPPING(ShowroomInfo, QM_FIELDS_ShowroomInfo)
#undef QM_FIELDS_ShowroomInfo
#define QM_FIELDS_Hammer(F) F(title) F(description)
QM_LOCALE_MAPPING(Hammer, QM_FIELDS_Hammer)
#undef QM_FIELDS_Hammer
#define QM_FIELDS_Sledgehammer(F) F(title) F(description)
QM_LOCALE_MAPPING(Sledgehammer, QM_FIELDS_Sledgehammer)
#undef QM_FIELDS_Sledgehammer
#define QM_FIELDS_Glove(F) F(title) F(description)
QM_LOCALE_MAPPING(Glove, QM_FIELDS_Glove)
#undef QM_FIELDS_Glove
#define QM_FIELDS_LevelBoosterTip(F) F(hammer) F(sledgehammer) F(glove)
QM_LOCALE_MAPPING(LevelBoosterTip, QM_FIELDS_LevelBoosterTip)
#undef QM_FIELDS_LevelBoosterTip
#define QM_FIELDS_EventShopInfo(F) F(title) F(description) F(step1) F(step2) F(levelComplete)
QM_LOCALE_MAPPING(EventShopInfo, QM_FIELDS_EventShopInfo)
#undef QM_FIELDS_EventShopInfo
#define QM_FIELDS_DecorReward(F) F(titleDecor) F(titleSkin) F(titleDecorSkin) F(unlockOn) F(unlockInFuture)
QM_LOCALE_MAPPING(DecorReward, QM_FIELDS_DecorReward)
#undef QM_FIELDS_DecorReward
#define QM_FIELDS_StainedGlassCompleteOverlay(F) F(title) F(completeTitle) F(tapDescription)
QM_LOCALE_MAPPING(StainedGlassCompleteOverlay, QM_FIELDS_StainedGlassCompleteOverlay)
#undef QM_FIELDS_StainedGlassCompleteOverlay
#define QM_FIELDS_MysteryCaseOverlay(F) F(title)
QM_LOCALE_MAPPING(MysteryCaseOverlay, QM_FIELDS_MysteryCaseOverlay)
#undef QM_FIELDS_MysteryCaseOverlay
#define QM_FIELDS_Message(F) F(description)
QM_LOCALE_MAPPING(Message, QM_FIELDS_Message)
#undef QM_FIELDS_Message
#define QM_FIELDS_SpecialOfferPreview(F) F(singleDecor) F(multipleRewards)
QM_LOCALE_MAPPING(SpecialOfferPreview, QM_FIELDS_SpecialOfferPreview)
#undef QM_FIELDS_SpecialOfferPreview
#define QM_FIELDS_OverlaysLocale(F) F(cutsceneHider) F(fewhoursearlier) F(tobecontinued) F(stillsometimelater) F(andstill) F(gameCycle) F(lockBoost) F(welcome) F(allGoalsComplete) F(levelWin) F(levelDoneAd) F(boostDrop) F(loader) F(tap) F(chapterComplete) F(doggyBankInfo) F(hiverInfo) F(honeyRacingInfo) F(battlePassInfo) F(battlePassShortInfo) F(battlePassShortQuestInfo) F(pendingBattlePassDrops) F(showroom) F(lvlBoosterTip) F(eventShopInfo) F(decorReward) F(stainedGlassCompleteOverlay) F(mysteryCase) F(message) F(specialOfferPreview)
QM_LOCALE_MAPPING(OverlaysLocale, QM_FIELDS_OverlaysLocale)
#undef QM_FIELDS_OverlaysLocale
#define QM_FIELDS_PopupLocale(F) F(reshuffle) F(nomoves)
QM_LOCALE_MAPPING(PopupLocale, QM_FIELDS_PopupLocale)
#undef QM_FIELDS_PopupLocale
#define QM_FIELDS_Time(F) F(seconds) F(minutes) F(hours) F(days)
QM_LOCALE_MAPPING(Time, QM_FIELDS_Time)
#undef QM_FIELDS_Time
#define QM_FIELDS_SharedLocale(F) F(watchAdsButton) F(time)
QM_LOCALE_MAPPING(SharedLocale, QM_FIELDS_SharedLocale)
#undef QM_FIELDS_SharedLocale

} // namespace Norvellan::Game::Locale
