#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgWinAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/LevelStatistics.h"
#include "Game/Scenes/Match3/Match3SceneStandIns.h"
#include "Game/Scenes/Match3/Views/Mechs/MagicTime/MagicTimeMechView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/Overlays/StandInOverlays.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Ui/CanvasGroup.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace MagicTimeViewTests {

namespace {

using namespace Norvellan;
using Match3::MechId;

// Sums the coin prices of the boosters the mech reports going off, as the
// panel's counter should.
class CoinPriceRecorder final : public Match3::IMagicTimeMechListener {
public:
    explicit CoinPriceRecorder(const Match3::MagicTimeMech& mech) : _mech(mech) {}
    void OnMagicTimePhase1Started() override {}
    void OnMagicTimePhase3Started() override {}
    void OnSpawnTileGenerated(Match3::BoardCell&) override { ++spawns; }
    void OnTileSpawnedInCell(Match3::Tile&, Match3::BoardCell&) override {}
    void OnBoostTileTrigger(Match3::Tile&, Match3::IBoostTileMech& mech) override
    {
        coins += _mech.coinsCost.ForMechId(dynamic_cast<Match3Core::BaseMech&>(mech).Id());
    }
    void OnMagicTimePhase3Ended() override {}
    void OnEndCalled(bool, const std::vector<int>&, int, int) override {}
    void LogBoosts(const std::vector<int>&) override {}

    int coins = 0;
    int spawns = 0;

private:
    const Match3::MagicTimeMech& _mech;
};

// The reference level with a player, under a board camera with the goal
// panel shown, the animators stepping with the frames.
class MagicTimeViewTest : public TestSupport::AppFramesFixture {
protected:
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = TestSupport::MakeBoardCamera(4.48f, -4.48f);
    }
    void SetUp() override
    {
        TestSupport::AppFramesFixture::SetUp();
        scene->LevelRound().debugActionsAllowed = true;
        ShowGoalPanel();
        magicTime = view->GetMechView<Game::MagicTimeMechView>();
        ASSERT_NE(magicTime, nullptr);
        mech = scene->LevelRound().FindMech<Match3::MagicTimeMech>();
        ASSERT_NE(mech, nullptr);
    }
    int Active(const std::string& name) const
    {
        int count = 0;
        Engine::Transform& layer = panel->ElementsTransform();
        for (int i = 0; i < layer.ChildCount(); ++i)
            count += layer.GetChild(i)->GetGameObject().ActiveSelf() && layer.GetChild(i)->GetGameObject().Name() == name;
        return count;
    }
    Game::LevelStatistics& Statistics() { return player.levels.statistics; }

    TestSupport::FakePlayer player;
    Game::MagicTimeMechView* magicTime = nullptr;
    Match3::MagicTimeMech* mech = nullptr;
};

// A won round's turns fly as trails from the turns counter while the
// counter counts down; every booster that goes off sends a coin to the
// panel, whose count ends as the sum of their coin prices; and the phase's
// tiles are kept out of the player's collection until it ends.
TEST_F(MagicTimeViewTest, TurnsFlyAsTrailsAndEveryFiredBoosterPaysItsCoinsIntoThePanel)
{
    CoinPriceRecorder recorder(*mech);
    const auto subscription = mech->listeners.Subscribe(recorder);
    panel->ShowMagicTime(0);
    ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgWinAction>()));
    for (int i = 0; i < 100 && !mech->IsWaitingForContinueCommand(); ++i)
        Frames(0.05f);
    ASSERT_TRUE(Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(scene->LevelRound()));
    int trails = 0;
    int coins = 0;
    bool loggingHeld = false;
    for (int i = 0; i < 2000 && mech->CurrentState() != Match3::MagicTimeMech::State::Ended; ++i) {
        Frames(0.02f, 0.02f);
        trails = std::max(trails, Active("MagicTime_SpawnTrail"));
        coins = std::max(coins, Active("MagicTime_CoinElement"));
        loggingHeld = loggingHeld || !Statistics().loggingTilesIsAllowed;
    }
    ASSERT_EQ(mech->CurrentState(), Match3::MagicTimeMech::State::Ended);
    Frames(2.0f);
    EXPECT_GT(recorder.spawns, 0);
    EXPECT_GT(trails, 0);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(magicTime->SpawnTrailsInFlight(), 0u);
    EXPECT_EQ(Active("MagicTime_SpawnTrail"), 0);
    EXPECT_GT(recorder.coins, 0);
    EXPECT_EQ(panel->MagicTimeCoins(), recorder.coins);
    EXPECT_EQ(panel->TurnsLabel().GetText(), "0");
    EXPECT_TRUE(loggingHeld);
    EXPECT_TRUE(Statistics().loggingTilesIsAllowed);
    EXPECT_FALSE(magicTime->IsSkiped());
    EXPECT_EQ(Statistics().magicTimeSkipped, 0u);
}

