/*
 * Groups the texts of event windows into plain structs of strings, without methods or logic. Small
 * windows are flat records, while some events nest further structs for their own windows, and
 * BattlePass and BattlePassShort share BigPrize. A default-constructed record holds empty strings.
 * The structs are aggregates, so positional initialization depends on the order of their members.
 */
#pragma once

// The events' windows in the "windows" tree of the "locale" section: the
// passes, the races and leaderboards, the seasonal and the hardcore events.


#include <string>

namespace Norvellan::Game::Locale {

struct HardcoreEventLives {
    std::string title;
    std::string description;
    std::string time;
};

// Has the same three members as HardcoreEventComplete, but is a distinct type: one cannot be
// assigned to the other.
struct HardcoreEventWin {
    std::string title;
    std::string description;
    std::string okLabel;
};

// The only one of the hardcore event records here with a text about a decor.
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

// Held by value in both BattlePass and BattlePassShort, so a member added here appears in both,
// and each pass keeps its own copy of the texts. It must stay declared above them, because a
// by-value member needs a complete type.
struct BigPrize {
    std::string title;
    std::string notPayedDescription;
    std::string payedDescription;
    std::string canPickupDescription;
    // Two separate strings, unlike the other descriptions in this record, which have one each.
    std::string collectToPickupDescription0;
    std::string collectToPickupDescription1;
    std::string buyBtn;
    std::string takeBtn;
};

// Used by BattlePass only; BattlePassShort has no such member.
struct OpenStageWindow {
    std::string title;
    std::string description;
    std::string button;
};

// Combines the pass's own labels with four nested records. Its BuyGoldTicketWindow and HelpPanel
// are scoped to this struct and are not the types of the same names in BattlePassShort.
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
    // Texts that belong to the pass as a whole; those of its nested windows come after them.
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

// A smaller counterpart of BattlePass, not derived from it: a text added to one does not reach the
// other, and code written for one does not accept the other.
struct BattlePassShort {
    // Compared with the window in BattlePass, this one has no increasedLivesTitle, goldIncreace,
    // frame or descriptionNoAds.
    struct BuyGoldTicketWindow {
        std::string title;
        std::string description0;
        std::string description1;
        std::string uniquePet;
        std::string uniqueDecors;
        std::string uniqueRewards;
        std::string activateButton;
    };
    // Lacks the decorNotAvailableTitle of the BattlePass panel.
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

// Stands apart from BattlePassShort, which does not hold it as a member.
struct BattlePassShortQuest {
    std::string rewardTab;
    std::string questTab;
    std::string description;
    std::string reward;
    // The first and second noob quests have a description each, while the daily and long quests
    // have timer texts.
    std::string firstNoobQuestDescription;
    std::string secondNoobQuestDescription;
    std::string dailyQuestTimer;
    std::string longQuestTimer;
    std::string longQuestGoldenTicketDescription;
};

// The bank text sits outside the nested start window, so it can be read without going through that
// window's record.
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

// Wraps a single window, so its texts are reached through startWindow, as in LuckyCoupon.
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
    // The same pair of unclaimed reward texts is declared separately in MysteryCase and
    // HiverTournamentLocale, so each event can word them differently.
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
    // The tutorial has two hints with a member each, both separate from the general hint above.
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

struct ThreeCardsEvent {
    std::string title;
    std::string description;
    std::string playButton;
    std::string info;
    std::string bubble;
};

struct HiverStartWindow {
    std::string title;
    std::string description;
    std::string playButton;
};

// Five alternative titles share one reward text and one completion text.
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

struct HoneyRacingStartWindow {
    std::string title;
    std::string description;
    std::string playButton;
};

// Repeats the three members of HoneyRacingStartWindow and adds endTimer, as an unrelated type.
struct HoneyRacingLeaderboard {
    std::string title;
    std::string description;
    std::string playButton;
    std::string endTimer;
};

// One record covers both outcomes: winning and losing have their own titles but share the
// description and the continue texts.
struct HoneyRacingFinishWindow {
    std::string winTitle;
    std::string loseTitle;
    std::string continueButton;
    std::string tapToContinue;
    std::string description;
};

} // namespace Norvellan::Game::Locale
