#include "Game/Scenes/Match3/AfterLevelShowController.h"
#include "Game/Scenes/Match3/AfterLevelShowControllerCreator.h"
#include "Game/Scenes/Match3/Match3Scene.h"

#include "Engines/Match3/Models/M3.h"
#include "Game/Scenes/Match3/IMatch3Events.h"
#include "LevelEndStandIns.h"
#include "Match3SceneStandIns.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace AfterLevelShowControllerTests {

namespace {

using namespace Norvellan;
using TestSupport::CallLog;

// By default there is no paint streak. Tests change only the two fields; the drop and the saving
// of the streak do nothing here.
class FakePaints final : public Game::IPaintsEvent {
public:
    bool IsReadyToShow() const override { return ready; }
    int WinStreak() const override { return winStreak; }
    Game::StartBonusList GetDropByWinstreak() const override { return {}; }
    void SaveTempWinStreak() override {}
    bool ready = false;
    int winStreak = 0;
};

// What the sequence reported, with the boost reduced to its id so that the defaulted comparison
// needs no library item.
struct Result {
    bool showRestartLevelWindow = false;
    std::optional<int> boostId;
    bool operator==(const Result&) const = default;
};

// The sequences run against recording stand-ins of the player, the events,
// the overlays and the windows, with a scene for the target level.
class AfterLevelShowControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The id equals the player's current level set below, which makes this the player's own
        // level. Player and scene are given pointers to this one item, so a test changes the level
        // by changing the item.
        item.id = 42;
        item.order = 3;
        item.hardness = static_cast<int>(Game::ELevelHardness::Easy);
        // A win unlocks boosts 1 and 2.
        item.drop = {
            nlohmann::json::parse(R"({"id":2,"data":{"boost":[{"boostID":1,"count":1},{"boostID":2,"count":1}]}})")
                .get<Game::DropData>()};
        // Failures needed before a loss offers a boost: the cases with a fail streak of 3 reach
        // it.
        control.failsForHint = 3;
        scene = std::make_unique<Game::Match3Scene>(control, [] { return nullptr; });
        player.currentLevelId = 42;
        player.playedUsualLevel = &item;
        player.usualLevel = &item;
        eventsPlayer.paints = &paints;
    }
    void SetLevel(bool debugMode) { scene->SetLevelToPlay(&item, {}, debugMode, nullptr); }

    // Begins the sequence; the result once it has reported.
    void Begin(bool isVictory, bool isManual)
    {
        // Kept in a member because a sequence with open overlays outlasts this call. A second
        // Begin replaces the controller, and with it the earlier sequence.
        controller = Game::AfterLevelShowControllerCreator::CreateShowController(isVictory);
        controller->BeginShow(isManual, [this](bool showRestart, std::optional<Game::BoostLibItem> boost) {
            // Guards the one-report rule, so a test that begins again has to reset the result
            // first.
            ASSERT_FALSE(result) << "reported twice";
            result = Result{showRestart, boost ? std::optional<int>(boost->id) : std::nullopt};
        });
    }
    // The events and passes of a player who has them all.
    void GiveEveryEvent()
    {
        player.stainedGlass = &stainedGlass;
        player.threeBoxes = &threeBoxes;
        player.jackpot = &jackpot;
        player.regularPass = &regularPass;
        player.shortPass = &shortPass;
        player.doggyBankReady = true;
        player.adsAvailable = true;
    }

    Match3::M3 engine;
    Game::ControlLibraryClient control;
    Game::LevelLibItem item;
    std::unique_ptr<Game::Match3Scene> scene;
    // Shared by the recorders below and declared before them, since they are constructed with it.
    CallLog log;
    TestSupport::FakeOnline online;
    TestSupport::RecordingAfterLevelPlayer player{log};
    TestSupport::FakePlayer eventsPlayer;
    FakePaints paints;
    TestSupport::RecordingOverlays overlays{log};
    TestSupport::RecordingWindows windows{log};
    TestSupport::FakeStainedGlass stainedGlass{log};
    TestSupport::FakeThreeBoxes threeBoxes{log};
    TestSupport::FakeJackpot jackpot;
    TestSupport::FakeHardcore hardcore{log};
    TestSupport::FakeBattlePass regularPass{log, "Regular"};
    TestSupport::FakeBattlePass shortPass{log, "Short"};
    std::unique_ptr<Game::AfterLevelShowController> controller;
    std::optional<Result> result;
};