// A level that fails to prepare disposes its views before any has loaded.
TEST(MagicTimeMechViewAlone, ADisposeBeforeAnyLoadIsSafe)
{
    Game::MagicTimeMechView never;
    never.Dispose();
    EXPECT_EQ(never.FinalDrop(), 0);
}

// Clearing the views while trails fly puts them back in their pool without
// finishing their moves.
TEST_F(MagicTimeViewTest, ClearingTheViewsReleasesTheTrailsInFlight)
{
    ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgWinAction>()));
    for (int i = 0; i < 100 && !mech->IsWaitingForContinueCommand(); ++i)
        Frames(0.05f);
    ASSERT_TRUE(Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(scene->LevelRound()));
    for (int i = 0; i < 400 && magicTime->SpawnTrailsInFlight() == 0; ++i)
        Frames(0.02f, 0.02f);
    ASSERT_GT(magicTime->SpawnTrailsInFlight(), 0u);
    view->Clear(true);
    view.reset();
    EXPECT_EQ(Active("MagicTime_SpawnTrail"), 0);
}

// The first end report records a skipped phase's boosters and its
// extrapolated gems; a later report changes only the flags.
TEST_F(MagicTimeViewTest, OnlyTheFirstEndReportRecordsTheSkippedPhase)
{
    Game::LevelStatistics& statistics = Statistics();
    statistics.red_gem_collected = 10;
    magicTime->OnEndCalled(true, {MechId::LINE, MechId::JET, MechId::JET}, 4, 3);
    EXPECT_TRUE(magicTime->IsSkiped());
    EXPECT_EQ(statistics.magicTimeSkipped, 1u);
    EXPECT_EQ(statistics.rocket_collected, 1u);
    EXPECT_EQ(statistics.bee_collected, 2u);
    // 10 in 4 turns: 3 a turn, rounded up, for 3 turns left.
    EXPECT_EQ(statistics.red_gem_collected, 19u);
    magicTime->OnEndCalled(false, {MechId::BOMB}, 4, 3);
    EXPECT_FALSE(magicTime->IsSkiped());
    EXPECT_EQ(statistics.magicTimeSkipped, 0u);
    EXPECT_EQ(statistics.bomb_collected, 0u);
    EXPECT_EQ(statistics.red_gem_collected, 19u);
}

// The same with the level's interface up and the tap to skip offered from
// level 3 on.
class MagicTimeSkipTest : public MagicTimeViewTest {
protected:
    MagicTimeSkipTest() { control.magicTimeSkipLevel = 3; }
    void SetUp() override
    {
        MagicTimeViewTest::SetUp();
        auto* canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("UICanvas");
        auto* layer = static_cast<Engine::RectTransform*>(&canvasObject->GetTransform());
        ui = std::make_unique<Game::GameUIController>(nullptr, layer, layer, layer);
        ui->Init(std::make_unique<Game::PanelManager>(), std::make_unique<Game::OverlayManager>());
        ui->SwitchToLevel(false);
    }
    void TearDown() override
    {
        if (view) {
            view->Clear(true);
            view.reset();
        }
        ui->Dispose();
        ui.reset();
        MagicTimeViewTest::TearDown();
    }
    void RunToPhase3()
    {
        ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgWinAction>()));
        for (int i = 0; i < 100 && !mech->IsWaitingForContinueCommand(); ++i)
            Frames(0.05f);
        ASSERT_TRUE(Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(scene->LevelRound()));
        // Until the first turn flies: the boosters' part runs.
        for (int i = 0; i < 400 && magicTime->SpawnTrailsInFlight() == 0; ++i)
            Frames(0.02f, 0.02f);
    }

    std::unique_ptr<Game::GameUIController> ui;
};

// The host goes on with the round at once, so a round won on its last turn
// ends before its goals-complete part has played: what waits for that part
// (the win's overlays) hears of it once the overlay has shown and its coins
// have landed, not before, and one that asks afterwards at once.
TEST_F(MagicTimeSkipTest, AWinsShowWaitsForTheGoalsCompletePart)
{
    EXPECT_EQ(Game::MagicTimeMechView::CurrentInstance(), magicTime);
    int calls = 0;
    magicTime->WhenGoalsCompleteShown([&calls] { ++calls; });
    EXPECT_EQ(calls, 1) << "no round won yet: nothing to wait for";
    ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgWinAction>()));
    for (int i = 0; i < 100 && !mech->IsWaitingForContinueCommand(); ++i)
        Frames(0.05f);
    ASSERT_TRUE(Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(scene->LevelRound()));
    ASSERT_TRUE(magicTime->ShowingGoalsComplete());
    calls = 0;
    magicTime->WhenGoalsCompleteShown([&calls] { ++calls; });
    float waited = 0.0f;
    for (int i = 0; i < 400 && calls == 0; ++i) {
        Frames(0.02f, 0.02f);
        waited += 0.02f;
    }
    using View = Game::MagicTimeMechView;
    // The overlay's time, then the six coins' flights one after another.
    const double part = View::ALL_GOAL_COMPLETE_SHOW_TIME + View::COINS_FLIGHT_TIME;
    EXPECT_EQ(calls, 1);
    EXPECT_GE(waited + 0.02f, part);
    EXPECT_LT(waited, View::GOALS_COMPLETE_SHOW_LIMIT) << "ended by the limit, not the coins";
    EXPECT_FALSE(magicTime->ShowingGoalsComplete());
    int later = 0;
    magicTime->WhenGoalsCompleteShown([&later] { ++later; });
    EXPECT_EQ(later, 1);
    Frames(1.0f);
    EXPECT_EQ(calls, 1);
}

