#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetFlyProcessView.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Scene/Transform.h"
#include "../../../Match3SceneStandIns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace BoosterViewsTests {

namespace {

using namespace Norvellan;
using Match3::MechId;
using Match3Core::GridCell;
using Match3Core::GridOrient;

class BoosterViewsTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        // Boosters are put on the board by the debug action.
        scene->LevelRound().debugActionsAllowed = true;
        playedClips.clear();
    }
    void Spawn(GridCell pos, int mechId, GridOrient orient = GridOrient::NONE)
    {
        ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(
            std::make_shared<Match3::DbgSpawnBoostTileAction>(pos, mechId, orient)));
        Step(0.1f);
    }
    void Tap(GridCell pos)
    {
        ASSERT_TRUE(scene->LevelRound().FindMech<Match3::InputMech>()->TryTriggerBoostTriggerAction(pos));
    }
    long Clips(const std::string& name) const
    {
        return std::count_if(playedClips.begin(), playedClips.end(),
                             [&name](const TestSupport::PlayedClip& clip) { return clip.name == name; });
    }
    // The active objects of that name on the effect layer.
    std::vector<Engine::Transform*> Effects(const std::string& name) const
    {
        std::vector<Engine::Transform*> found;
        Engine::Transform* layer = references.boardLayers.explosion.fx;
        for (int i = 0; i < layer->ChildCount(); ++i)
            if (Engine::Transform* child = layer->GetChild(i);
                child->GetGameObject().ActiveSelf() && child->GetGameObject().Name() == name)
                found.push_back(child);
        return found;
    }
    // Engine frames until the clip sounds; false when it does not within 2 s.
    bool StepToClip(const std::string& name)
    {
        for (int i = 0; i < 200; ++i) {
            scene->EngineUpdater().Step(0.01f);
            if (Clips(name) > 0)
                return true;
        }
        return false;
    }
    // Each line wave flies a rocket half: right and left for a horizontal
    // line, unturned; down and up for a vertical one, a quarter turn
    // clockwise. Each rocket sounds and counts, and all are gone once they
    // flew out.
    void CheckRockets(GridOrient orient, float turn)
    {
        Spawn({4, 4}, MechId::LINE, orient);
        Tap({4, 4});
        Step(0.3f);
        const auto right = Effects("Line_ExplosionR");
        const auto left = Effects("Line_ExplosionL");
        ASSERT_EQ(right.size(), 1u);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_NEAR(Turn(*right[0]), turn, 0.01f);
        EXPECT_NEAR(Turn(*left[0]), turn, 0.01f);
        // Right goes right (or down), left goes left (or up).
        const Engine::Vector3 r = right[0]->LocalPosition();
        const Engine::Vector3 l = left[0]->LocalPosition();
        if (orient == GridOrient::HOR) {
            EXPECT_GT(r.x, l.x);
            EXPECT_FLOAT_EQ(r.y, l.y);
        } else {
            EXPECT_LT(r.y, l.y);
            EXPECT_FLOAT_EQ(r.x, l.x);
        }
        EXPECT_EQ(Clips("rocket"), 2);
        EXPECT_EQ(player.levels.statistics.rocket_collected, 2u);
        auto* lines = view->GetMechView<Game::LineMechView>();
        ASSERT_NE(lines, nullptr);
        Step(3.0f);
        EXPECT_EQ(lines->FlyingPartCount(), 0u);
        EXPECT_TRUE(Effects("Line_ExplosionR").empty());
        EXPECT_EQ(lines->TilesForDestroyCount(), 0u);
    }
    static float Turn(const Engine::Transform& t) { return std::fmod(t.Rotation().EulerAngles().z + 360.0f, 360.0f); }

    TestSupport::FakePlayer player;
};

TEST_F(BoosterViewsTest, AHorizontalLineFiresRocketsRightAndLeft)
{
    CheckRockets(GridOrient::HOR, 0.0f);
}

TEST_F(BoosterViewsTest, AVerticalLineFiresRocketsDownAndUpTurned)
{
    CheckRockets(GridOrient::VER, 270.0f);
}

