#include "Game/Scenes/Match3/Views/Mechs/Swap/SwapMechView.h"

#include "App/App.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapMech.h"
#include "Engines/Match3/Models/Mechs/Swap/SwapProcess.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace SwapMechViewTests {

namespace {

using namespace Norvellan;
using Engine::Vector3;
using Match3Core::GridCell;

Vector3 Centre(GridCell cell)
{
    return {(cell.col + 0.5f) * 1.12f, -(cell.row + 0.5f) * 1.12f, 0.0f};
}

// The reference board with no move that makes a match, so every swap goes
// back, and the tile and effect layers the swap view uses.
class SwapMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    void ExtendReferences(Game::Match3SceneReferences& refs) override
    {
        Engine::Transform* board = &refs.board->GetTransform();
        refs.boardLayers.highFig = &Engine::GameObject::Create("highFig", board)->GetTransform();
        refs.boardLayers.explosion.fx = &Engine::GameObject::Create("explosion.fx", board)->GetTransform();
    }
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        PaintWithoutMoves();
        swapView = view->GetMechView<Game::SwapMechView>();
        ASSERT_NE(swapView, nullptr);
        swapMech = scene->LevelRound().FindMech<Match3::SwapMech>();
        playedClips.clear();
    }
    void Swap(GridCell from, GridCell to)
    {
        ASSERT_TRUE(scene->LevelRound().FindMech<Match3::InputMech>()->TryTriggerNearbyPosAction(from, to));
    }
    Game::TileView& ViewAt(GridCell cell) { return *tiles->GetTileViewByModel(TileAt(cell.row, cell.col)); }
    std::vector<Engine::GameObject*> ActiveFlashes()
    {
        std::vector<Engine::GameObject*> flashes;
        Engine::Transform& layer = *references.boardLayers.explosion.fx;
        for (int i = 0; i < layer.ChildCount(); ++i)
            if (Engine::GameObject& child = layer.GetChild(i)->GetGameObject(); child.ActiveSelf())
                flashes.push_back(&child);
        return flashes;
    }
    long Clips(const char* name)
    {
        return std::count_if(playedClips.begin(), playedClips.end(), [name](const TestSupport::PlayedClip& clip) {
            return clip.name == name && clip.volume == 0.8f;
        });
    }

    Game::SwapMechView* swapView = nullptr;
    Match3::SwapMech* swapMech = nullptr;
};

// A 300 ms swap: three quarters of the way in the first half, the moved
// tile lifted and swelling to 1.1, the other shrinking to 0.91; the engine's
// finish puts them at the end; the swap back goes the whole way in one
// in-quad move and ends with the bounce.
TEST_F(SwapMechViewTest, AForwardSwapAndItsSwapBackFollowTheEnginesClock)
{
    const GridCell from{4, 4};
    const GridCell to{4, 5};
    Game::TileView& moved = ViewAt(from);
    Game::TileView& other = ViewAt(to);
    Swap(from, to);
    ASSERT_EQ(swapMech->Processes().size(), 1u);
    const Match3::SwapProcess& process = *swapMech->Processes().front();
    EXPECT_EQ(process.duration, 300);
    const Game::SwapAnimation* forward = swapView->AnimationOf(process);
    ASSERT_NE(forward, nullptr);
    EXPECT_FALSE(forward->IsBackSwap());
    EXPECT_FLOAT_EQ(forward->TotalTime(), 0.3f);
    EXPECT_EQ(Clips("swap"), 1);
    // The moved tile is drawn above the others for the swap.
    EXPECT_EQ(moved.Display()->Parent(), references.boardLayers.highFig);
    EXPECT_EQ(forward->TemporaryTransferredTileDisplay(), moved.Display());
    EXPECT_EQ(other.Display()->Parent(), references.boardLayers.fig1);

    Step(0.15f);
    const float quarter = 0.25f * 1.12f;
    EXPECT_NEAR(moved.Display()->Position().x, Centre(to).x - quarter, 1e-4f);
    EXPECT_NEAR(moved.Display()->Position().y, Centre(from).y, 1e-4f);
    EXPECT_NEAR(other.Display()->Position().x, Centre(from).x + quarter, 1e-4f);
    EXPECT_NEAR(moved.Display()->LocalScale().x, 1.1f, 1e-4f);
    EXPECT_NEAR(other.Display()->LocalScale().y, 0.91f, 1e-4f);

    // The engine's finish completes the swap; no match, so the engine swaps
    // back: seen after that frame's engine step, before its tweens.
    Step(0.1f);
    scene->EngineUpdater().Step(0.05f);
    EXPECT_EQ(moved.Display()->Parent(), references.boardLayers.fig1);
    EXPECT_NEAR(moved.Display()->Position().x, Centre(to).x, 1e-4f);
    EXPECT_NEAR(other.Display()->Position().x, Centre(from).x, 1e-4f);
    EXPECT_FLOAT_EQ(moved.Display()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(other.Display()->LocalScale().x, 1.0f);
    ASSERT_EQ(swapMech->Processes().size(), 1u);
    const Match3::SwapProcess& back = *swapMech->Processes().front();
    const Game::SwapAnimation* backAnimation = swapView->AnimationOf(back);
    ASSERT_NE(backAnimation, nullptr);
    EXPECT_TRUE(backAnimation->IsBackSwap());
    EXPECT_EQ(Clips("swap"), 2);
    EXPECT_EQ(swapView->RunningCount(), 1u);
    // Now the other tile leaves the swap's first cell, so it is the one lifted.
    EXPECT_EQ(back.fromTile, other.BaseTile());
    EXPECT_EQ(other.Display()->Parent(), references.boardLayers.highFig);

    // It started within the engine's step of that frame, so the frame's
    // tween update takes it 0.05 s in. In-quad over the whole 0.3 s: a
    // quarter of the way at half time.
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.05f, 0.05f);
    Step(0.1f);
    EXPECT_NEAR(other.Display()->Position().x, Centre(from).x + quarter, 1e-4f);
    EXPECT_NEAR(moved.Display()->Position().x, Centre(to).x - quarter, 1e-4f);
    EXPECT_EQ(moved.Pulsator()->XAxis().Velocity(), 0.0f);
    Step(0.2f);
    EXPECT_EQ(swapView->RunningCount(), 0u);
    EXPECT_TRUE(swapMech->Processes().empty());
    EXPECT_NEAR(other.Display()->Position().x, Centre(to).x, 1e-4f);
    EXPECT_NEAR(moved.Display()->Position().x, Centre(from).x, 1e-4f);
    EXPECT_EQ(other.Display()->Parent(), references.boardLayers.fig1);
    // The bounce: each tile pushed on along its way back, at swapBackVel.
    const float vel = Game::PulsatorSettings::Current().swapBackVel;
    EXPECT_FLOAT_EQ(other.Pulsator()->XAxis().Velocity(), vel);
    EXPECT_FLOAT_EQ(moved.Pulsator()->XAxis().Velocity(), -vel);
    EXPECT_EQ(Clips("swap"), 2);
}