// Below the configured level no skip is offered.
TEST_F(MagicTimeSkipTest, BelowTheSkipLevelNoSkipIsOffered)
{
    player.levels.currentLevelOrder = 2;
    RunToPhase3();
    ASSERT_GT(magicTime->SpawnTrailsInFlight(), 0u);
    EXPECT_EQ(magicTime->Overlay(), nullptr);
}

// From the configured level on, the skip overlay shows when the boosters
// start: a clear tap area that leaves the board in sight, its hint at the
// bottom. Tapping it skips: the skip goes into the round as the player's
// input, the phase ends as skipped, and the overlay is gone.
TEST_F(MagicTimeSkipTest, TappingTheSkipOverlaySkipsTheRestOfMagicTime)
{
    player.levels.currentLevelOrder = 3;
    RunToPhase3();
    ASSERT_GT(magicTime->SpawnTrailsInFlight(), 0u);
    Game::MagicTimeOverlay* overlay = magicTime->Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->IsShowing());
    EXPECT_EQ(overlay->HintText(), Game::MagicTimeOverlay::TAP_TEXT);
    EXPECT_FALSE(overlay->Card().GetGameObject().ActiveSelf()) << "no card over the board";
    Frames(0.5f);
    Game::WindowsHider& tapArea = overlay->Hider();
    EXPECT_EQ(tapArea.State(), Game::WindowsHiderState::Show);
    EXPECT_TRUE(tapArea.Group()->BlocksRaycasts()) << "the whole screen takes the tap";
    EXPECT_EQ(tapArea.View()->GetColor().a, 0.0f) << "and does not dim the board";
    tapArea.OnPointerClick();
    Frames(0.1f);
    const auto& log = scene->LevelRound().FindMech<Match3::InputMech>()->GetActionLogItems();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const auto& item) { return item.action->ToString() == "skip"; }));
    EXPECT_EQ(mech->CurrentState(), Match3::MagicTimeMech::State::Ended);
    EXPECT_TRUE(magicTime->IsSkiped());
    EXPECT_EQ(Statistics().magicTimeSkipped, 1u);
    EXPECT_EQ(magicTime->Overlay(), nullptr);
}

TEST(MagicTimeViewStatisticsTest, BoostersCountByKindAndOtherIdsThrow)
{
    TestSupport::FakePlayer player;
    Game::MagicTimeMechView view;
    view.LogBoosts({MechId::LINE, MechId::BOMB, MechId::JET, MechId::COLOR_BOMB, MechId::COLOR_BOMB});
    const Game::LevelStatistics& statistics = player.levels.statistics;
    EXPECT_EQ(statistics.rocket_collected, 1u);
    EXPECT_EQ(statistics.bomb_collected, 1u);
    EXPECT_EQ(statistics.bee_collected, 1u);
    EXPECT_EQ(statistics.spinner_collected, 2u);
    try {
        view.LogBoosts({MechId::SIMPLE_TILE});
        FAIL() << "no exception";
    } catch (const Match3Core::M3Exception& error) {
        EXPECT_NE(std::string(error.what()).find("Unknown boost id"), std::string::npos) << error.what();
    }
}

// Every gem counter gains its average per turn, rounded up, for each turn
// left; nothing happens without turns; a sum past the counter's range stops
// at its top instead of wrapping.
TEST(MagicTimeViewStatisticsTest, FakeGemsExtrapolateTheTurnsLeftWithoutOverflow)
{
    constexpr unsigned TOP = std::numeric_limits<unsigned>::max();
    struct Case {
        unsigned count;
        int current;
        int left;
        unsigned expected;
    };
    for (const Case& c : {Case{7, 3, 2, 13}, Case{6, 3, 2, 10}, Case{0, 5, 9, 0}, Case{7, 0, 4, 7}, Case{7, 3, 0, 7},
                          Case{7, -1, 4, 7}, Case{TOP - 10, 1, 5, TOP}, Case{3'000'000'000u, 2, 2'000'000'000, TOP}}) {
        SCOPED_TRACE(testing::Message() << c.count << " in " << c.current << ", " << c.left << " left");
        Game::LevelStatistics statistics;
        statistics.orange_gem_collected = c.count;
        statistics.purple_gem_collected = c.count;
        Game::MagicTimeMechView::LogFakeTilesStatistics(statistics, c.current, c.left);
        EXPECT_EQ(statistics.orange_gem_collected, c.expected);
        EXPECT_EQ(statistics.purple_gem_collected, c.expected);
    }
}

} // namespace

} // namespace MagicTimeViewTests
