#include "../../../Match3SceneStandIns.h"
#include "Animation/Animator.h"
#include "App/App.h"
#include "Assets/Assets.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostTileGoal/BoostTileGoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ColorBombComboViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/DoubleColorBombBlackout.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetFlyProcessView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileView.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Scene/SceneDriver.h"
#include "Scene/Transform.h"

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
    void Swap(GridCell from, GridCell to)
    {
        ASSERT_TRUE(scene->LevelRound().FindMech<Match3::InputMech>()->TryTriggerNearbyPosAction(from, to));
    }
    // Two colour bombs side by side, swapped, up to their merge's clip.
    void SwapTwoColourBombs()
    {
        Spawn({4, 4}, MechId::COLOR_BOMB);
        Spawn({4, 5}, MechId::COLOR_BOMB);
        Swap({4, 4}, {4, 5});
        ASSERT_TRUE(StepToClip("spinner_1"));
    }
    template <typename T>
    T* ComboViewOfKind() const
    {
        auto* combos = view->GetMechView<Game::ComboMechView>();
        return combos ? combos->GetComboView<T>() : nullptr;
    }
    // Frames with the animators stepping too: pictures that play a state
    // once go back to their pools at its end.
    void Frames(float seconds, float dt = 0.01f)
    {
        if (!app) {
            app = std::make_unique<Engine::App>();
            driver = std::make_unique<Engine::SceneDriver>(*app);
        }
        for (float done = 0.0f; done < seconds - 1e-4f; done += dt) {
            app->StepFrame(dt);
            Step(dt, dt);
        }
    }
    void TearDown() override
    {
        if (view) {
            view->Clear(true);
            view.reset();
        }
        driver.reset();
        app.reset();
        RoundViewsFixture::TearDown();
    }
    static float Turn(const Engine::Transform& t) { return std::fmod(t.Rotation().EulerAngles().z + 360.0f, 360.0f); }

    TestSupport::FakePlayer player;
    std::unique_ptr<Engine::App> app;
    std::unique_ptr<Engine::SceneDriver> driver;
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

// A round left open for days: the bee still moves on every frame of its
// flight, not in steps of the rounded clock.
TEST_F(BoosterViewsTest, ABeeFliesOnEveryFrameInARoundOpenForDays)
{
    // One frame stands in for the week of frames before.
    Step(7 * 86400.0f, 7 * 86400.0f);
    Spawn({4, 4}, MechId::JET);
    Tap({4, 4});
    const auto* jets = view->GetMechView<Game::JetMechView>();
    const auto* mech = scene->LevelRound().FindMech<Match3::JetMech>();
    ASSERT_NE(jets, nullptr);
    ASSERT_NE(mech, nullptr);
    const Game::JetFlyProcessView* bee = nullptr;
    for (int i = 0; i < 100 && !bee; ++i) {
        Step(0.01f, 0.01f);
        for (const Match3::JetFlightProcess* process : mech->Processes())
            if (const Game::JetFlyProcessView* follower = jets->FollowerOf(*process);
                follower && follower->JetAnim() && follower->CurrentFlightPlan().isValid)
                bee = follower;
    }
    ASSERT_NE(bee, nullptr) << "no bee took off";
    const Engine::Transform& display = *bee->JetAnim()->Display();
    for (int frame = 0; frame < 10; ++frame) {
        const Engine::Vector3 before = display.LocalPosition();
        Step(0.01f, 0.01f);
        const Engine::Vector3 after = display.LocalPosition();
        EXPECT_TRUE(before.x != after.x || before.y != after.y) << "frame " << frame;
    }
}

