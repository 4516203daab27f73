/*
 * Drives a match-3 round through its real views and checks two stretches of it: what happens when
 * the turns run out, and how harvested coins reach the panel. Both fixtures extend the shared
 * round fixture, push the model on with debug actions and small time steps, then compare the
 * model's state with the recorded window requests or the active children of a scene layer. Views
 * must go before the objects they work with, so each TearDown clears them first and the base
 * fixture comes last. Polling loops have a fixed number of steps, so an event that never comes
 * fails an expectation instead of hanging the run.
 */
#include "Animation/Animator.h"
#include "App/App.h"
#include "Engines/Match3/Models/Mechs/Coin/CoinTile.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/FailProlong/FailProlongMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/OutOfTurnsWindow.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneDriver.h"
#include "Scene/Transform.h"
#include "Ui/Canvas.h"
#include "Ui/Text.h"
#include "Ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace RoundPhaseViewsTests {

namespace {

using namespace Norvellan;
using Match3::MechId;
using Match3::StartAndFailBoostsType;

// The reference level out of turns, the window manager answering through
// the test: no windows layer, so the requests are only written down.
class FailProlongViewTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        windows = std::make_unique<Game::GameWindowManager>();
        // The responder stores the request and ignores its answer callback, so the window stays
        // open until a test itself calls Continue or Close on it.
        windows->SetResponder([this](const Game::GameWindowManager::WindowRequest& request,
                                     const Game::GameWindowManager::Answer&) { requests.push_back(request); });
        scene->LevelRound().debugActionsAllowed = true;
        prolong = scene->LevelRound().FindMech<Match3::FailProlongMech>();
        // A fatal failure in SetUp keeps gtest from running the test body, which is why the tests
        // use this pointer without checking it again.
        ASSERT_NE(prolong, nullptr);
    }
    void TearDown() override
    {
        // A test may already have reset the view, hence the check. Clearing closes a window that
        // is still asking, so it has to happen while the window manager exists.
        if (view) {
            view->Clear(true);
            view.reset();
        }
        windows.reset();
        RoundViewsFixture::TearDown();
    }
    // Spends every turn and steps until the mech asks.
    Game::OutOfTurnsWindow* RunOutOfTurns()
    {
        scene->LevelRound().FindMech<Match3::TurnMech>()->ForceSpendAllTurnsForDebug();
        // At most 200 steps of 0.05, ten seconds of round time. If the mech never asks, the loop
        // just ends and the caller's null check on the window reports it; an ASSERT cannot be used
        // here because the function returns a value.
        for (int i = 0; i < 200 && !prolong->HasPendingRequest(); ++i)
            Step(0.05f);
        return windows->CurrentOutOfTurnsWindow();
    }
    std::string Result() { return Match3::M3HostKit::ResultName(scene->LevelRound()); }
    int TurnsLeft() { return Match3::M3HostKit::RoundJson(scene->LevelRound())["turns"]["left"].get<int>(); }

    std::unique_ptr<Game::GameWindowManager> windows;
    std::vector<Game::GameWindowManager::WindowRequest> requests;
    // Owned by the round, not by the views, so it can still be read after a test has reset the
    // view.
    Match3::FailProlongMech* prolong = nullptr;
};

// Out of turns the window asks with the fail count; taking five moves goes
// into the round as the player's answer, and the round plays on with them;
// the window is closed and a second answer sends nothing.
TEST_F(FailProlongViewTest, TakingMoreMovesPlaysOnWithThem)
{
    Game::OutOfTurnsWindow* window = RunOutOfTurns();
    ASSERT_NE(window, nullptr);
    // Exactly one request: the steps taken while waiting must not ask again. It also guards the
    // index used below.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].window, Game::OutOfTurnsWindow::WINDOW);
    EXPECT_EQ(requests[0].texts.at("failCount"), "1");
    auto* failView = view->GetMechView<Game::FailProlongMechView>();
    ASSERT_NE(failView, nullptr);
    EXPECT_EQ(failView->Window(), window);
    window->Continue({Game::OutOfTurnsWindow::MOVES_BOOST_ID});
    Step(0.5f);
    EXPECT_FALSE(prolong->HasPendingRequest());
    // All turns were spent beforehand, so the number left is just what the answer granted: 0 + 5 =
    // 5.
    EXPECT_EQ(TurnsLeft(), 5);
    EXPECT_EQ(Result(), "playing");
    EXPECT_EQ(failView->Window(), nullptr);
    EXPECT_TRUE(window->CloseRequested());
    // The window object is used after the view has let go of it, so it must outlive its closing.
    // Had this second answer reached the round, the count would be 10 instead of 5.
    window->Continue({Game::OutOfTurnsWindow::MOVES_BOOST_ID});
    Step(0.5f);
    EXPECT_EQ(TurnsLeft(), 5);
}

