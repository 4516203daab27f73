#include "Game/Scenes/Match3/Views/Mechs/Match/MatchMechView.h"

#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace MatchMechViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;

// The colour the board without moves never uses: only tiles painted with it match.
constexpr int MATCH_COLOR = 6;

Engine::Vector3 Centre(GridCell cell)
{
    return {(cell.col + 0.5f) * 1.12f, -(cell.row + 0.5f) * 1.12f, 0.0f};
}

class MatchMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        PaintWithoutMoves();
        matchView = view->GetMechView<Game::MatchMechView>();
        ASSERT_NE(matchView, nullptr);
        playedClips.clear();
    }
    void Paint(std::initializer_list<GridCell> cells)
    {
        for (const GridCell cell : cells) {
            Match3::Tile& tile = TileAt(cell.row, cell.col);
            tile.ChangeColor(MATCH_COLOR);
            tile.fixedCell->RenewMatchColorId();
            if (auto* colored = dynamic_cast<Game::IColoredTileView*>(ViewAt(cell)))
                colored->UpdateContentColor();
        }
    }
    Game::TileView* ViewAt(GridCell cell) { return tiles->GetTileViewByModel(TileAt(cell.row, cell.col)); }
    void Swap(GridCell from, GridCell to)
    {
        ASSERT_TRUE(scene->LevelRound().FindMech<Match3::InputMech>()->TryTriggerNearbyPosAction(from, to));
    }
    // Frames until a match sound plays; false when none does within 2 s.
    bool StepToMatch()
    {
        for (int i = 0; i < 40; ++i) {
            scene->EngineUpdater().Step(0.05f);
            if (MatchClips() > 0)
                return true;
            Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.05f, 0.05f);
        }
        return false;
    }
    long MatchClips() const
    {
        return std::count_if(playedClips.begin(), playedClips.end(), [](const TestSupport::PlayedClip& clip) {
            return clip.name.rfind("match_", 0) == 0;
        });
    }
    std::vector<Engine::GameObject*> ActiveChildren(Engine::Transform* layer)
    {
        std::vector<Engine::GameObject*> found;
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (Engine::GameObject& child = layer->GetChild(i)->GetGameObject(); child.ActiveSelf())
                found.push_back(&child);
        return found;
    }

    Game::MatchMechView* matchView = nullptr;
};

// A player's 3-match: its neighbours are pushed away from it, straight ones
// at matchStraightVel, diagonal ones at matchDiagonalVel on both axes; the
// three views burst and "match_1" plays.
TEST_F(MatchMechViewTest, AThreeMatchPushesItsNeighboursAndPlaysTheFirstSound)
{
    Paint({{4, 3}, {4, 4}, {3, 5}});
    Game::TileView* right = ViewAt({4, 6});
    Game::TileView* upperRight = ViewAt({3, 6});
    Game::TileView* lowerLeft = ViewAt({5, 2});
    Game::TileView* below = ViewAt({5, 4});
    Swap({3, 5}, {4, 5});
    ASSERT_TRUE(StepToMatch());
    const auto& pulse = Game::PulsatorSettings::Current();
    EXPECT_FLOAT_EQ(right->Pulsator()->XAxis().Velocity(), pulse.matchStraightVel);
    EXPECT_FLOAT_EQ(right->Pulsator()->YAxis().Velocity(), 0.0f);
    EXPECT_FLOAT_EQ(upperRight->Pulsator()->XAxis().Velocity(), pulse.matchDiagonalVel);
    EXPECT_FLOAT_EQ(upperRight->Pulsator()->YAxis().Velocity(), pulse.matchDiagonalVel);
    EXPECT_FLOAT_EQ(lowerLeft->Pulsator()->XAxis().Velocity(), -pulse.matchDiagonalVel);
    EXPECT_FLOAT_EQ(lowerLeft->Pulsator()->YAxis().Velocity(), -pulse.matchDiagonalVel);
    // Below the middle tile: its own push down and the two diagonal ones,
    // whose sideways parts cancel.
    EXPECT_LT(below->Pulsator()->YAxis().Velocity(), 0.0f);
    const auto clip = std::find_if(playedClips.begin(), playedClips.end(),
                                   [](const TestSupport::PlayedClip& played) { return played.name == "match_1"; });
    ASSERT_NE(clip, playedClips.end());
    EXPECT_FLOAT_EQ(clip->volume, 1.0f);
    EXPECT_EQ(MatchClips(), 1);
    EXPECT_EQ(matchView->CurrentData(), nullptr);
    EXPECT_EQ(matchView->ViewDestroyOrder(), 2);
    // Three bursts on the effect layer.
    const auto fx = ActiveChildren(references.boardLayers.explosion.fx);
    EXPECT_EQ(std::count_if(fx.begin(), fx.end(),
                            [](Engine::GameObject* object) { return object->Name().find("SimpleTile_BlowFx") == 0; }),
              3);
}