// Two bees swapped while still arriving fly off with their pictures; the
// view of one soon shows the next bee, and that bee's arrival plays to its
// end whatever the flying picture does with the arrival it was playing.
TEST_F(BoosterViewsTest, ABeeHandedToAComboMidArrivalLeavesTheNextBeeOfItsViewArriving)
{
    Spawn({4, 4}, MechId::JET);
    Spawn({4, 5}, MechId::JET);
    auto* dragged = dynamic_cast<Game::JetTileView*>(tiles->GetTileViewByModel(TileAt(4, 4)));
    auto* other = dynamic_cast<Game::JetTileView*>(tiles->GetTileViewByModel(TileAt(4, 5)));
    ASSERT_NE(dragged, nullptr);
    ASSERT_NE(other, nullptr);
    dragged->ShowMatchSpawn();
    other->ShowMatchSpawn();
    Frames(0.05f);
    Swap({4, 4}, {4, 5});
    Step(0.05f);
    ASSERT_TRUE(dragged->IsInPool());
    ASSERT_TRUE(other->IsInPool());

    Spawn({0, 0}, MechId::JET);
    auto* next = dynamic_cast<Game::JetTileView*>(tiles->GetTileViewByModel(TileAt(0, 0)));
    ASSERT_TRUE(next == dragged || next == other);
    next->ShowStartSpawn();
    const auto* animator = next->MainAnim()->Display()->GetGameObject().GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    constexpr float dt = 0.01f;
    Engine::AnimatorStateInfo arriving = animator->GetCurrentAnimatorStateInfo();
    ASSERT_EQ(arriving.name, Game::BoostTileView::APPEAR_STATE);
    for (int i = 0; i < 200 && animator->GetCurrentAnimatorStateInfo().IsName(Game::BoostTileView::APPEAR_STATE); ++i) {
        arriving = animator->GetCurrentAnimatorStateInfo();
        Frames(dt);
    }
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, Game::BoostTileView::IDLE_STATE);
    // It left the arrival at its end, not part way through.
    EXPECT_GE(arriving.normalizedTime + dt / arriving.length, 1.0f - 1e-3f);
}

// Which merge a swap of two boosters shows: a colour bomb with any other
// booster is the colour-bomb-and-booster merge, never the jet's.
TEST_F(BoosterViewsTest, EachPairOfSwappedBoostersShowsItsOwnComboMerge)
{
    struct Case {
        int from;
        int to;
        const char* blast;
        const char* notBlast;
    };
    const Case cases[] = {
        {MechId::COLOR_BOMB, MechId::JET, "Combo_ColorBombAndBoostMatch", "Combo_DoubleJetMatchAdd"},
        {MechId::JET, MechId::COLOR_BOMB, "Combo_ColorBombAndBoostMatch", "Combo_DoubleJetMatchAdd"},
        {MechId::COLOR_BOMB, MechId::COLOR_BOMB, "Combo_DoubleColorBombExplosion", "Combo_ColorBombAndBoostMatch"},
        {MechId::JET, MechId::JET, "Combo_DoubleJetMatchAdd", "Combo_ColorBombAndBoostMatch"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.from) + " onto " + std::to_string(test.to));
        TearDown();
        SetUp();
        Spawn({4, 4}, test.from, GridOrient::HOR);
        Spawn({4, 5}, test.to, GridOrient::HOR);
        Swap({4, 4}, {4, 5});
        for (int i = 0; i < 150 && Effects(test.blast).empty(); ++i)
            Step(0.01f, 0.01f);
        EXPECT_FALSE(Effects(test.blast).empty());
        EXPECT_TRUE(Effects(test.notBlast).empty());
    }
}

