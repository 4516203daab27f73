#include "Animation/Animator.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/FailProlong/FailProlongMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/BoostTileView.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/OutOfTurnsWindow.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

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
        windows->SetResponder([this](const Game::GameWindowManager::WindowRequest& request,
                                     const Game::GameWindowManager::Answer&) { requests.push_back(request); });
        scene->LevelRound().debugActionsAllowed = true;
        prolong = scene->LevelRound().FindMech<Match3::FailProlongMech>();
        ASSERT_NE(prolong, nullptr);
    }
    void TearDown() override
    {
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
        for (int i = 0; i < 200 && !prolong->HasPendingRequest(); ++i)
            Step(0.05f);
        return windows->CurrentOutOfTurnsWindow();
    }
    std::string Result() { return Match3::M3HostKit::ResultName(scene->LevelRound()); }
    int TurnsLeft() { return Match3::M3HostKit::RoundJson(scene->LevelRound())["turns"]["left"].get<int>(); }

    std::unique_ptr<Game::GameWindowManager> windows;
    std::vector<Game::GameWindowManager::WindowRequest> requests;
    Match3::FailProlongMech* prolong = nullptr;
};

// Out of turns the window asks with the fail count; taking five moves goes
// into the round as the player's answer, and the round plays on with them;
// the window is closed and a second answer sends nothing.
TEST_F(FailProlongViewTest, TakingMoreMovesPlaysOnWithThem)
{
    Game::OutOfTurnsWindow* window = RunOutOfTurns();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].window, Game::OutOfTurnsWindow::WINDOW);
    EXPECT_EQ(requests[0].texts.at("failCount"), "1");
    auto* failView = view->GetMechView<Game::FailProlongMechView>();
    ASSERT_NE(failView, nullptr);
    EXPECT_EQ(failView->Window(), window);
    window->Continue({Game::OutOfTurnsWindow::MOVES_BOOST_ID});
    Step(0.5f);
    EXPECT_FALSE(prolong->HasPendingRequest());
    EXPECT_EQ(TurnsLeft(), 5);
    EXPECT_EQ(Result(), "playing");
    EXPECT_EQ(failView->Window(), nullptr);
    EXPECT_TRUE(window->CloseRequested());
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
    EXPECT_TRUE(prolong->HasPendingRequest());
}

TEST(FailProlongMechViewIdsTest, BoostIdsMapToTheirBoostsAndOthersToNone)
{
    using Game::FailProlongMechView;
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(1), StartAndFailBoostsType::ColorBomb);
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(2), StartAndFailBoostsType::DoubleJet);
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(3), StartAndFailBoostsType::BombAndRocket);
    EXPECT_EQ(FailProlongMechView::BoostTypeOfId(7), StartAndFailBoostsType::Moves);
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
    Step(0.1f);
    Match3::Tile& bomb = TileAt(4, 4);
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

} // namespace

} // namespace RoundPhaseViewsTests
