#pragma once

// The records of the "locale" section: a tree whose leaves are all texts.
// Written by hand after the shipped section's member list; no tool makes
// them. Every member is a text or a record; a member added to the section
// needs its field here and in its record's list in LocaleRecords.cpp.

#include "Json/Json.h"

#include <string>

namespace Norvellan::Game::Locale {

struct InternetAlert {
    std::string title;
    std::string subtitle;
    std::string downloadBtn;
};

struct LastLevel {
    std::string title;
    std::string subtitle;
    std::string noDecorSubtitle;
    std::string okBtn;
};

struct LastQuest {
    std::string title;
    std::string subtitle;
    std::string okBtn;
};

struct LanguageSettings {
    std::string title;
};

struct MainSettings {
    std::string title;
    std::string signInDescription;
    std::string signInButton;
    std::string signOutButton;
    std::string languageButton;
    std::string helpButton;
    std::string advancedButton;
    std::string editAvatarButton;
    std::string exitButton;
    std::string deleteAccountButton;
    std::string personalDataButton;
    std::string soundSetting;
    std::string musicSetting;
    std::string notificationsSetting;
    std::string notificationsDescription;
    std::string advancedTitle;
};

struct Lives {
    std::string title;
    std::string unlimitedTitle;
    std::string enoughDescription;
    std::string unlimitedDescription;
    std::string timerDescription;
    std::string unlimitedTimerDescription;
    std::string playButton;
    std::string buyButton;
    std::string advInfo;
    std::string advCount;
    std::string moreLivesTitle;
    std::string moreLivesDescription;
};

struct ToSupport {
    std::string title;
    std::string description;
    std::string contactUsBtn;
    std::string notNowBtn;
    std::string mailPrefix;
};

struct RateUs {
    struct Reward {
        std::string title;
        std::string description;
        std::string pickUpButton;
    };
    std::string title;
    std::string description;
    std::string longDescription;
    std::string likeBtnText;
    std::string dislikeBtnText;
    std::string yesBtnText;
    std::string noBtnText;
    std::string likeText;
    ToSupport support;
    Reward reward;
};

struct RateUsWithDrop {
    std::string description;
};

struct RateUsThx {
    std::string title;
    std::string description;
    std::string closeBtn;
};

struct RateUsInGameReview {
    std::string title;
    std::string description;
    std::string sendBtn;
    std::string placeHolder;
};

struct StartLevel {
    std::string title;
    std::string description;
    std::string startButton;
    std::string middleDifficulty;
    std::string hardDifficulty;
    std::string showroomTitle;
    std::string advButton;
    std::string hardcoreTitle;
    std::string doubleJetDescription;
    std::string doubleJetWinstreakGardenDescription;
    std::string unlimitedBoostHint;
    std::string bonusDifficulty;
    std::string oneTryDifficultyTitle;
    std::string oneTryDifficultyRewardsDescription;
    std::string advButtonThreeCards;
};

struct RestartLevel {
    std::string title;
    std::string description;
    std::string playButton;
    std::string middleDifficulty;
    std::string hardDifficulty;
};

struct Bank {
    std::string title;
    std::string mostPopular;
    std::string bestPrice;
    std::string expandTitle;
    std::string sale;
    std::string watchAdsInfo;
    std::string watchAdsButton;
};

struct NotAvailable {
    std::string title;
    std::string description;
    std::string cancel;
};

struct Travel {
    NotAvailable notAvailable;
};

struct NoDecors {
    std::string title;
    std::string description;
    std::string cancel;
};

struct Showroom {
    std::string leftLabel;
    std::string description;
    std::string rightLabel;
    NotAvailable notAvailable;
    NoDecors noDecors;
};

struct Quest {
    std::string questBtn;
    std::string showroomBtn;
    std::string jumpInBtn;
    std::string completeBtn;
    std::string allDoneTitle;
    std::string allDoneDescription;
    std::string adsDescription;
    std::string adsButton;
    Travel travel;
    Showroom showroom;
};

struct SkipQuest {
    std::string title;
    std::string description;
    std::string cancel;
    std::string confirm;
};

struct Dialog {
    std::string skipBtn;
};

struct NotEnoughKeys {
    std::string title;
    std::string description_1;
    std::string description_2;
    std::string description_3;
    std::string playButton;
};

struct Quit {
    std::string title;
    std::string description;
    std::string cancel;
    std::string confirm;
};

struct ConfirmWindow {
    std::string title;
    std::string question;
    std::string cancel;
    std::string apply;
};

struct OutOfTurns {
    std::string title;
    std::string buyBtn;
    std::string watchBtn;
    std::string description1;
    std::string description2;
    std::string description3;
    std::string lastLife;
    std::string lastTicket;
    std::string winstreakInformer;
    std::string ticketLoss;
    std::string loseEntityDescription;
    std::string loseEntityStreak1;
    std::string loseEntityStreak2;
    std::string loseEntityStreak3;
    std::string loseEntityTickets;
    std::string loseEntityHiverTournament;
    std::string loseEntityWinstreakGardenZero;
    std::string loseEntityWinstreakGardenGrade;
    std::string battlepassAdditionalMoves;
    std::string oneTryDescription;
    std::string loseEntityOneTryDescription;
    ConfirmWindow confirmWindow;
};

struct NewBoost {
    std::string takeBtn;
    std::string titleForMoreOne;
    std::string descriptionForMoreOne;
};

struct OstrellaAuthorization {
    std::string title;
    std::string description;
    std::string authBtn;
};

struct FbSubscription {
    std::string title;
    std::string description;
    std::string mark1;
    std::string mark2;
    std::string mark3;
    std::string btnLabel;
};

struct FbSubscriptionSuccess {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct FbSubscriptionError {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct ShowroomReward {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct ShowroomIsFinished {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct ShowroomLives {
    std::string title;
    std::string enoughDescription;
    std::string okBtn;
};

struct ShowroomLootboxPanel {
    std::string title;
    std::string timerTitle;
    std::string categoriesTitle;
    std::string hintBubble;
};

struct ShowroomOutOfLightbulbsWindow {
    std::string title;
    std::string closeButton;
};

struct LevelQuit {
    std::string title;
    std::string continueBtn;
    std::string quitBtn;
    std::string description;
    std::string descriptionHardcore;
    std::string oneTryDescription;
};

struct AssetsUpdate {
    std::string title;
    std::string description;
    std::string completeDescription;
    std::string errorDescription;
    std::string startBtn;
    std::string pauseBtn;
    std::string playBtn;
    std::string repeatBtn;
};

struct DailyBonus {
    std::string title;
    std::string subTitle;
    std::string takeBtn;
    std::string advBtn;
    std::string nextBonusTime;
    std::string currencyTitle;
    std::string boostTitle;
    std::string decorTitle;
    std::string skinTitle;
    std::string dayTitle;
    std::string tomorrowTitle;
    std::string todayTitle;
    std::string bpTicketTitle;
    std::string dailyRewardTitle;
    std::string dailyCloudTitle;
    std::string advBtnInfo;
    std::string currencyKeyTitle;
};

struct SpecialOffer {
    std::string title;
    std::string description;
    std::string cancel;
};

struct AnimatedSpecialOffer {
    std::string title;
    std::string tapAnywhere;
    std::string timer;
};

struct TicketMultiplierSpecialOffer {
    std::string title;
    std::string head;
    std::string timer;
};

struct WithImageSpecialOffer {
    std::string title;
};

struct CascadeOffer {
    std::string title;
    std::string description;
    std::string helpDescription;
    std::string freeBtn;
};

struct KeysBeginnersOffer {
    std::string title;
    std::string keyDescription;
    std::string secretDescription;
    std::string buyButton;
};

struct SimpleSpecialOffer {
    std::string title;
    std::string buyButton;
};

struct DoubleSpecialOfferWithSkin {
    std::string title;
    std::string labelText;
};

struct DoggyBank {
    std::string title;
    std::string description;
    std::string fullDescription;
    std::string buyBtn;
    std::string full;
};

struct PaintsWindow {
    std::string title;
    std::string description;
    std::string button;
};

struct RestorePurchase {
    std::string title;
    std::string description;
    std::string takeBtn;
};

struct BankCanceled {
    std::string header;
    std::string text;
    std::string button;
};

struct BoostHint {
    std::string title;
    std::string description;
    std::string button;
};

struct HardcoreEventLives {
    std::string title;
    std::string description;
    std::string time;
};

struct HardcoreEventWin {
    std::string title;
    std::string description;
    std::string okLabel;
};

struct HardcoreEventInfo {
    std::string title;
    std::string description;
    std::string okLabel;
    std::string decorDescription;
};

struct HardcoreEventComplete {
    std::string title;
    std::string description;
    std::string okLabel;
};

struct EventShop {
    std::string description;
};

struct NoAds {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct SeasonEventInfo {
    std::string description;
    std::string okBtn;
};

struct StainedGlassEventInfo {
    std::string title;
    std::string description;
    std::string okBtn;
    std::string stageReward;
};

struct PrivacyPolicy {
    std::string description;
    std::string privacyButtonLabel;
    std::string acceptLabel;
    std::string cancelLabel;
};

struct BuyTurns {
    std::string moreOffers;
};

struct DecorDisabledAds {
    std::string title;
    std::string description;
    std::string cancel;
    std::string bubbleText;
    std::string adLoadingDescription;
};

struct NpcSkins {
    std::string tabInfo;
    std::string tabSkins;
    std::string buttonApply;
    std::string buttonAd;
    std::string buttonLock;
    std::string textLock;
    std::string textEvent;
    std::string lockHint;
    std::string noNetwork;
};

struct NotesPermissionWindow {
    std::string title;
    std::string description;
    std::string okBtn;
    std::string laterBtn;
};

struct SessionErrorWindow {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct MailWindow {
    std::string title;
};

struct BigPrize {
    std::string title;
    std::string notPayedDescription;
    std::string payedDescription;
    std::string canPickupDescription;
    std::string collectToPickupDescription0;
    std::string collectToPickupDescription1;
    std::string buyBtn;
    std::string takeBtn;
};

struct OpenStageWindow {
    std::string title;
    std::string description;
    std::string button;
};

struct BattlePass {
    struct BuyGoldTicketWindow {
        std::string title;
        std::string description0;
        std::string description1;
        std::string uniquePet;
        std::string uniqueDecors;
        std::string uniqueRewards;
        std::string increasedLivesTitle;
        std::string goldIncreace;
        std::string activateButton;
        std::string frame;
        std::string descriptionNoAds;
    };
    struct HelpPanel {
        std::string title;
        std::string paidTitle;
        std::string decorNotAvailableTitle;
        std::string button;
        std::string bigPrizeTitle;
    };
    std::string header;
    std::string text;
    std::string button;
    std::string itemTakeButton;
    std::string eventTitle;
    std::string eventDescription;
    std::string eventDescriptionSecond;
    std::string activationButton;
    std::string freeTabLabel;
    std::string goldTabLabel;
    std::string timerDescription;
    std::string freeMedalLabel;
    std::string goldMedalLabel;
    std::string continueLabel;
    std::string lockTooltip;
    std::string lockedFreeTooltip;
    std::string lockedPaidTooltip;
    std::string eventFinishedButtonText;
    std::string activationDecorDescription;
    std::string notPaidDecorDescription;
    std::string openStageButton;
    BuyGoldTicketWindow buyGoldTicketWindow;
    HelpPanel helpPanel;
    BigPrize bigPrize;
    OpenStageWindow openStageWindow;
};

struct BattlePassShort {
    struct BuyGoldTicketWindow {
        std::string title;
        std::string description0;
        std::string description1;
        std::string uniquePet;
        std::string uniqueDecors;
        std::string uniqueRewards;
        std::string activateButton;
    };
    struct HelpPanel {
        std::string title;
        std::string paidTitle;
        std::string button;
        std::string bigPrizeTitle;
    };
    std::string itemTakeButton;
    std::string eventDescription;
    std::string activationButton;
    std::string timerDescription;
    std::string continueLabel;
    std::string lockTooltip;
    std::string eventFinishedButtonText;
    std::string activationDecorDescription;
    std::string notPaidDecorDescription;
    BuyGoldTicketWindow buyGoldTicketWindow;
    HelpPanel helpPanel;
    BigPrize bigPrize;
};

struct BattlePassShortQuest {
    std::string rewardTab;
    std::string questTab;
    std::string description;
    std::string reward;
    std::string firstNoobQuestDescription;
    std::string secondNoobQuestDescription;
    std::string dailyQuestTimer;
    std::string longQuestTimer;
    std::string longQuestGoldenTicketDescription;
};

struct LuckyCoupon {
    struct StartWindow {
        std::string title;
        std::string description;
        std::string doubleBankLabel;
        std::string getButton;
    };
    std::string bankDescription;
    StartWindow startWindow;
};

struct DoubleKeys {
    struct StartWindow {
        std::string title;
        std::string description;
        std::string continueButton;
    };
    StartWindow startWindow;
};

struct BattlePassEventComplete {
    std::string title;
    std::string description;
    std::string okLabel;
};

struct Jackpot {
    std::string jackpot;
    std::string bigWin;
    std::string eventDescription;
    std::string nextSpinDescription;
    std::string playButton;
    std::string spinButton;
    std::string stopButton;
    std::string advButton;
    std::string afterSpinDescription;
    std::string claim;
    std::string unclaimedRewardTitle;
    std::string unclaimedRewardDescription;
};

struct RewardGroup {
    std::string getFreeCoins;
    std::string fbGroupDescription;
    std::string news;
};

struct SignIn {
    std::string title;
    std::string description;
    std::string appleBtn;
    std::string fbBtn;
};

struct AskIDFA {
    std::string title1;
    std::string title2;
    std::string description1;
    std::string description2;
    std::string okBtn1;
    std::string okBtn2;
    std::string rewardRefuse;
    std::string rewardAccept;
};

struct FatalErrorWindow {
    std::string title;
    std::string description;
    std::string okBtn;
};

struct SubscriptionOffer {
    std::string title;
    std::string notBoughtDescription;
    std::string notBoughtDescriptionDiscount;
    std::string boughtDescriptionHeader;
    std::string boughtDescriptionSmall;
    std::string boughtDescriptionTimeLeft;
    std::string getButton;
};

struct ThreePreciousBoxes {
    std::string title;
    std::string description;
    std::string keysLeftFirst;
    std::string keysLeftSecond;
    std::string continueButton;
    std::string unclaimedRewardTitle;
    std::string unclaimedRewardDescription;
};

struct MysteryCase {
    std::string nameOfEvent;
    std::string eventDescription;
    std::string suitcaseDescription;
    std::string progressDescription;
    std::string goldDescription;
    std::string hint;
    std::string grandPrize;
    std::string superReward;
    std::string billsFound;
    std::string billsFoundDescription;
    std::string quitDescription;
    std::string eventTimeOut;
    std::string eventNextFreeTry;
    std::string unclaimedRewardTitle;
    std::string unclaimedRewardDescription;
    std::string tutorialFirstHint;
    std::string tutorialSecondHint;
    std::string firstFailDescription;
};

struct WinstreakGarden {
    std::string nameOfEvent;
    std::string eventDescription;
    std::string currentReward;
    std::string continueButton;
};

struct RegularRewardedVideo {
    std::string curtainDescription;
    std::string eventDescription;
    std::string timer;
    std::string adsButton;
    std::string rewardDescription1;
    std::string rewardDescription2;
    std::string rewardDescription3;
    std::string rewardDescription4;
    std::string rewardDescription5;
    std::string rewardDescription6;
    std::string rewardDescription7;
    std::string rewardDescription8;
    std::string rewardDescription9;
    std::string rewardDescription10;
    std::string rewardReceived;
    std::string nextSessionDescription;
};

struct WebInternetAlert {
    std::string title;
    std::string subtitle;
    std::string okBtn;
    std::string retryBtn;
};

struct Map {
    std::string title;
    std::string flag;
};

struct WebGLSaveData {
    std::string title;
    std::string description;
};

struct WebGLAlert {
    std::string title;
    std::string description;
    std::string button;
};

struct Package {
    std::string title;
    std::string description;
    std::string btnLabel;
    std::string timerTitle;
    std::string timer;
    std::string bubbleTake;
};

struct Traffic {
    std::string title;
    std::string playButton;
    std::string description;
};

struct BPCompanionSpecialOffer {
    std::string description;
    std::string decorLabel;
    std::string decorPreview;
    std::string skinLabel;
};

struct ThreeCardsEvent {
    std::string title;
    std::string description;
    std::string playButton;
    std::string info;
    std::string bubble;
};

struct DeleteAccount {
    std::string title;
    std::string description;
    std::string confirm;
    std::string cancel;
    std::string mailPrefix;
};

struct InAppNotImplemented {
    std::string title;
    std::string description;
};

struct AvatarWindow {
    std::string title;
    std::string saveButton;
    std::string nicknamePlaceholder;
};

struct HiverStartWindow {
    std::string title;
    std::string description;
    std::string playButton;
};

struct HiverLeaderboard {
    std::string beesTitle;
    std::string spinnersTitle;
    std::string boostersTitle;
    std::string suitcasesTitle;
    std::string medalsTitle;
    std::string reward;
    std::string eventComplete;
};

struct HiverTournamentLocale {
    std::string unclaimedRewardDescription;
    std::string unclaimedRewardTitle;
};

struct AvatarNicknameWindow {
    std::string title;
    std::string setButton;
};

struct HoneyRacingStartWindow {
    std::string title;
    std::string description;
    std::string playButton;
};

struct HoneyRacingLeaderboard {
    std::string title;
    std::string description;
    std::string playButton;
    std::string endTimer;
};

struct HoneyRacingFinishWindow {
    std::string winTitle;
    std::string loseTitle;
    std::string continueButton;
    std::string tapToContinue;
    std::string description;
};

struct WindowsLocale {
    struct Reward {
        std::string buyBtn;
        std::string pickUpWithBonusBtn;
    };
    InternetAlert internetAlert;
    InternetAlert iapAlert;
    InternetAlert iapMSAlert;
    LastLevel lastLevel;
    LastQuest lastQuest;
    LanguageSettings languageSettings;
    MainSettings mainSettings;
    Lives lives;
    RateUs rate;
    RateUsWithDrop rateWithDrop;
    RateUsThx rateUsThx;
    RateUsInGameReview rateUsInGameReview;
    StartLevel startLevel;
    RestartLevel restartLevel;
    Bank bank;
    Quest quest;
    SkipQuest skipQuest;
    Dialog dialog;
    NotEnoughKeys notEnoughKeys;
    Quit quit;
    OutOfTurns outOfTurns;
    NewBoost newBoost;
    OstrellaAuthorization ostrellaAuthorization;
    FbSubscription fbSubscription;
    FbSubscriptionSuccess fbSubscriptionSuccess;
    FbSubscriptionError fbSubscriptionError;
    ShowroomReward showroomReward;
    ShowroomIsFinished showroomIsFinished;
    ShowroomLives showroomLives;
    ShowroomLootboxPanel showroomLootboxPanel;
    ShowroomOutOfLightbulbsWindow showroomOutOfLightbulbsWindow;
    LevelQuit levelQuit;
    AssetsUpdate assetsUpdate;
    Reward reward;
    DailyBonus dailyBonus;
    SpecialOffer specialOffer;
    AnimatedSpecialOffer animatedSpecialOffer;
    TicketMultiplierSpecialOffer ticketMultiplierSpecialOffer;
    WithImageSpecialOffer withImageSpecialOffer;
    CascadeOffer cascadeOffer;
    KeysBeginnersOffer keysBeginnersOffer;
    SimpleSpecialOffer simpleSpecialOffer;
    DoubleSpecialOfferWithSkin doubleSpecialOfferWithSkin;
    DoggyBank doggyBank;
    PaintsWindow paintsWindow;
    RestorePurchase restorePurchase;
    BankCanceled bank_canceled;
    BoostHint boostHint;
    HardcoreEventLives livesHardcore;
    HardcoreEventWin winHardcore;
    HardcoreEventInfo infoHardcore;
    HardcoreEventComplete hardcoreEventComplete;
    EventShop eventShop;
    NoAds noAds;
    SeasonEventInfo seasonEventInfo;
    StainedGlassEventInfo stainedGlassEventInfo;
    StainedGlassEventInfo stainedGlassFinishWindow;
    StainedGlassEventInfo stainedGlassCompleteWindow;
    PrivacyPolicy privacyPolicy;
    BuyTurns buyTurns;
    DecorDisabledAds decorDisabledAds;
    NpcSkins npcSkins;
    NotesPermissionWindow notesPermissionWindow;
    SessionErrorWindow sessionErrorWindow;
    MailWindow mail;
    BattlePass battlepass;
    BattlePassShort battlepassShort;
    BattlePassShortQuest battlepassShortQuest;
    LuckyCoupon luckyCoupon;
    DoubleKeys doubleKeys;
    BattlePassEventComplete battlePassEventComplete;
    Jackpot jackpot;
    RewardGroup rewardGroup;
    SignIn signIn;
    AskIDFA askIDFA;
    FatalErrorWindow fatalErrorWindow;
    SubscriptionOffer subscriptionOffer;
    ThreePreciousBoxes threePreciousBoxes;
    MysteryCase mysteryCase;
    WinstreakGarden winstreakGarden;
    RegularRewardedVideo regularRewardedVideo;
    WebInternetAlert webInternetAlert;
    Map map;
    WebGLSaveData webGLSaveData;
    WebGLAlert webGLAlert;
    Package packagePrize;
    Traffic traffic;
    BPCompanionSpecialOffer bPCompanionSpecialOffer;
    ThreeCardsEvent threeCardsEvent;
    DeleteAccount deleteAccount;
    InAppNotImplemented inAppNotImplemented;
    AvatarWindow avatarWindow;
    HiverStartWindow hiverStartWindow;
    HiverLeaderboard hiverLeaderboard;
    HiverTournamentLocale hiverTournament;
    AvatarNicknameWindow avatarNicknameWindow;
    HoneyRacingStartWindow honeyRacingStartWindow;
    HoneyRacingLeaderboard honeyRacingLeaderboard;
    HoneyRacingFinishWindow honeyRacingFinishWindow;
};

struct LivesLocale {
    std::string full;
};

struct SmsLocale {
    std::string helpAnswer;
};

struct LevelInfo {
    std::string title;
};

struct LevelBeeInfo {
    std::string description;
};

struct QuestReminderLocale {
    std::string title;
};

struct FactReminderLocale {
    std::string title;
};

struct DecorReminder {
    std::string description;
    std::string futureDescription;
};

struct ShowroomTimer {
    std::string timerLabel;
};

struct DecorPanel {
    std::string simpleText;
    std::string buyFor;
    std::string advText;
    std::string advDescription;
    std::string advLoading;
    std::string paidBgHead;
};

struct WelcomeProgressBar {
    std::string description;
};

struct FriendsFeedPanel {
    std::string invite;
    std::string notification;
    std::string addFriend;
    std::string okInvite;
    std::string okGift;
};

struct PanelsLocale {
    LivesLocale lives;
    SmsLocale sms;
    LevelInfo levelInfo;
    LevelBeeInfo levelBeeInfo;
    QuestReminderLocale questReminder;
    FactReminderLocale factReminder;
    DecorReminder decorReminder;
    ShowroomTimer showroomTimer;
    DecorPanel decorPanel;
    WelcomeProgressBar welcomeProgressBar;
    FriendsFeedPanel friendsFeedPanel;
};

struct GameCycle {
    std::string repairQuillmere;
    std::string completeTasks;
    std::string completeLevels;
};

struct LockBoost {
    std::string title;
    std::string description;
};

struct Welcome {
    std::string playBtn;
    std::string fbBtn;
    std::string saveTitle;
};

struct AllGoalsComplete {
    std::string title;
    std::string reward;
};

struct LevelWin {
    std::string title;
};

struct LevelDoneAd {
    std::string description;
    std::string buttonAd;
};

struct BoostDrop {
    std::string title;
};

struct Loader {
    std::string title;
};

struct Tap {
    std::string tapSkip;
    std::string tapContinue;
};

struct ChapterComplete {
    std::string title;
    std::string adminTitle;
    std::string hardcoreTitle;
    std::string competitionTitle;
};

struct DoggyBankInfo {
    std::string title;
    std::string description;
    std::string step1;
    std::string step2;
    std::string step3;
    std::string levelComplete;
};

using HiverInfo = DoggyBankInfo;

using HoneyRacingInfo = DoggyBankInfo;

struct BattlePassInfo {
    std::string title;
    std::string description;
    std::string step1;
    std::string step2;
    std::string step3;
    std::string firstAttempt;
    std::string secondAttempt;
    std::string thirdAttempt;
    std::string levelComplete;
};

using BattlePassShortInfo = BattlePassInfo;

struct BattlePassShortQuestInfo {
    std::string title;
    std::string description;
    std::string step1;
    std::string step2;
    std::string step3;
    std::string step4;
    std::string levelComplete;
};

struct PendingBattlePassDrops {
    std::string title;
};

struct ShowroomInfo {
    std::string title;
    std::string description;
    std::string completeLevelsLabel;
    std::string levelCompleteDescription;
    std::string decorDescription;
    std::string rewardDescription;
};

struct Hammer {
    std::string title;
    std::string description;
};

struct Sledgehammer {
    std::string title;
    std::string description;
};

struct Glove {
    std::string title;
    std::string description;
};

struct LevelBoosterTip {
    Hammer hammer;
    Sledgehammer sledgehammer;
    Glove glove;
};

struct EventShopInfo {
    std::string title;
    std::string description;
    std::string step1;
    std::string step2;
    std::string levelComplete;
};

struct DecorReward {
    std::string titleDecor;
    std::string titleSkin;
    std::string titleDecorSkin;
    std::string unlockOn;
    std::string unlockInFuture;
};

struct StainedGlassCompleteOverlay {
    std::string title;
    std::string completeTitle;
    std::string tapDescription;
};

struct MysteryCaseOverlay {
    std::string title;
};

struct Message {
    std::string description;
};

struct SpecialOfferPreview {
    std::string singleDecor;
    std::string multipleRewards;
};

struct OverlaysLocale {
    std::string cutsceneHider;
    std::string fewhoursearlier;
    std::string tobecontinued;
    std::string stillsometimelater;
    std::string andstill;
    GameCycle gameCycle;
    LockBoost lockBoost;
    Welcome welcome;
    AllGoalsComplete allGoalsComplete;
    LevelWin levelWin;
    LevelDoneAd levelDoneAd;
    BoostDrop boostDrop;
    Loader loader;
    Tap tap;
    ChapterComplete chapterComplete;
    DoggyBankInfo doggyBankInfo;
    HiverInfo hiverInfo;
    HoneyRacingInfo honeyRacingInfo;
    BattlePassInfo battlePassInfo;
    BattlePassShortInfo battlePassShortInfo;
    BattlePassShortQuestInfo battlePassShortQuestInfo;
    PendingBattlePassDrops pendingBattlePassDrops;
    ShowroomInfo showroom;
    LevelBoosterTip lvlBoosterTip;
    EventShopInfo eventShopInfo;
    DecorReward decorReward;
    StainedGlassCompleteOverlay stainedGlassCompleteOverlay;
    MysteryCaseOverlay mysteryCase;
    Message message;
    SpecialOfferPreview specialOfferPreview;
};

struct PopupLocale {
    std::string reshuffle;
    std::string nomoves;
};

struct Time {
    std::string seconds;
    std::string minutes;
    std::string hours;
    std::string days;
};

struct SharedLocale {
    std::string watchAdsButton;
    Time time;
};

#define QM_LOCALE_RECORDS(X) \
    X(InternetAlert) \
    X(LastLevel) \
    X(LastQuest) \
    X(LanguageSettings) \
    X(MainSettings) \
    X(Lives) \
    X(ToSupport) \
    X(RateUs::Reward) \
    X(RateUs) \
    X(RateUsWithDrop) \
    X(RateUsThx) \
    X(RateUsInGameReview) \
    X(StartLevel) \
    X(RestartLevel) \
    X(Bank) \
    X(NotAvailable) \
    X(Travel) \
    X(NoDecors) \
    X(Showroom) \
    X(Quest) \
    X(SkipQuest) \
    X(Dialog) \
    X(NotEnoughKeys) \
    X(Quit) \
    X(ConfirmWindow) \
    X(OutOfTurns) \
    X(NewBoost) \
    X(OstrellaAuthorization) \
    X(FbSubscription) \
    X(FbSubscriptionSuccess) \
    X(FbSubscriptionError) \
    X(ShowroomReward) \
    X(ShowroomIsFinished) \
    X(ShowroomLives) \
    X(ShowroomLootboxPanel) \
    X(ShowroomOutOfLightbulbsWindow) \
    X(LevelQuit) \
    X(AssetsUpdate) \
    X(DailyBonus) \
    X(SpecialOffer) \
    X(AnimatedSpecialOffer) \
    X(TicketMultiplierSpecialOffer) \
    X(WithImageSpecialOffer) \
    X(CascadeOffer) \
    X(KeysBeginnersOffer) \
    X(SimpleSpecialOffer) \
    X(DoubleSpecialOfferWithSkin) \
    X(DoggyBank) \
    X(PaintsWindow) \
    X(RestorePurchase) \
    X(BankCanceled) \
    X(BoostHint) \
    X(HardcoreEventLives) \
    X(HardcoreEventWin) \
    X(HardcoreEventInfo) \
    X(HardcoreEventComplete) \
    X(EventShop) \
    X(NoAds) \
    X(SeasonEventInfo) \
    X(StainedGlassEventInfo) \
    X(PrivacyPolicy) \
    X(BuyTurns) \
    X(DecorDisabledAds) \
    X(NpcSkins) \
    X(NotesPermissionWindow) \
    X(SessionErrorWindow) \
    X(MailWindow) \
    X(BigPrize) \
    X(OpenStageWindow) \
    X(BattlePass::BuyGoldTicketWindow) \
    X(BattlePass::HelpPanel) \
    X(BattlePass) \
    X(BattlePassShort::BuyGoldTicketWindow) \
    X(BattlePassShort::HelpPanel) \
    X(BattlePassShort) \
    X(BattlePassShortQuest) \
    X(LuckyCoupon::StartWindow) \
    X(LuckyCoupon) \
    X(DoubleKeys::StartWindow) \
    X(DoubleKeys) \
    X(BattlePassEventComplete) \
    X(Jackpot) \
    X(RewardGroup) \
    X(SignIn) \
    X(AskIDFA) \
    X(FatalErrorWindow) \
    X(SubscriptionOffer) \
    X(ThreePreciousBoxes) \
    X(MysteryCase) \
    X(WinstreakGarden) \
    X(RegularRewardedVideo) \
    X(WebInternetAlert) \
    X(Map) \
    X(WebGLSaveData) \
    X(WebGLAlert) \
    X(Package) \
    X(Traffic) \
    X(BPCompanionSpecialOffer) \
    X(ThreeCardsEvent) \
    X(DeleteAccount) \
    X(InAppNotImplemented) \
    X(AvatarWindow) \
    X(HiverStartWindow) \
    X(HiverLeaderboard) \
    X(HiverTournamentLocale) \
    X(AvatarNicknameWindow) \
    X(HoneyRacingStartWindow) \
    X(HoneyRacingLeaderboard) \
    X(HoneyRacingFinishWindow) \
    X(WindowsLocale::Reward) \
    X(WindowsLocale) \
    X(LivesLocale) \
    X(SmsLocale) \
    X(LevelInfo) \
    X(LevelBeeInfo) \
    X(QuestReminderLocale) \
    X(FactReminderLocale) \
    X(DecorReminder) \
    X(ShowroomTimer) \
    X(DecorPanel) \
    X(WelcomeProgressBar) \
    X(FriendsFeedPanel) \
    X(PanelsLocale) \
    X(GameCycle) \
    X(LockBoost) \
    X(Welcome) \
    X(AllGoalsComplete) \
    X(LevelWin) \
    X(LevelDoneAd) \
    X(BoostDrop) \
    X(Loader) \
    X(Tap) \
    X(ChapterComplete) \
    X(DoggyBankInfo) \
    X(BattlePassInfo) \
    X(BattlePassShortQuestInfo) \
    X(PendingBattlePassDrops) \
    X(ShowroomInfo) \
    X(Hammer) \
    X(Sledgehammer) \
    X(Glove) \
    X(LevelBoosterTip) \
    X(EventShopInfo) \
    X(DecorReward) \
    X(StainedGlassCompleteOverlay) \
    X(MysteryCaseOverlay) \
    X(Message) \
    X(SpecialOfferPreview) \
    X(OverlaysLocale) \
    X(PopupLocale) \
    X(Time) \
    X(SharedLocale) \

#define QM_LOCALE_DECLARE(Type) QM_JSON_RECORD(Type)
QM_LOCALE_RECORDS(QM_LOCALE_DECLARE)
#undef QM_LOCALE_DECLARE

} // namespace Norvellan::Game::Locale