// A colour bomb swapped with a rocket: the two merge, projectiles charge
// every target, each new rocket shows charged until it fires, and when the
// combo is over the view holds nothing: no look, no blast, no picture.
TEST_F(BoosterViewsTest, AColourBombAndARocketChargeTheirTargetsAndLeaveNothingBehind)
{
    Spawn({4, 4}, MechId::COLOR_BOMB);
    Spawn({4, 5}, MechId::LINE, GridOrient::HOR);
    auto* combo = ComboViewOfKind<Game::ColorBombAndBoostTileComboView>();
    ASSERT_NE(combo, nullptr);
    Swap({4, 5}, {4, 4});
    ASSERT_TRUE(StepToClip("spinner_1"));
    EXPECT_EQ(combo->MergingPictureCount(), 1u);
    // The merge's blast at 0.25 s, the spinning blast from 0.85 s.
    Frames(0.3f);
    EXPECT_EQ(Effects("Combo_ColorBombAndBoostMatch").size(), 1u);
    Frames(0.6f);
    EXPECT_EQ(combo->SpinningBlastCount(), 1u);
    EXPECT_FALSE(Effects("ColorBomb_AttackFly").empty());
    std::size_t mostCharged = 0;
    for (int i = 0; i < 400 && !scene->LevelRound().AreAllMechIsStable(); ++i) {
        Frames(0.01f);
        mostCharged = std::max(mostCharged, combo->ChargedTileCount());
    }
    Frames(1.0f);
    EXPECT_GT(mostCharged, 1u);
    // One "spinner_2" per new rocket.
    EXPECT_EQ(static_cast<std::size_t>(Clips("spinner_2")), mostCharged);
    EXPECT_EQ(combo->ChargedTileCount(), 0u);
    EXPECT_EQ(combo->SpinningBlastCount(), 0u);
    EXPECT_EQ(combo->MergingPictureCount(), 0u);
}

// Two colour bombs: the blast and, behind it on the same layer, the
// blackout, which darkens to 0.7 and is gone about 1.1 s after it was made;
// clearing the views mid-combo takes a live blackout with it.
TEST_F(BoosterViewsTest, TwoColourBombsDarkenTheScreenBehindTheirBlast)
{
    auto* combo = ComboViewOfKind<Game::DoubleColorBombComboView>();
    ASSERT_NE(combo, nullptr);
    ASSERT_NO_FATAL_FAILURE(SwapTwoColourBombs());
    EXPECT_EQ(combo->BlowPos(), GridCell(4, 5));
    Frames(0.4f);
    Engine::GameObject* blackout = combo->LiveBlackout();
    ASSERT_NE(blackout, nullptr);
    Engine::Transform* layer = references.boardLayers.explosion.fx;
    EXPECT_EQ(layer->GetChild(0), &blackout->GetTransform());
    EXPECT_EQ(Effects("Combo_DoubleColorBombExplosion").size(), 1u);
    EXPECT_EQ(Clips("bomb"), 1);
    Frames(0.4f);
    auto* dark = blackout->GetComponent<Game::DoubleColorBombBlackout>();
    ASSERT_NE(dark, nullptr);
    EXPECT_NEAR(dark->CurrentColor().a, Game::DoubleColorBombBlackout::FULL_ALPHA, 1e-3f);
    Frames(0.8f);
    EXPECT_EQ(combo->LiveBlackout(), nullptr);
    EXPECT_TRUE(Effects("Blackout").empty());
    // Once the combo is over, tiles blow as their own views show it.
    for (int i = 0; i < 400 && !scene->LevelRound().AreAllMechIsStable(); ++i)
        Step(0.05f);
    EXPECT_EQ(combo->TryShowDestroyTile(TileAt(0, 0)), std::make_pair(false, false));

    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(SwapTwoColourBombs());
    Frames(0.5f);
    ASSERT_NE(ComboViewOfKind<Game::DoubleColorBombComboView>()->LiveBlackout(), nullptr);
    view->Clear(true);
    view.reset();
    EXPECT_TRUE(Effects("Blackout").empty());
}

// A blackout made while another still shows replaces it: one sheet stays,
// the replaced one's fading stops with it, and the new one goes in its time.
TEST_F(BoosterViewsTest, ASecondBlackoutReplacesTheOneStillShowing)
{
    auto* combo = ComboViewOfKind<Game::DoubleColorBombComboView>();
    ASSERT_NE(combo, nullptr);
    ASSERT_NO_FATAL_FAILURE(SwapTwoColourBombs());
    Frames(0.5f);
    Engine::GameObject* first = combo->LiveBlackout();
    ASSERT_NE(first, nullptr);
    combo->PlayBlackout();
    Engine::GameObject* second = combo->LiveBlackout();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    Frames(0.2f);
    EXPECT_EQ(Effects("Blackout").size(), 1u);
    EXPECT_EQ(combo->LiveBlackout(), second);
    Frames(1.5f);
    EXPECT_EQ(combo->LiveBlackout(), nullptr);
    EXPECT_TRUE(Effects("Blackout").empty());
}

