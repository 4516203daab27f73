/*
 * Checks how tile views follow the gravity mech's move processes, in two ways. The first test hits
 * cells in a real round, steps frames and compares the view with the process at the engine's time,
 * until the process is gone from the mech's list. The second hands the view a process of its own
 * and calls the listener methods directly, moving only the tweens. Both rely on the clips recorded
 * by the fixture, which are cleared at the end of the set-up, to count landing sounds.
 */
#include "Game/Scenes/Match3/Views/Mechs/Gravity/GravityMechView.h"

#include "Engines/Match3/Models/Mechs/Gravity/GravityMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityMoveProcess.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace GravityMechViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;

// Counts the gravity mech's finish notices.
class Landings final : public Match3::IGravityMechListener {
public:
    void OnGravityMoveProcessStarted(Match3::GravityMoveProcess&) override {}
    void OnGravityMoveProcessTileExchanged(Match3::GravityMoveProcess&, Match3::Tile&, Match3::Tile&) override {}
    // Only finishes are counted, so the number can be compared with the landing sounds.
    void OnGravityMoveProcessFinished(Match3::GravityMoveProcess&) override { ++count; }
    void OnProcessProlonged(Match3::GravityMoveProcess&) override {}
    int count = 0;
};

class GravityMechViewTest : public TestSupport::RoundViewsFixture {
protected:
    void SetUp() override
    {
        RoundViewsFixture::SetUp();
        PaintWithoutMoves();
        gravityView = view->GetMechView<Game::GravityMechView>();
        ASSERT_NE(gravityView, nullptr);
        gravityMech = scene->LevelRound().FindMech<Match3::GravityMech>();
        landingsSubscription = gravityMech->listeners.Subscribe(landings);
        // Clips played during the set-up must not count, as the tests compare exact numbers of
        // sounds.
        playedClips.clear();
    }
    void TearDown() override
    {
        // Unsubscribed before the base fixture takes the round down, so no late notice reaches the
        // counter.
        landingsSubscription.Reset();
        RoundViewsFixture::TearDown();
    }
    // The engine's hit on each cell, as the debug tools give it.
    void Hit(std::initializer_list<GridCell> cells)
    {
        scene->LevelRound().debugActionsAllowed = true;
        // All hits are given before the next step. A failed ASSERT_TRUE here leaves only this
        // helper, and the calling test runs on.
        for (const GridCell& cell : cells)
            ASSERT_TRUE(scene->LevelRound().TryTriggerInputAction(std::make_shared<Match3::DbgHitAction>(cell)));
    }
    // Matches the tile by address and returns null when no process moves it, which is how the fall
    // test sees both that a fall has not begun and that it has ended.
    const Match3::GravityMoveProcess* ProcessOf(const Match3::Tile& tile) const
    {
        for (const Match3::GravityMoveProcess* process : gravityMech->moveProcesses())
            if (process->tile == &tile)
                return process;
        return nullptr;
    }
    long GemJumps() const
    {
        // The volume is part of the match, so the same clip played at another volume is not
        // counted.
        return std::count_if(playedClips.begin(), playedClips.end(), [](const TestSupport::PlayedClip& clip) {
            return clip.name == "gem_jump" && clip.volume == 0.8f;
        });
    }

    Game::GravityMechView* gravityView = nullptr;
    Match3::GravityMech* gravityMech = nullptr;
    Landings landings;
    // Declared after the listener it refers to, so it is also destroyed first.
    Engine::EventSubscription landingsSubscription;
};