// Closing the window declines: the round is lost.
TEST_F(FailProlongViewTest, ClosingTheWindowLosesTheRound)
{
    Game::OutOfTurnsWindow* window = RunOutOfTurns();
    ASSERT_NE(window, nullptr);
    window->Close();
    // Stops at the first result other than "playing", after five seconds at the latest.
    for (int i = 0; i < 100 && Result() == "playing"; ++i)
        Step(0.05f);
    EXPECT_EQ(Result(), "lost");
}

// Clearing the views while the window asks closes it; its answer then
// reaches nothing and the mech still waits.
TEST_F(FailProlongViewTest, ClearingTheViewsClosesTheWindowWithoutAnAnswer)
{
    Game::OutOfTurnsWindow* window = RunOutOfTurns();
    ASSERT_NE(window, nullptr);
    view->Clear(true);
    view.reset();
    EXPECT_TRUE(window->CloseRequested());
    window->Continue({Game::OutOfTurnsWindow::MOVES_BOOST_ID});
    Step(0.2f);
    // The request still being pending tells a cleared view from a declined window: declining would
    // have ended the round as lost.
    EXPECT_TRUE(prolong->HasPendingRequest());
}

TEST(FailProlongMechViewIdsTest, BoostIdsMapToTheirBoostsAndOthersToNone)
{
    using Game::FailProlongMechView;
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(1), StartAndFailBoostsType::ColorBomb);
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(2), StartAndFailBoostsType::DoubleJet);
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(3), StartAndFailBoostsType::BombAndRocket);
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(7), StartAndFailBoostsType::Moves);
    // The ids tried are the neighbours of the valid ones, the gap between 3 and 7, and a negative.
    // An unknown id must give an empty optional, not some default boost.
    for (const int other : {0, 4, 5, 6, 8, -1})
        EXPECT_EQ(FailProlongMechView::BoostTypeOfId(other), std::nullopt) << other;
}

// A placed booster lands with its sparkle on the effect layer and shows its
// start-spawn state.
TEST_F(FailProlongViewTest, APlacedBoosterSparklesAndShowsItsStartSpawn)
{
    ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(
        std::make_shared<Match3::DbgSpawnBoostTileAction>(Match3Core::GridCell{4, 4}, MechId::BOMB,
                                                          Match3Core::GridOrient::NONE)));
    // Lets the spawn action take effect, so that the tile exists and is settled in a cell before
    // it is looked up and its fixedCell dereferenced.
    Step(0.1f);
    Match3::Tile& bomb = TileAt(4, 4);
    // Called directly, so no start boosts have to be chosen for the level. No step follows before
    // the checks: the sparkle and the animator state must both be there as soon as the call
    // returns.
    Game::StartAndFailBoostsView::OnBoostSpawn(*bomb.fixedCell, bomb);
    int sparkles = 0;
    Engine::Transform* layer = references.boardLayers.explosion.fx;
    for (int i = 0; i < layer->ChildCount(); ++i)
        if (layer->GetChild(i)->GetGameObject().ActiveSelf()
            && layer->GetChild(i)->GetGameObject().Name() == "StartBonus_SpawnFx")
            ++sparkles;
    EXPECT_EQ(sparkles, 1);
    auto* bombView = dynamic_cast<Game::BoostTileView*>(tiles->GetTileViewByModel(bomb));
    ASSERT_NE(bombView, nullptr);
    ASSERT_NE(bombView->MainAnim(), nullptr);
    const auto* animator = bombView->MainAnim()->Display()->GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, Game::BoostTileView::APPEAR_STATE);
}

// coins-8x8 under a board camera with the goal panel shown, the animators
// stepping with the frames.
class CoinViewsTest : public TestSupport::RoundViewsFixture {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the base fixture's SetUp
    // already finds the file name.
    CoinViewsTest() { levelFile = "coins-8x8.json"; }
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = TestSupport::MakeBoardCamera(4.48f, -4.48f);
    }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        scene->LevelRound().debugActionsAllowed = true;
        ShowGoalPanel();
        app = std::make_unique<Engine::App>();
        driver = std::make_unique<Engine::SceneDriver>(*app);
        coins = view->GetMechView<Game::CoinMechView>();
        ASSERT_NE(coins, nullptr);
    }
    void TearDown() override
    {
        if (view) {
            view->Clear(true);
            view.reset();
        }
        // Reverse order of creation: the driver was built on a reference to the app and must not
        // outlive it.
        driver.reset();
        app.reset();
        RoundViewsFixture::TearDown();
    }
    void Frames(float seconds, float dt = 0.01f)
    {
        // The small tolerance absorbs float rounding: ten additions of 0.01 can end just under
        // 0.1, which would otherwise cost an eleventh frame. Frames(0.01f) therefore runs exactly
        // one frame.
        for (float done = 0.0f; done < seconds - 1e-4f; done += dt) {
            // The app and the round advance by the same dt in each pass, so animators and views
            // stay on one clock.
            app->StepFrame(dt);
            Step(dt, dt);
        }
    }
    Match3::CoinTile* AnyCoin()
    {
        // Takes the first coin that is settled in a cell; null if the board has none, which the
        // callers assert on.
        for (Match3::Tile* tile : Board().Tiles())
            if (auto* coin = dynamic_cast<Match3::CoinTile*>(tile); coin && coin->fixedCell)
                return coin;
        return nullptr;
    }
    std::vector<Engine::Transform*> Active(Engine::Transform& layer, const std::string& name)
    {
        std::vector<Engine::Transform*> found;
        for (int i = 0; i < layer.ChildCount(); ++i)
            if (layer.GetChild(i)->GetGameObject().ActiveSelf() && layer.GetChild(i)->GetGameObject().Name() == name)
                found.push_back(layer.GetChild(i));
        return found;
    }
    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Engine::SceneDriver> driver;
    // Owned by the view, so it dangles once the view is reset.
    Game::CoinMechView* coins = nullptr;
};