// A colour bomb swapped with a plain tile: it spins over its cell, sounds its
// first landing only, charges and then blows its targets in their colour,
// and keeps nothing once done.
TEST_F(BoosterViewsTest, AColourBombChargesItsTargetsAndBlowsThemInTheirColour)
{
    Spawn({4, 4}, MechId::COLOR_BOMB);
    const int color = TileAt(4, 5).ColorId();
    auto* bombs = view->GetMechView<Game::ColorBombMechView>();
    ASSERT_NE(bombs, nullptr);
    Swap({4, 4}, {4, 5});
    ASSERT_TRUE(StepToClip("spinner_1"));
    EXPECT_EQ(bombs->RunningBlowCount(), 1u);
    EXPECT_EQ(player.levels.statistics.spinner_collected, 1u);
    std::size_t mostCharged = 0;
    for (int i = 0; i < 300 && Clips("spinner_3") == 0; ++i) {
        Frames(0.01f);
        mostCharged = std::max(mostCharged, bombs->ChargedTileCount());
    }
    EXPECT_GT(mostCharged, 1u);
    EXPECT_EQ(Clips("spinner_2"), 1);
    Frames(0.1f);
    static const char* const COLORS[] = {"", "red", "orange", "yellow", "green", "blue", "purple"};
    EXPECT_FALSE(Effects(std::string("Shared_ColoredExplosion-") + COLORS[color]).empty());
    Frames(2.0f);
    EXPECT_EQ(bombs->ChargedTileCount(), 0u);
    EXPECT_EQ(bombs->RunningBlowCount(), 0u);
}

TEST_F(BoosterViewsTest, ARestartWhileTheColourBombsTargetsGoOffGivesTheirViewsBackWithTheirElements)
{
    Spawn({4, 4}, MechId::COLOR_BOMB);
    std::vector<Game::TileView*> removed;
    const auto watch = tiles->TileViewRemoveEvent.Subscribe(
        [&removed](Match3::Tile&, Game::TileView& tileView) { removed.push_back(&tileView); });
    Swap({4, 4}, {4, 5});
    ASSERT_TRUE(StepToClip("spinner_1"));
    for (int i = 0; i < 300 && Clips("spinner_3") == 0; ++i)
        Frames(0.01f);
    // The first targets are off the board, still playing their way out.
    Frames(0.1f);
    std::vector<Game::TileView*> goingOff;
    for (Game::TileView* tileView : removed)
        if (!tileView->IsInPool() && tiles->GetTileViewByModel(*tileView->BaseTile()) != tileView)
            goingOff.push_back(tileView);
    ASSERT_FALSE(goingOff.empty());

    ASSERT_NO_THROW(view->Clear(false));
    for (Game::TileView* tileView : goingOff) {
        EXPECT_TRUE(tileView->IsInPool());
        if (auto* plain = dynamic_cast<Game::SimpleTileView*>(tileView)) {
            EXPECT_EQ(plain->MainAnim(), nullptr);
        }
    }
    // Nothing of the cleared round's effects is left to run.
    Frames(1.0f);
    view.reset();
}

// The booster goals are pictured by their kind's own sprite, which the
// interface package ships.
TEST(BoostTileGoalMechViewTest, EachBoosterGoalHasItsSpriteInTheInterfacePackage)
{
    Engine::Assets ui;
    ASSERT_TRUE(ui.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/ui"));
    for (const int subId : {0, MechId::LINE, MechId::BOMB, MechId::JET, MechId::COLOR_BOMB}) {
        const std::string name = Game::BoostTileGoalMechView::GoalSpriteName(subId);
        EXPECT_EQ(name, "boostTile_" + std::to_string(subId));
        EXPECT_NE(ui.GetSprite(name, true), nullptr) << name;
    }
}

} // namespace

} // namespace BoosterViewsTests