// Matches ending less than 1 s apart climb the sounds, which stop at 6 and
// then repeat it; after more than 1 s quiet the chain starts over.
TEST_F(MatchMechViewTest, QuickMatchesClimbTheSoundsAndAPauseStartsThemOver)
{
    const auto names = [this] {
        std::vector<std::string> found;
        for (const auto& clip : playedClips)
            if (clip.name.rfind("match_", 0) == 0)
                found.push_back(clip.name);
        return found;
    };
    matchView->OnMatchEnded();
    Step(0.5f);
    matchView->OnMatchEnded();
    EXPECT_EQ(names(), (std::vector<std::string>{"match_1", "match_2"}));
    for (int i = 0; i < 5; ++i) {
        Step(0.9f);
        matchView->OnMatchEnded();
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"match_1", "match_2", "match_3", "match_4", "match_5", "match_6",
                                                 "match_6"}));
    Step(1.1f);
    matchView->OnMatchEnded();
    EXPECT_EQ(names().back(), "match_1");
    EXPECT_EQ(matchView->CurrentMatchSoundPrefix(), 2);
}

// A 5-match in a row makes a colour bomb: the spark at the booster's cell,
// the cell frames (the origin's at 0.9, the others 1 or 0.95 by distance),
// the four other tiles' pictures sliding 0.267 s into the booster's cell
// and shrinking to 0.665, the origin's simply bursting, and "match_boost".
TEST_F(MatchMechViewTest, AFiveMatchDrawsItsTilesIntoTheNewBooster)
{
    const GridCell origin{4, 4};
    Paint({{4, 2}, {4, 3}, {3, 4}, {4, 5}, {4, 6}});
    std::vector<Game::M3GfxAnimation*> sliding;
    for (const int col : {2, 3, 5, 6})
        sliding.push_back(static_cast<Game::SimpleTileView*>(ViewAt({4, col}))->MainAnim());
    Swap({3, 4}, origin);
    ASSERT_TRUE(StepToMatch()) << "no match ended";
    EXPECT_EQ(playedClips.back().name, "match_boost");
    // One spark over the booster's cell, on for its second.
    const auto sparks = ActiveChildren(references.boardLayers.explosion.fx);
    const auto spark = std::find_if(sparks.begin(), sparks.end(),
                                    [](Engine::GameObject* object) { return object->Name().find("Match_Spark") == 0; });
    ASSERT_NE(spark, sparks.end());
    EXPECT_NEAR((*spark)->GetTransform().LocalPosition().x, Centre(origin).x, 1e-4f);
    EXPECT_NEAR((*spark)->GetTransform().LocalPosition().y, Centre(origin).y, 1e-4f);
    // Two frames on the origin, one on each other matched cell.
    std::vector<float> speeds;
    for (Engine::GameObject* frame : ActiveChildren(references.boardLayers.back))
        if (frame->Name().find("Board_WhiteCellFrame") == 0)
            if (const auto* animator = frame->GetComponentInChildren<Engine::Animator>(true))
                speeds.push_back(animator->Speed());
    std::sort(speeds.begin(), speeds.end());
    ASSERT_EQ(speeds.size(), 6u);
    EXPECT_FLOAT_EQ(speeds[0], 0.9f);
    EXPECT_FLOAT_EQ(speeds[1], 0.95f);
    EXPECT_FLOAT_EQ(speeds[2], 0.95f);
    EXPECT_FLOAT_EQ(speeds[5], 1.0f);
    for (Game::M3GfxAnimation* element : sliding) {
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->Display()->Parent(), references.boardLayers.fig1);
    }
    Step(0.3f);
    for (Game::M3GfxAnimation* element : sliding)
        EXPECT_TRUE(element->IsInPool());
}

// Halfway, the slide is under way: along a row the height shrinks from the
// start, the width only from 0.15 s.
TEST_F(MatchMechViewTest, TheSlideIntoTheBoosterSqueezesAcrossItsWayFirst)
{
    const GridCell origin{4, 4};
    Paint({{4, 2}, {4, 3}, {3, 4}, {4, 5}, {4, 6}});
    Game::M3GfxAnimation* element = static_cast<Game::SimpleTileView*>(ViewAt({4, 6}))->MainAnim();
    Swap({3, 4}, origin);
    ASSERT_TRUE(StepToMatch());
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.1f, 0.1f);
    const Engine::Vector3 scale = element->Display()->LocalScale();
    EXPECT_LT(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(scale.x, 1.0f);
    EXPECT_LT(element->Display()->Position().x, Centre({4, 6}).x);
    EXPECT_GT(element->Display()->Position().x, Centre(origin).x);
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.2f, 0.2f);
}

} // namespace

} // namespace MatchMechViewTests