// The bomb pushes the tiles of the 7 x 7 square away from it, full strength
// next to it and nothing in the square's corners; it sounds, counts and
// shows its blast.
TEST_F(BoosterViewsTest, ABombPushesTheTilesAroundItAwayFromItsCentre)
{
    Spawn({4, 4}, MechId::BOMB);
    Game::TileView* right = tiles->GetTileViewByModel(TileAt(4, 5));
    Game::TileView* corner = tiles->GetTileViewByModel(TileAt(1, 7));
    Game::TileView* above = tiles->GetTileViewByModel(TileAt(2, 4));
    ASSERT_NE(right, nullptr);
    Tap({4, 4});
    ASSERT_TRUE(StepToClip("bomb"));
    const float strength = Game::PulsatorSettings::Current().bombStrength;
    EXPECT_NEAR(right->Pulsator()->XAxis().Velocity(), strength, 1e-3f);
    EXPECT_NEAR(right->Pulsator()->YAxis().Velocity(), 0.0f, 1e-3f);
    const float reach = 3.0f * std::sqrt(2.0f);
    EXPECT_NEAR(above->Pulsator()->YAxis().Velocity(), (reach - 2.0f) / (reach - 1.0f) * strength, 1e-3f);
    EXPECT_NEAR(corner->Pulsator()->XAxis().Velocity(), 0.0f, 1e-3f);
    EXPECT_EQ(Clips("bomb"), 1);
    EXPECT_EQ(player.levels.statistics.bomb_collected, 1u);
    EXPECT_EQ(Effects("Bomb_Explosion").size(), 1u);
}

// A leg turns at least a quarter turn, the larger turn of the two wins, and
// a target inside the circle makes the plan invalid; the two parts of a leg
// share its duration by their lengths.
TEST(JetFlightPlanTest, LegsTurnAtLeastAQuarterAndShareTheirDuration)
{
    using Game::JetFlyProcessView;
    const Engine::Vector2 bee{0.0f, 0.0f};
    // Heading along x, the target straight behind.
    const auto cw = JetFlyProcessView::GetFlightPlan(bee, 0.0f, {-5.0f, 0.0f}, 1000.0f, -1.0f, 1.12f);
    const auto ccw = JetFlyProcessView::GetFlightPlan(bee, 0.0f, {-5.0f, 0.0f}, 1000.0f, 1.0f, 1.12f);
    for (const auto* plan : {&cw, &ccw}) {
        ASSERT_TRUE(plan->isValid);
        EXPECT_GE(std::abs(plan->circleEndAngle - plan->circleStartAngle), JetFlyProcessView::PI_DIV_2);
        EXPECT_NEAR(plan->circleDuration + plan->straightDuration, 1000.0f, 0.01f);
        const float arc = plan->circleRadius * std::abs(plan->circleEndAngle - plan->circleStartAngle);
        const float straight = std::hypot(-5.0f - plan->straightFromPos.x, -plan->straightFromPos.y);
        EXPECT_NEAR(plan->circleDuration / plan->straightDuration, arc / straight, 1e-3f);
    }
    // Just ahead and slightly left: the counter-clockwise turn would be
    // short, so it becomes a full loop plus the turn.
    const auto shortTurn = JetFlyProcessView::GetFlightPlan(bee, 0.0f, {6.0f, 0.5f}, 1000.0f, 1.0f, 1.12f);
    ASSERT_TRUE(shortTurn.isValid);
    EXPECT_GT(shortTurn.circleEndAngle - shortTurn.circleStartAngle, JetFlyProcessView::PI_2);
    // A target inside the left circle.
    EXPECT_FALSE(JetFlyProcessView::GetFlightPlan(bee, 0.0f, {0.0f, 1.0f}, 1000.0f, 1.0f, 1.12f).isValid);
    EXPECT_FLOAT_EQ(JetFlyProcessView::NormRadAngle(-0.5f), JetFlyProcessView::PI_2 - 0.5f);
}

// A tapped jet flies its own bee: it sounds and counts at the start, and
// sounds again at its end, when the bee goes back to its pool.
TEST_F(BoosterViewsTest, AJetFliesItsBeeAndLandsWithABlast)
{
    Spawn({4, 4}, MechId::JET);
    Tap({4, 4});
    Step(0.2f);
    EXPECT_EQ(Clips("bee"), 1);
    EXPECT_EQ(player.levels.statistics.bee_collected, 1u);
    EXPECT_FALSE(Effects("Jet_Explosion").empty());
    for (int i = 0; i < 80 && Clips("bee_end") == 0; ++i)
        Step(0.05f);
    EXPECT_EQ(Clips("bee_end"), 1);
}

} // namespace

} // namespace BoosterViewsTests