TEST_F(AfterLevelShowControllerTest, AWinSettlesTheBookkeepingRecordsAndPaysTheWinBeforeItShowsTheOverlaysOneAtATime)
{
    SetLevel(false);
    GiveEveryEvent();
    // Overlays now stay open until Finish is called, so the log after Begin shows exactly what
    // happens before the first answer.
    overlays.deferred = true;
    Begin(true, false);
    EXPECT_EQ(log, (CallLog{"UnreserveLife win", "StainedGlass.AddOpenedPart", "Regular.OnLevelWin", "Short.OnLevelWin",
                            "SetStartLevelBoost 0", "FinishLevel win", "PayLevelWin", "DoggyBankOverlay"}));
    // Splits the log at the first answer. In the loop, a Finish with no overlay waiting fails the
    // test, so a sequence that never reports cannot hang it.
    log.clear();
    // Each overlay waits for the one before; the answer comes after the last.
    while (!result)
        ASSERT_TRUE(overlays.Finish());
    // The box key is added only once the stained glass overlay has been answered, so it belongs to
    // the shows and not to the bookkeeping before them.
    EXPECT_EQ(log, (CallLog{"StainedGlassOverlay win", "ThreeBoxes.AddKey", "ThreeBoxesOverlay", "LevelWinOverlay",
                            "NewBoostWindow 2", "JackpotOverlay", "LevelDoneAdOverlay"}));
    EXPECT_EQ(result, (Result{false, std::nullopt}));
}

TEST_F(AfterLevelShowControllerTest, AWinOfflineOrAfterAFailureShowsNoDoggyBankAndNoAdvert)
{
    SetLevel(false);
    player.doggyBankReady = true;
    player.adsAvailable = true;
    // The doggy bank is ready and adverts are available, so being offline is the only reason that
    // neither appears in the log.
    online.online = false;
    Begin(true, false);
    EXPECT_EQ(log, (CallLog{"UnreserveLife win", "SetStartLevelBoost 0", "FinishLevel win", "PayLevelWin",
                            "LevelWinOverlay", "NewBoostWindow 2"}));
    online.online = true;
    // Back online after one failure, the doggy bank overlay returns while the advert still stays
    // away.
    player.failStreak = 1;
    log.clear();
    result.reset();
    Begin(true, false);
    EXPECT_EQ(log, (CallLog{"UnreserveLife win", "SetStartLevelBoost 0", "FinishLevel win", "PayLevelWin",
                            "DoggyBankOverlay", "LevelWinOverlay", "NewBoostWindow 2"}));
}

TEST_F(AfterLevelShowControllerTest, ADebugWinTouchesNoLifeEventOrPassButStillRecordsAndShowsTheWin)
{
    SetLevel(true);
    GiveEveryEvent();
    // Boxes and jackpot are taken away again, while the stained glass, both passes, the doggy bank
    // and the adverts remain. Their absence from the log is therefore due to debug mode.
    player.threeBoxes = nullptr;
    player.jackpot = nullptr;
    // In debug mode the level shown is the target, not the player's current one.
    player.currentLevelId = 7;
    Begin(true, false);
    EXPECT_EQ(log, (CallLog{"FinishLevel win", "PayLevelWin", "LevelWinOverlay", "NewBoostWindow 2"}));
    EXPECT_EQ(result, (Result{false, std::nullopt}));
}

TEST_F(AfterLevelShowControllerTest, AHardcoreWinShowsTheEventOverlayAndNeitherBoxesNorNewBoosts)
{
    item.hardness = static_cast<int>(Game::ELevelHardness::HardcoreEventEasy);
    SetLevel(false);
    player.hardcore = &hardcore;
    // The boxes exist and the item still unlocks boosts, so it is the hardcore hardness that keeps
    // both out of the log. The win is also paid through PayEventLevelWin instead of PayLevelWin.
    player.threeBoxes = &threeBoxes;
    Begin(true, false);
    EXPECT_EQ(log, (CallLog{"Hardcore.UnReserveLife win", "SetStartLevelBoost 0", "FinishLevel win", "PayEventLevelWin",
                            "EventLevelWinOverlay"}));
}

TEST_F(AfterLevelShowControllerTest, AOneTryWinPaysTheBattlePassesWithTheLevelsMultiplier)
{
    // The one-try hardness multiplies the battle passes' tickets by 3.
    const TestSupport::SceneLibrary library(
        R"({"levelHardness":[{"id":11,"drop":[{"id":27,"data":{"ticketMultiplier":3}}]}]})");
    item.hardness = static_cast<int>(Game::ELevelHardness::OneTryLevel);
    // With no boosts to unlock, the log ends at the win overlay without a new boost window.
    item.drop.clear();
    SetLevel(false);
    player.regularPass = &regularPass;
    // The last result recorded is an ordinary level's: the one won is the one at the order.
    Game::LevelLibItem previous = item;
    // A copy that differs only in hardness. Taking the hardness from the last played level would
    // miss the multiplier of 3 that the log expects.
    previous.hardness = static_cast<int>(Game::ELevelHardness::Easy);
    player.playedUsualLevel = &previous;
    Begin(true, false);
    EXPECT_EQ(log, (CallLog{"UnreserveLife win", "Regular.OnLevelWinUseMultiplier 3", "SetStartLevelBoost 0",
                            "FinishLevel win", "PayLevelWin", "LevelWinOverlay"}));
}