// When the engine's step ends a swap before its animation got there (a
// long frame), the tiles jump to their end places and sizes at once.
TEST_F(SwapMechViewTest, AnEngineFinishAheadOfTheAnimationJumpsToItsEnd)
{
    const GridCell from{2, 2};
    const GridCell to{3, 2};
    Game::TileView& moved = ViewAt(from);
    Game::TileView& other = ViewAt(to);
    Swap(from, to);
    Step(0.05f);
    // The engine alone, no tween update: its finish does the rest.
    scene->EngineUpdater().Step(0.25f);
    EXPECT_NEAR(moved.Display()->Position().y, Centre(to).y, 1e-4f);
    EXPECT_NEAR(other.Display()->Position().y, Centre(from).y, 1e-4f);
    EXPECT_FLOAT_EQ(moved.Display()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(other.Display()->LocalScale().x, 1.0f);
    EXPECT_EQ(moved.Display()->Parent(), references.boardLayers.fig1);
}

// Several swaps at once, each its own animation and flash: the flash sits
// between the cells, turned by the swap's direction, and shows 0.6 s.
TEST_F(SwapMechViewTest, EachSwapHasItsOwnAnimationAndAFlashTurnedItsWay)
{
    // A flash's time is the frame's.
    Engine::App app;
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            app.StepFrame(0.05f);
            Step(0.05f);
        }
    };
    struct Case {
        GridCell from;
        GridCell to;
        float angle;
    };
    const std::vector<Case> cases{{{0, 0}, {0, 1}, 0.0f},
                                  {{2, 3}, {1, 3}, 90.0f},
                                  {{4, 7}, {4, 6}, 180.0f},
                                  {{6, 0}, {7, 0}, 270.0f}};
    for (const Case& c : cases)
        Swap(c.from, c.to);
    EXPECT_EQ(swapView->RunningCount(), cases.size());
    EXPECT_EQ(Clips("swap"), static_cast<long>(cases.size()));
    std::vector<Engine::GameObject*> flashes = ActiveFlashes();
    ASSERT_EQ(flashes.size(), cases.size());
    for (const Case& c : cases) {
        const Vector3 middle = (Centre(c.from) + Centre(c.to)) * 0.5f;
        const auto found = std::find_if(flashes.begin(), flashes.end(), [&middle](Engine::GameObject* flash) {
            const Vector3 at = flash->GetTransform().LocalPosition();
            return std::fabs(at.x - middle.x) < 1e-4f && std::fabs(at.y - middle.y) < 1e-4f;
        });
        ASSERT_NE(found, flashes.end()) << c.from.ToString();
        EXPECT_EQ((*found)->Name(), "Swap_Fx");
        const float angle = std::fmod((*found)->GetTransform().LocalEulerAngles().z + 360.0f, 360.0f);
        EXPECT_NEAR(angle, c.angle, 1e-3f) << c.from.ToString();
    }
    frames(11);
    for (Engine::GameObject* flash : flashes)
        EXPECT_TRUE(flash->ActiveSelf());
    // Off after 0.6 s, while the flashes of the swaps back still show.
    frames(2);
    for (Engine::GameObject* flash : flashes)
        EXPECT_FALSE(flash->ActiveSelf());
    EXPECT_EQ(ActiveFlashes().size(), cases.size());
}

// Clearing the round's views mid-swap drops every animation unfinished.
TEST_F(SwapMechViewTest, ClearingMidSwapDropsTheAnimationsUnfinished)
{
    Swap({4, 4}, {4, 5});
    Swap({6, 6}, {6, 7});
    Step(0.1f);
    ASSERT_EQ(swapView->RunningCount(), 2u);
    std::vector<Engine::SequencePtr> sequences;
    for (const Match3::SwapProcess* process : swapMech->Processes())
        sequences.push_back(swapView->AnimationOf(*process)->Sequence());
    // The views go with the clear; their sequences were killed on the way.
    view->Clear(false);
    for (const Engine::SequencePtr& sequence : sequences) {
        EXPECT_FALSE(sequence->IsActive());
        EXPECT_FALSE(sequence->IsComplete());
    }
    view.reset();
}

} // namespace

} // namespace SwapMechViewTests
