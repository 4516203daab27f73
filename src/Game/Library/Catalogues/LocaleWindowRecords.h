/*
 * Declares plain records of std::string texts, grouped by window, which WindowsLocale gathers by
 * value into one tree. A text is reached by walking the members, for instance
 * quest.showroom.noDecors.title. The records here have no methods and no pointers: copying one
 * copies its texts, and a text that was not assigned reads as an empty string. The order of
 * definitions counts, since a record held by value must be complete before its holder; that is why
 * WindowsLocale comes last and why the two headers with the remaining member types are included
 * first.
 */
#pragma once

// The "windows" tree of the "locale" section: its root record and the windows
// of play, quests, the showroom, the settings and the account; the shop's and
// the events' windows are in their own headers.

#include "Game/Library/Catalogues/LocaleEventWindowRecords.h"
#include "Game/Library/Catalogues/LocaleShopWindowRecords.h"

#include <string>

namespace Norvellan::Game::Locale {

// Shared by three members of WindowsLocale: internetAlert, iapAlert and iapMSAlert. Each holds its
// own strings, but a field added or renamed here changes all three. WebInternetAlert is a separate
// type, with okBtn and retryBtn in place of downloadBtn.
struct InternetAlert {
    std::string title;
    std::string subtitle;
    std::string downloadBtn;
};

// Both subtitles are held at once and no flag says which applies, so the code that shows the text
// has to choose between subtitle and noDecorSubtitle.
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

// Sign-in and sign-out texts sit side by side: the record keeps wording only, not the state of the
// account. advancedTitle is a second heading, independent of title.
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

// Only the field names tell the limited and unlimited wording apart: title, enoughDescription and
// timerDescription have the counterparts unlimitedTitle, unlimitedDescription and
// unlimitedTimerDescription. Code that switches between the two should switch them together, or
// the texts would mix.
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

// RateUs holds this by value, so it has to stay defined above RateUs.
struct ToSupport {
    std::string title;
    std::string description;
    std::string contactUsBtn;
    std::string notNowBtn;
    std::string mailPrefix;
};

// Carries two nested records besides its own texts, so rate.title, rate.support.title and
// rate.reward.title are three separate strings.
struct RateUs {
    // Nested, so its name does not clash with WindowsLocale::Reward, which has different fields.
    // Outside RateUs it is written RateUs::Reward.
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

// Not derived from RateUs, so it inherits no title or button text; a reader that needs those must
// take them from another record.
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

// Each difficulty has its own field rather than an entry in a list, so naming a further difficulty
// means a new field here, and one in RestartLevel too if it is to be named there.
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

// middleDifficulty and hardDifficulty are separate strings from the StartLevel fields of the same
// name: changing one leaves the other as it was. bonusDifficulty has no counterpart here.
struct RestartLevel {
    std::string title;
    std::string description;
    std::string playButton;
    std::string middleDifficulty;
    std::string hardDifficulty;
};

// Used by both Travel and Showroom, each with its own copy: quest.travel.notAvailable.title and
// quest.showroom.notAvailable.title may differ.
struct NotAvailable {
    std::string title;
    std::string description;
    std::string cancel;
};

struct Travel {
    NotAvailable notAvailable;
};

// Has the same three fields as NotAvailable but is a distinct type, so neither can be assigned to
// the other and a field added to one does not reach the other.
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

// The deepest branch of the records defined here: quest.travel.notAvailable.title passes through
// three records before it reaches the string. Travel and Showroom are held by value and must stay
// defined above.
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

// The numbered descriptions are spelled with an underscore, unlike description1 to description3 in
// OutOfTurns, so code that reads one record does not compile unchanged against the other.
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

// Within this header only OutOfTurns holds it. The accepting button is named apply, where Quit and
// SkipQuest name theirs confirm.
struct ConfirmWindow {
    std::string title;
    std::string question;
    std::string cancel;
    std::string apply;
};

// Numbered texts are separate fields, not an array. Code that picks loseEntityStreak1 to
// loseEntityStreak3 by a number needs its own mapping, and a number outside 1 to 3 has no text.
// The winstreak garden likewise has one field for zero and another for a grade.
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

// Has the same three fields as FbSubscriptionError and ShowroomReward, among others, yet each is
// its own type: a function that takes one does not accept another.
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

// Holds the wording for the start, the completion and the failure of an update together. The
// record does not track progress, so its user picks the description and the button that fit the
// moment.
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

struct BoostHint {
    std::string title;
    std::string description;
    std::string button;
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

struct SignIn {
    std::string title;
    std::string description;
    std::string appleBtn;
    std::string fbBtn;
};

// title, description and okBtn come in two sets numbered 1 and 2. Read a whole set at a time,
// since title1 with description2 would join texts from different sets. rewardRefuse and
// rewardAccept stand outside the numbering.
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

struct WebInternetAlert {
    std::string title;
    std::string subtitle;
    std::string okBtn;
    std::string retryBtn;
};

// flag is a text like title, not a boolean, so it cannot be tested directly as a condition.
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

struct Traffic {
    std::string title;
    std::string playButton;
    std::string description;
};

struct DeleteAccount {
    std::string title;
    std::string description;
    std::string confirm;
    std::string cancel;
    std::string mailPrefix;
};

struct AvatarWindow {
    std::string title;
    std::string saveButton;
    std::string nicknamePlaceholder;
};

struct AvatarNicknameWindow {
    std::string title;
    std::string setButton;
};

// Member names do not always follow the type names: RateUs is rate, MailWindow is mail,
// BankCanceled is bank_canceled and HardcoreEventLives is livesHardcore. Take the spelling from
// this list, not from the type.
struct WindowsLocale {
    // Inside WindowsLocale the bare name Reward means this record and hides any Reward of the
    // enclosing namespace. It has no title or description, unlike RateUs::Reward.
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
    // The type is not defined above but comes in through an included header, as do those of
    // dailyBonus and the event windows below. Members held by value need the full definition, so a
    // forward declaration would not be enough.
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
    // One type serves this member and the next two. They are filled independently, but a change to
    // the fields of StainedGlassEventInfo affects all three windows.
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

} // namespace Norvellan::Game::Locale