// A coin harvested by a bomb beside it leaves with "off" at its own place,
// its tile view already back in its pool, and the goal copy flies from the
// departure's end once "off" is over.
TEST_F(CoinViewsTest, AHarvestedCoinDepartsAtItsPlaceAndThenFliesToThePanel)
{
    Match3::CoinTile* coin = AnyCoin();
    ASSERT_NE(coin, nullptr);
    const Match3Core::GridCell at = coin->NearestGridCell();
    auto* coinView = dynamic_cast<Game::CoinTileView*>(tiles->GetTileViewByModel(*coin));
    ASSERT_NE(coinView, nullptr);
    ASSERT_NE(coinView->MainAnim(), nullptr);
    EXPECT_EQ(coinView->MainAnim()->Display()->GetGameObject().Name(), "Coin_Coin");
    // Copied before the harvest, because the tile view goes back to its pool and its position
    // can't be relied on afterwards.
    const Engine::Vector3 place = coinView->Display()->LocalPosition();
    // The left neighbour, or the right one in the first column: a coin in column 3 gets its bomb
    // in column 2, a coin in column 0 in column 1.
    const Match3Core::GridCell bombAt{at.row, at.col > 0 ? at.col - 1 : at.col + 1};
    ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(
        std::make_shared<Match3::DbgSpawnBoostTileAction>(bombAt, MechId::BOMB, Match3Core::GridOrient::NONE)));
    Frames(0.1f);
    ASSERT_TRUE(scene->LevelRound().FindMech<Match3::InputMech>()->TryTriggerBoostTriggerAction(bombAt));
    Engine::Transform& flightLayer = *references.boardLayers.explosion.fig1;
    std::vector<Engine::Transform*> departures;
    // One frame at a time, so the departure is caught on the frame it first shows. A coarser step
    // could run past "off" and miss the moment when nothing flies yet.
    for (int i = 0; i < 300 && departures.empty(); ++i) {
        Frames(0.01f);
        departures = Active(flightLayer, "Coin_OffFx");
    }
    ASSERT_FALSE(departures.empty());
    bool atPlace = false;
    // The blast may harvest more than one coin, so it is enough that one departure sits where this
    // coin was.
    for (const Engine::Transform* departure : departures)
        atPlace = atPlace || (std::abs(departure->LocalPosition().x - place.x) < 1e-3f
                              && std::abs(departure->LocalPosition().y - place.y) < 1e-3f);
    EXPECT_TRUE(atPlace);
    EXPECT_TRUE(coinView->IsInPool());
    // Counts active children of any name, so the zero checked next is the baseline that makes a
    // later count mean a flight has begun.
    const auto flying = [this] {
        int count = 0;
        Engine::Transform& layer = panel->ElementsTransform();
        for (int i = 0; i < layer.ChildCount(); ++i)
            count += layer.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(flying(), 0);
    int most = 0;
    for (int i = 0; i < 100 && most == 0; ++i) {
        Frames(0.01f);
        most = std::max(most, flying());
    }
    EXPECT_GT(most, 0);
}

// Only once the panel has switched to the bonus phase does a harvested
// coin add to its coin count.
TEST_F(CoinViewsTest, InTheBonusPhaseEachHarvestAddsACoinToThePanel)
{
    Match3::CoinTile* coin = AnyCoin();
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(Game::CoinMechView::CurrentInstance(), coins);
    // -1 can't be a real count, so it shows that the callback has not run at all.
    int counted = -1;
    panel->IncreasedCoins().Add([&counted](int count) { counted = count; });
    coins->OnCoinHarvested(*coin);
    EXPECT_EQ(counted, -1);
    panel->ShowMagicTime(3);
    EXPECT_TRUE(coins->MagicTimeModeIsActive());
    coins->OnCoinHarvested(*coin);
    coins->OnCoinHarvested(*coin);
    // The phase opens with 3 coins and two harvests follow: 3 + 2 = 5. A 6 would mean the harvest
    // before the phase had been counted too.
    EXPECT_EQ(counted, 5);
    EXPECT_EQ(panel->MagicTimeCoinsCount().GetText(), "5");
    view->Clear(true);
    view.reset();
    EXPECT_EQ(Game::CoinMechView::CurrentInstance(), nullptr);
}

} // namespace

} // namespace RoundPhaseViewsTests