// One loss and its outcome. takeBoost has three meanings: empty when no boost window is to be
// answered, otherwise the answer given to it. The table fills the fields by position, so their
// order must match its rows.
struct LoseCase {
    const char* name;
    bool debugMode = false;
    bool isManual = false;
    int lives = 5;
    unsigned failStreak = 0;
    bool paintStreak = false;
    bool oneTry = false;
    std::optional<bool> takeBoost;
    CallLog expectedLog;
    Result expected;
};

TEST_F(AfterLevelShowControllerTest, ALossOffersTheRestartWindowWhenAnotherAttemptIsPossible)
{
    // The boost window needs several conditions together: three failures, a life left, no manual
    // quit, no paint streak and no debug mode. Each row with a streak of 3 and no window breaks
    // one of them. No lives, a one-try level or debug mode also rule out the restart window.
    const std::vector<LoseCase> cases = {
        {"lost with lives", false, false, 5, 0, false, false, {}, {"AbortLevel"}, {true, std::nullopt}},
        {"quit after many failures", false, true, 5, 3, false, false, {}, {"AbortLevel"}, {true, std::nullopt}},
        {"lost without lives", false, false, 0, 3, false, false, {}, {"AbortLevel"}, {false, std::nullopt}},
        {"third failure, boost taken", false, false, 5, 3, false, false, true, {"AbortLevel", "BoostUseWindow 2"},
         {true, 2}},
        {"third failure, boost declined", false, false, 5, 3, false, false, false, {"AbortLevel", "BoostUseWindow 2"},
         {true, std::nullopt}},
        {"third failure in a paint streak", false, false, 5, 3, true, false, {}, {"AbortLevel"}, {true, std::nullopt}},
        {"one-try level", false, false, 5, 0, false, true, {}, {"AbortLevel"}, {false, std::nullopt}},
        {"debug mode", true, false, 5, 3, false, false, {}, {}, {false, std::nullopt}},
    };
    for (const LoseCase& c : cases) {
        SCOPED_TRACE(c.name);
        item.hardness = static_cast<int>(c.oneTry ? Game::ELevelHardness::OneTryLevel : Game::ELevelHardness::Easy);
        // The cases share one fixture, so each sets the level, lives, streaks and log afresh
        // before it begins.
        SetLevel(c.debugMode);
        player.lives = c.lives;
        player.failStreak = c.failStreak;
        // A boost is on offer in every case, so a missing boost window is never due to there being
        // nothing to offer.
        player.hintBoost = TestSupport::LevelEndBoostItem(2);
        paints.ready = c.paintStreak;
        paints.winStreak = c.paintStreak ? 1 : 0;
        log.clear();
        result.reset();
        // Cleared so that a callback found after Begin must come from this case's window and not
        // from an earlier one.
        windows.boostUseClosed = nullptr;
        Begin(false, c.isManual);
        if (c.takeBoost) {
            ASSERT_TRUE(windows.boostUseClosed);
            // The restart decision depends on the answer, so nothing may be reported until the
            // window closes.
            EXPECT_FALSE(result) << "reported while the boost window is open";
            windows.boostUseClosed(*c.takeBoost);
        }
        EXPECT_EQ(log, c.expectedLog);
        EXPECT_EQ(result, c.expected);
    }
}

// The scene goes (the game reloads) while a window or an overlay of the
// sequence is open: its late answer reports nothing and touches nothing.
TEST_F(AfterLevelShowControllerTest, AnAnswerAfterTheControllerHasGoneIsDropped)
{
    struct Case {
        const char* name;
        bool isVictory;
        std::optional<bool> takeBoost;
    };
    for (const Case& c : {Case{"boost window, taken", false, true}, Case{"boost window, declined", false, false},
                          Case{"win overlay", true, std::nullopt}}) {
        SCOPED_TRACE(c.name);
        SetLevel(false);
        player.failStreak = 3;
        player.hintBoost = TestSupport::LevelEndBoostItem(2);
        // A win is held open by its overlay, a loss by the boost window, which a fail streak of 3
        // brings up.
        overlays.deferred = c.isVictory;
        windows.boostUseClosed = nullptr;
        result.reset();
        Begin(c.isVictory, false);
        // Confirms that the sequence is still waiting; otherwise destroying the controller would
        // prove nothing.
        ASSERT_FALSE(result);
        controller.reset();
        if (c.takeBoost) {
            ASSERT_TRUE(windows.boostUseClosed);
            windows.boostUseClosed(*c.takeBoost);
        } else {
            // True means an overlay was open and got its answer, so the late callback really was
            // exercised.
            EXPECT_TRUE(overlays.Finish());
        }
        EXPECT_FALSE(result);
    }
}

} // namespace

} // namespace AfterLevelShowControllerTests
