/*
 * Defines the small records as plain structs of strings, builds the panels, overlays, popup and
 * shared roots from them, then runs one macro list over the whole tree to declare each type to the
 * JSON layer. Parts come before the root that holds them, since a member held by value needs a
 * complete type. The windows types arrive through the include, before the list names them. A
 * default-built tree has an empty string in every leaf; LocaleLibrary::Texts returns such a tree
 * before a load, and LocaleLibrary::Or puts a fallback in place of an empty text.
 */
#pragma once

// The records of the "locale" section: a tree whose leaves are all texts.
// Written by hand after the shipped section's member list; no tool makes
// them. Every member is a text or a record; a member added to the section
// needs its field here and in its record's list in LocaleRecords.cpp. The
// "windows" tree is in LocaleWindowRecords.h; the panels, overlays, popup and
// shared trees and the list of every record are here.

#include "Game/Library/Catalogues/LocaleWindowRecords.h"
#include "Json/Json.h"

#include <string>

namespace Norvellan::Game::Locale {

// Not named Lives, because that name already belongs to a windows record in this same namespace.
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

// Holds texts only; choosing between buyFor, advText and advLoading is left to the code that reads
// them. A reader gets one as LocaleLibrary::Texts().panels.decorPanel.buyFor.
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

// Root of the "panels" tree. Member names differ from their type names in places (lives is a
// LivesLocale, questReminder a QuestReminderLocale), and it is the member names that the field
// list in LocaleRecords.cpp repeats.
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

// A record with a single text is still a record: the text is reached as overlays.levelWin.title.
// Turning levelWin into a plain string would break that path and leave the type's entries in both
// lists without a struct.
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

// Shared by three members of OverlaysLocale: doggyBankInfo, and hiverInfo and honeyRacingInfo
// through the aliases below. Each member is its own object with its own texts, but the shape is
// common, so a field added for one appears in all three. One entry in the record list and one
// field list serve them all.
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

// Also the type of battlePassShortInfo through the alias below, so a change of shape reaches both
// members. The steps and attempts are separate named fields, not arrays; code that works from a
// number has to map it to a field itself, for example attempt 2 to secondAttempt.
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

// A type of its own rather than another alias of BattlePassInfo, because the shape differs: it has
// step4 and no attempt texts. It therefore needs its own entry in the record list and its own
// field list.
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

// Held by OverlaysLocale under the shorter name showroom. The windows tree has a separate type
// called Showroom, so the two must not be confused when a field is added.
struct ShowroomInfo {
    std::string title;
    std::string description;
    std::string completeLevelsLabel;
    std::string levelCompleteDescription;
    std::string decorDescription;
    std::string rewardDescription;
};

// Hammer, Sledgehammer and Glove have the same two texts but are three distinct types, not
// aliases. Each has its own entry and field list, and a text added to one does not reach the other
// two.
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

// Groups the three tool records one level deeper than most overlay texts: the hammer's title is
// overlays.lvlBoosterTip.hammer.title.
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

// Carries the Overlay suffix because MysteryCase is already a windows record in this namespace.
// OverlaysLocale still calls its member mysteryCase.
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

// Root of the "overlays" tree. It mixes levels: the first five members are texts held directly,
// the rest are records. A direct text is read as overlays.andstill, a nested one as
// overlays.tap.tapSkip. The order of members matches the field list in LocaleRecords.cpp, which
// keeps a missing name easy to spot.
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

// Root of the "popup" tree; both texts sit directly in it, with no records between.
struct PopupLocale {
    std::string reshuffle;
    std::string nomoves;
};

// Holds one text for each unit and does no formatting or choice of plural; the reader picks the
// unit and combines it with a number.
struct Time {
    std::string seconds;
    std::string minutes;
    std::string hours;
    std::string days;
};

// Root of the "shared" tree. Its watchAdsButton is separate from the member of the same name in
// Bank: changing one text leaves the other as it was.
struct SharedLocale {
    std::string watchAdsButton;
    Time time;
};

// Names each record type once and applies X to it, so one list can serve several purposes. Aliases
// are left out, as HiverInfo would only name DoggyBankInfo a second time. Nested types are written
// with their owner, so the names resolve only where Norvellan::Game::Locale is in scope. The last
// entry also ends in a backslash, which makes the blank line after it the end of the macro;
// deleting that blank line would draw the line that follows into the list.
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

// Adapts the list to QM_JSON_RECORD, giving one declaration for each type; the first entry becomes
// QM_JSON_RECORD(InternetAlert). This wrapper is undefined straight after use, while
// QM_LOCALE_RECORDS stays defined for code that includes this header.
#define QM_LOCALE_DECLARE(Type) QM_JSON_RECORD(Type)
// Must stay below every struct and inside the namespace, since the expansion uses the type names
// unqualified.
QM_LOCALE_RECORDS(QM_LOCALE_DECLARE)
#undef QM_LOCALE_DECLARE

} // namespace Norvellan::Game::Locale