// The three tiles under (5, 4) go: it falls three cells in one process,
// placed every frame where the process expects it at the engine's time, and
// lands once, at the end, with the bounce and its sound.
TEST_F(GravityMechViewTest, AFallFollowsItsProcessFrameByFrameAndLandsOnce)
{
    Match3::Tile& tile = TileAt(5, 4);
    Game::TileView& tileView = *tiles->GetTileViewByModel(tile);
    Hit({{6, 4}, {7, 4}, {8, 4}});
    int fallingFrames = 0;
    bool landed = false;
    // At most 120 frames, 2 s of play, so a fall that never ends fails the test instead of hanging
    // it.
    for (int frame = 0; frame < 120 && !landed; ++frame) {
        Step(1.0f / 60.0f);
        const Match3::GravityMoveProcess* process = ProcessOf(tile);
        if (process) {
            ++fallingFrames;
            // Asked after the step, at the engine's own passed time, so the view is compared with
            // the same moment it has just drawn.
            const Match3Core::GridPoint expected
                = process->GetExpectedTilePosition(static_cast<float>(scene->EngineUpdater().passedTime));
            const Engine::Vector3 at = tileView.Display()->LocalPosition();
            // The half cell leads to the tile's centre and the row is negated because y points up:
            // at row 8, column 4 this gives (5.04, -9.52).
            EXPECT_NEAR(at.x, (expected.col + 0.5f) * 1.12f, 1e-4f);
            EXPECT_NEAR(at.y, -(expected.row + 0.5f) * 1.12f, 1e-4f);
            // One lock is held for the whole fall and released at the landing, where the count
            // must be 0 again.
            EXPECT_EQ(tileView.PositionUpdatingLockCount(), 1);
            EXPECT_EQ(gravityView->ViewOf(*process), &tileView);
            EXPECT_EQ(tileView.Pulsator()->YAxis().Velocity(), 0.0f) << "no bounce before the landing";
        } else if (fallingFrames > 0) {
            // Having no process counts as landed only after at least one falling frame, as the
            // fall may not start on the first one.
            landed = true;
        }
    }
    ASSERT_TRUE(landed);
    EXPECT_GT(fallingFrames, 5) << "smoothly, frame by frame";
    EXPECT_EQ(tile.NearestGridCell(), (GridCell{8, 4}));
    const Engine::Vector3 at = tileView.Display()->LocalPosition();
    EXPECT_NEAR(at.x, 4.5f * 1.12f, 1e-4f);
    EXPECT_NEAR(at.y, -8.5f * 1.12f, 1e-4f);
    EXPECT_EQ(tileView.PositionUpdatingLockCount(), 0);
    const Game::TileViewPulsator& pulsator = *tileView.Pulsator();
    // Read in the very frame of the landing, as the loop stops without another step. A further
    // step could let the pulsator change these starting velocities.
    EXPECT_FLOAT_EQ(pulsator.YAxis().Velocity(), -Game::PulsatorSettings::Current().landVel);
    EXPECT_FLOAT_EQ(pulsator.XScaleAxis().Velocity(), 0.5f);
    EXPECT_FLOAT_EQ(pulsator.YScaleAxis().Velocity(), -0.35f);
    // Every landing of the board's falls has its one sound.
    for (int frame = 0; frame < 200 && !scene->LevelRound().AreAllMechIsStable(); ++frame)
        Step(1.0f / 60.0f);
    // Column 4 has six rows, 0 to 5, above the hit cells. The bound is a minimum, since other
    // falls may add landings.
    EXPECT_GE(landings.count, 6);
    EXPECT_EQ(GemJumps(), landings.count);
    EXPECT_EQ(gravityView->ProcessCount(), 0u);
}

// A fall through a portal squeezes the tile: 0.2 s when it starts in one,
// 0.1 s at each later portal step; without a portal view it only squeezes.
// A finish for a fall the view never heard of is a fault.
TEST_F(GravityMechViewTest, PortalStepsSqueezeAndAnUnknownFinishIsAFault)
{
    Match3::Tile& tile = TileAt(2, 2);
    Game::TileView& tileView = *tiles->GetTileViewByModel(tile);
    // This process is never given to the mech, so the handlers must be called by hand. Its tile
    // and portal flag are set before the start notice, which reads them.
    Match3::GravityMoveProcess portalFall;
    portalFall.tile = &tile;
    portalFall.IsPortal = true;
    gravityView->OnGravityMoveProcessStarted(portalFall);
    EXPECT_EQ(tileView.PositionUpdatingLockCount(), 1);
    // Thinnest from 65 % of the squeeze: 0.13 s of 0.2.
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.13f, 0.13f);
    EXPECT_NEAR(tileView.Display()->LocalScale().x, 0.1f, 1e-4f);
    // The other 0.07 s completes the 0.2 s squeeze and brings the scale back to 1.
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.07f, 0.07f);
    EXPECT_NEAR(tileView.Display()->LocalScale().y, 1.0f, 1e-4f);
    gravityView->OnProcessProlonged(portalFall);
    // The later squeeze takes 0.1 s, so its thinnest point comes at 65 % of that, 0.065 s, and the
    // next 0.035 s ends it.
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.065f, 0.065f);
    EXPECT_NEAR(tileView.Display()->LocalScale().y, 0.1f, 1e-4f);
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.035f, 0.035f);
    EXPECT_NEAR(tileView.Display()->LocalScale().x, 1.0f, 1e-4f);
    // A step off the portal squeezes nothing.
    portalFall.IsPortal = false;
    // The flag is looked at on each prolonging, not just at the start. The scale is then read at
    // 0.065 s, when a squeeze would be at its thinnest.
    gravityView->OnProcessProlonged(portalFall);
    Engine::Tweens::Update(Engine::EUpdateType::Normal, 0.065f, 0.065f);
    EXPECT_NEAR(tileView.Display()->LocalScale().x, 1.0f, 1e-4f);
    gravityView->OnGravityMoveProcessFinished(portalFall);
    EXPECT_EQ(tileView.PositionUpdatingLockCount(), 0);
    // One start and two prolongings still make a single landing sound.
    EXPECT_EQ(GemJumps(), 1);

    try {
        // The first finish made the view forget this process, so the same call now meets an
        // unknown one.
        gravityView->OnGravityMoveProcessFinished(portalFall);
        ADD_FAILURE() << "no throw";
    } catch (const Match3Core::M3Exception& e) {
        EXPECT_EQ(e.Message(), "GravityMechView error!");
    }
}

} // namespace

} // namespace GravityMechViewTests
