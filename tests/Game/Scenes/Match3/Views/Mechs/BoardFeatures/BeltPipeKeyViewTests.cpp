/*
 * Checks what the belt, pipe and key views draw for a loaded level and how they react when the
 * models change. One plain test covers the table that turns a pair of directions into a corner's
 * rotation; the others share a fixture that loads the level, keeps pointers to the mech views and
 * the conveyor model, and empties the list of played sounds. A test then changes a model or calls
 * a view directly, advances time with Step where the effect needs it, and reads back positions,
 * sprites, counters or sounds. Frame length matters to the wave tests, which count one belt step a
 * frame.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorMech.h"
#include "Engines/Match3/Models/Mechs/Key/KeyMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/PipeMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/BoardFeatureViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Pipe/PipeMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Pipe/PipeMechView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace BeltPipeKeyViewTests {

namespace {

using namespace Norvellan;
using Game::ConveyorMechView;
using Match3Core::GridCell;
using Match3Core::GridDir;
using Match3Core::GridEdge;

// The eight cases are four corner shapes, each travelled both ways: RIGHT->UP and DOWN->LEFT both
// join a cell's left and top sides, so they share -2. The factor counts quarter turns: -1 is -90
// degrees, which the level test below reads as 270 on (6,2).
TEST(ConveyorAngleFactorTest, CornersTurnByTheirPairOfDirections)
{
    const struct {
        GridDir previous;
        GridDir next;
        int factor;
    } cases[] = {
        {GridDir::RIGHT, GridDir::UP, -2},  {GridDir::DOWN, GridDir::LEFT, -2}, {GridDir::RIGHT, GridDir::DOWN, -1},
        {GridDir::UP, GridDir::LEFT, -1},   {GridDir::LEFT, GridDir::DOWN, 0},  {GridDir::UP, GridDir::RIGHT, 0},
        {GridDir::LEFT, GridDir::UP, -3},   {GridDir::DOWN, GridDir::RIGHT, -3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConveyorMechView::GetAngleFactor(c.previous, c.next), c.factor)
            << c.previous.ToString() << "->" << c.next.ToString();
}

// keys-portals-9x9: a red belt along row 2 leaving (2,8) through the right
// rim and coming back into (2,0) through the left one; a blue loop round
// (6,0)-(7,2); pipes on the top edges of (6,6) and (6,7) and between (6,6)
// and (6,7); keys on (1,1), (1,4) and (1,7) for receivers in row 8, the one
// on (8,7) under a hollow.
class BoardFeatureLevelTest : public TestSupport::BoardFeatureViewsFixture {
protected:
    // gtest constructs the fixture before it calls SetUp, so the level's name is already set when
    // the base SetUp runs.
    BoardFeatureLevelTest() { levelFile = "keys-portals-9x9.json"; }
    void SetUp() override
    {
        // Has to come first: view and scene are used from the next line on.
        BoardFeatureViewsFixture::SetUp();
        conveyor = view->GetMechView<ConveyorMechView>();
        pipes = view->GetMechView<Game::PipeMechView>();
        keys = view->GetMechView<Game::KeyMechView>();
        ASSERT_NE(conveyor, nullptr);
        ASSERT_NE(pipes, nullptr);
        ASSERT_NE(keys, nullptr);
        conveyorMech = scene->LevelRound().FindMech<Match3::ConveyorMech>();
        // Drops whatever was recorded during loading, so Played counts just the sounds a test
        // causes.
        playedClips.clear();
    }
    const Match3::BoardCell* Cell(GridCell pos) { return Board().GetCell(pos); }
    // The cell must lie on a belt: Find gives a pointer to the map's value, and it is dereferenced
    // straight away.
    Game::M3GfxImage* Piece(GridCell pos) { return *conveyor->ConveyorViewsByCell().Find(Cell(pos)); }
    int Played(const std::string& clip) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&clip](const TestSupport::PlayedClip& p) { return p.name == clip; }));
    }
    // The index follows the mech's own list. Tests that need the red belt in particular look it up
    // by a cell it holds instead.
    const Match3::Conveyor& Belt(int index) { return *conveyorMech->Conveyors()[static_cast<std::size_t>(index)]; }

    // Borrowed pointers, not owned here. gtest builds a new fixture object for every test, so
    // SetUp fills them afresh each time.
    ConveyorMechView* conveyor = nullptr;
    Game::PipeMechView* pipes = nullptr;
    Game::KeyMechView* keys = nullptr;
    Match3::ConveyorMech* conveyorMech = nullptr;
};

TEST_F(BoardFeatureLevelTest, BeltPiecesFollowTheirTurnsAndEdgePiecesPointAtTheirEdges)
{
    const Game::ConveyorMechGfx& art = *gfx->mechs().conveyor;
    // Nine cells of row 2 and six of the loop.
    EXPECT_EQ(conveyor->ConveyorViewsByCell().size(), 15u);
    // The corner art fits (6,0) unturned. Going clockwise from there the factors are -1, -2 and
    // -3, so (6,2) stands at -90, read as 270, (7,2) at -180, read as 180, and (7,0) at -270, read
    // as 90.
    const struct {
        GridCell pos;
        const char* sprite;
        float degrees;
    } cells[] = {
        {{2, 0}, "conveyor-line-red", 0.0f},    {{2, 4}, "conveyor-line-red", 0.0f},
        {{6, 1}, "conveyor-line-blue", 0.0f},   {{6, 0}, "conveyor-corner-blue", 0.0f},
        {{6, 2}, "conveyor-corner-blue", 270.0f}, {{7, 2}, "conveyor-corner-blue", 180.0f},
        {{7, 0}, "conveyor-corner-blue", 90.0f},
    };
    for (const auto& c : cells) {
        Game::M3GfxImage* piece = Piece(c.pos);
        EXPECT_EQ(SpriteOf(*piece->Display()), assets.GetSprite(c.sprite)) << c.pos.row << "," << c.pos.col;
        EXPECT_EQ(Degrees(*piece->Display()), c.degrees) << c.pos.row << "," << c.pos.col;
        ExpectAt(piece->Display()->LocalPosition(), Centre(c.pos));
        EXPECT_EQ(piece->Display()->Parent(), references.boardLayers.back);
    }
    // Both belong to the red belt's ends; the blue loop closes on itself and has none. The count
    // is asserted first because the lookups below are dereferenced unchecked.
    ASSERT_EQ(conveyor->ConveyorEdgeViewsByEdge().size(), 2u);
    Game::M3GfxImage* exit = *conveyor->ConveyorEdgeViewsByEdge().Find(GridCell(2, 8).GetEdge(GridDir::RIGHT));
    Game::M3GfxImage* entry = *conveyor->ConveyorEdgeViewsByEdge().Find(GridCell(2, 0).GetEdge(GridDir::LEFT));
    EXPECT_EQ(SpriteOf(*exit->Display()), assets.GetSprite("conveyor-edge-red"));
    EXPECT_EQ(Degrees(*exit->Display()), 0.0f);
    EXPECT_EQ(Degrees(*entry->Display()), 180.0f);
    // An edge piece lies on the centre of its cell, not on the rim; its rotation alone points it
    // at the edge.
    ExpectAt(entry->Display()->Position(), Centre({2, 0}));
    // The flashes were made ahead, the pieces were not.
    EXPECT_EQ(art.LineFxPool().PooledInstanceCount(), Game::ConveyorMechGfx::LINE_FX_POOL_SIZE);
    EXPECT_EQ(art.CornerFxPool(false).PooledInstanceCount(), Game::ConveyorMechGfx::CORNER_FX_POOL_SIZE);
}

TEST_F(BoardFeatureLevelTest, AStepTweensNeighboursAndCarriesTheLastTileOutOneEdgeAndInTheOther)
{
    // The views are fetched before the step because the tiles change cells: afterwards TileAt(2,
    // 3) would no longer name the tile being followed.
    Game::TileView* neighbour = tiles->GetTileViewByModel(TileAt(2, 3));
    Game::TileView* crossing = tiles->GetTileViewByModel(TileAt(2, 8));
    Hit({{0, 8}});
    conveyorMech->OnTurnSpend();
    // The belt may start some frames after the turn is spent, so the loop waits up to 100 frames
    // of 0.02 s, 2 s in all, and stops on the first moving frame to time the next checks from
    // there.
    for (int i = 0; i < 100 && !conveyorMech->IsMoving(); ++i)
        Step(0.02f, 0.02f);
    ASSERT_TRUE(conveyorMech->IsMoving());
    Step(0.2f, 0.02f);
    // Halfway-ish to the next cell, and on its way out through the right rim.
    EXPECT_GT(neighbour->Display()->LocalPosition().x, Centre({2, 3}).x + 0.1f);
    EXPECT_LT(neighbour->Display()->LocalPosition().x, Centre({2, 4}).x);
    EXPECT_GT(crossing->Display()->LocalPosition().x, Centre({2, 8}).x);
    Step(0.7f, 0.02f);
    ExpectAt(neighbour->Display()->LocalPosition(), Centre({2, 4}));
    // The tile that left to the right of column 8 ends in column 0. The earlier check that its x
    // had grown rules out a plain slide back across the row.
    ExpectAt(crossing->Display()->LocalPosition(), Centre({2, 0}));
}

TEST_F(BoardFeatureLevelTest, AWaveFlashesEachBeltCellInTurnAndEndsWithItsLongestBelt)
{
    // One step a frame: frames of 0.06 s are above the step time.
    const float dt = 0.06f;
    // 48 frames pass without a wave. The loop below allows four more, up to 3.12 s, and stops on
    // the very frame the wave starts, so that frame is step 1 in the counts that follow.
    Step(2.88f, dt);
    EXPECT_FALSE(conveyor->WaveStarted());
    // A flash in use is missing from the pool, so the drop from this number tells how many were
    // lit: one straight piece on each of the two belts.
    const int lineFxBefore = gfx->mechs().conveyor->LineFxPool().PooledInstanceCount();
    for (int i = 0; i < 4 && !conveyor->WaveStarted(); ++i)
        Step(dt, dt);
    ASSERT_TRUE(conveyor->WaveStarted());
    // Step 1: (2,0) after the red belt's exit cell and (6,1) after the blue loop's first.
    EXPECT_EQ(gfx->mechs().conveyor->LineFxPool().PooledInstanceCount(), lineFxBefore - 2);
    EXPECT_EQ(conveyor->PendingImpulseCount(), 2u);
    for (int step = 2; step <= 7; ++step)
        Step(dt, dt);
    EXPECT_EQ(conveyor->WaveCounterOf(Belt(1)), 7);
    EXPECT_EQ(conveyor->WaveCounterOf(Belt(0)), 7);
    // Steps 8 and 9. Belt(1) has run out and holds its counter at 7 while the wave goes on for the
    // longer belt.
    Step(2 * dt, dt);
    EXPECT_TRUE(conveyor->WaveStarted());
    EXPECT_EQ(conveyor->WaveCounterOf(Belt(1)), 7);
    // Step 10, one more than the nine cells of the red belt, closes the wave and puts the counters
    // back to 0.
    Step(dt, dt);
    EXPECT_FALSE(conveyor->WaveStarted());
    EXPECT_EQ(conveyor->WaveCounterOf(Belt(0)), 0);
}

TEST_F(BoardFeatureLevelTest, AStepDuringAWaveAbortsItAndDropsItsPushes)
{
    // 51 frames and then one more reach 3.12 s, the latest start the previous test accepts.
    Step(3.06f, 0.06f);
    Step(0.06f, 0.06f);
    ASSERT_TRUE(conveyor->WaveStarted());
    // Without a push still waiting, the zero checked after the abort would prove nothing.
    ASSERT_GT(conveyor->PendingImpulseCount(), 0u);
    // Tells the view of a belt step directly, without the model moving a tile, so the abort is
    // seen on its own.
    conveyor->OnConveyorMove();
    EXPECT_FALSE(conveyor->WaveStarted());
    EXPECT_EQ(conveyor->PendingImpulseCount(), 0u);
    EXPECT_EQ(conveyor->WaveCounterOf(Belt(0)), 0);
    // The wait for the next wave starts over from zero as well.
    EXPECT_EQ(conveyor->WaveStartCounter(), 0.0f);
}

// A wave's pushes land on the tiles of its belts, once a wave; a step
// dropping them while they wait lands none, and the next wave's pushes,
// timed on the sequences kept from the last, land again, once.
TEST_F(BoardFeatureLevelTest, AWavePushesItsTilesOnceAWaveDroppedPushesNoneAndTheNextPushesAgain)
{
    const float dt = 0.06f;
    Game::TileView* onBelt = tiles->GetTileViewByModel(TileAt(2, 3));
    ASSERT_NE(onBelt, nullptr);
    const Match3::Conveyor* red = nullptr;
    // Found by a cell it holds, so the test does not depend on the order of the belts.
    for (const auto& belt : conveyorMech->Conveyors())
        if (belt->FindCell(Board().GetCell({2, 3})))
            red = belt.get();
    ASSERT_NE(red, nullptr);
    // Frames in which the tile was pushed, each push taken back at once so
    // the next shows.
    const auto pushesWithin = [&](float seconds) {
        int pushes = 0;
        // The small margin keeps rounding in the summed frame times from adding a frame:
        // pushesWithin(dt) runs exactly one, and pushesWithin(4.0f) runs 67.
        for (float done = 0.0f; done < seconds - 1e-4f; done += dt) {
            Step(dt, dt);
            // A push shows as speed on the pulsator's x axis, the direction in which row 2 runs.
            if (onBelt->Pulsator()->XAxis().Velocity() != 0.0f) {
                ++pushes;
                onBelt->Pulsator()->Reset();
            }
        }
        return pushes;
    };

    // Four seconds cover the wait of about three and the whole wave, but not the start of a second
    // one.
    EXPECT_EQ(pushesWithin(4.0f), 1);
    EXPECT_FALSE(conveyor->WaveStarted());
    EXPECT_EQ(conveyor->PendingImpulseCount(), 0u);
    // Baseline for the last line: a full wave after an aborted one must leave as many tweens as
    // this one did, so the abort leaks none.
    const int tweensAfterAWave = Engine::Tweens::TotalActiveTweens();

    // The next wave, stopped once (2,3) has flashed and before its push lands.
    for (int i = 0; i < 200 && conveyor->WaveCounterOf(*red) < 4; ++i)
        EXPECT_EQ(pushesWithin(dt), 0);
    // The counter moves one cell a step from (2,0), so 4 means that column 3 has just had its
    // turn.
    ASSERT_EQ(conveyor->WaveCounterOf(*red), 4);
    ASSERT_GT(conveyor->PendingImpulseCount(), 0u);
    conveyor->OnConveyorMove();
    // One second is longer than a push waits after its flash, and shorter than the wait for
    // another wave.
    EXPECT_EQ(pushesWithin(1.0f), 0);
    EXPECT_EQ(conveyor->PendingImpulseCount(), 0u);

    EXPECT_EQ(pushesWithin(4.0f), 1);
    EXPECT_FALSE(conveyor->WaveStarted());
    EXPECT_EQ(conveyor->PendingImpulseCount(), 0u);
    EXPECT_EQ(Engine::Tweens::TotalActiveTweens(), tweensAfterAWave);
}

// The belt tile's view goes back to its pool while its push waits and is
// taken at once for a tile off the belts, as a matched tile's view is taken
// by the tile falling in: the push is the belt tile's, not the newcomer's.
TEST_F(BoardFeatureLevelTest, AWavePushWaitingForATileWhoseViewWasReusedPushesNoOtherTile)
{
    const float dt = 0.06f;
    Match3::Tile& beltTile = TileAt(2, 3);
    const Match3::Conveyor* red = nullptr;
    for (const auto& belt : conveyorMech->Conveyors())
        if (belt->FindCell(Board().GetCell({2, 3})))
            red = belt.get();
    ASSERT_NE(red, nullptr);
    for (int i = 0; i < 200 && conveyor->WaveCounterOf(*red) < 4; ++i)
        Step(dt, dt);
    ASSERT_EQ(conveyor->WaveCounterOf(*red), 4);
    // The push for (2,3) must still be waiting here, or the swap below would come too late to
    // matter.
    ASSERT_GT(conveyor->PendingImpulseCount(), 0u);

    Game::TileView* released = tiles->UnlinkTileView(beltTile);
    // The parent is read before the release, while the view still hangs in its layer.
    Engine::Transform* layer = released->Display()->Parent();
    released->Release();
    Game::TileView* reused = tiles->CreateUnlinkedTileView(TileAt(5, 1), layer);
    // The whole test rests on getting the same object back; with a different one the checks below
    // would pass without testing anything.
    ASSERT_EQ(reused, released);
    // Clears motion left from the view's earlier use, so any speed seen afterwards can come just
    // from the waiting push.
    reused->Pulsator()->Reset();
    Step(0.3f, dt);
    EXPECT_EQ(reused->Pulsator()->XAxis().Velocity(), 0.0f);
    EXPECT_EQ(reused->Pulsator()->YAxis().Velocity(), 0.0f);
    // The test took this view from the pool itself, so it also gives it back.
    reused->Release();
}

TEST_F(BoardFeatureLevelTest, PipesLieOnTheirEdgesAndTheTJointFollowsTheSegmentsLeft)
{
    const GridEdge top66 = GridCell(6, 6).GetEdge(GridDir::UP);
    const GridEdge top67 = GridCell(6, 7).GetEdge(GridDir::UP);
    const GridEdge between = GridCell(6, 7).GetEdge(GridDir::LEFT);
    ASSERT_EQ(pipes->ViewsElementByEdge().size(), 3u);
    Game::M3GfxImage* horizontal = *pipes->ViewsElementByEdge().Find(top66);
    Game::M3GfxImage* vertical = *pipes->ViewsElementByEdge().Find(between);
    // The two numbers are offsets down the rows and along the columns, in cells: 0 and 0.5 is the
    // middle of the top edge, 0.5 and 0 the middle of the left one.
    ExpectAt(horizontal->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(GridCell(6, 6), 0.0f, 0.5f));
    EXPECT_EQ(Degrees(*horizontal->Display()), 0.0f);
    ExpectAt(vertical->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(GridCell(6, 7), 0.5f, 0.0f));
    EXPECT_EQ(Degrees(*vertical->Display()), 90.0f);
    EXPECT_EQ(horizontal->Display()->Parent(), references.boardLayers.fig2);

    // One joint, the T at node (6,7): left, right and down.
    ASSERT_EQ(pipes->JointViewsByJoint().size(), 1u);
    // Checks place and sorting order on every call, so the second use also shows that the changed
    // joint stayed at its node.
    const auto jointSprite = [&] {
        const Game::M3GfxImage* joint = pipes->JointViewsByJoint().begin()->second;
        ExpectAt(joint->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridNode(6, 7)));
        EXPECT_EQ(joint->Display()->GetGameObject().GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 101);
        return SpriteOf(*joint->Display());
    };
    EXPECT_EQ(jointSprite(), assets.GetSprite("pipe-joint-11"));

    // A page leaving (5,7) behind takes the pipe on its bottom edge: the T
    // becomes the corner of left and down, the segment bursts where it lay.
    const Engine::Vector3 lay = (*pipes->ViewsElementByEdge().Find(top67))->Display()->Position();
    auto& pipeMech = *scene->LevelRound().FindMech<Match3::PipeMech>();
    pipeMech.RemoveGravityRouteAffectionAtCell(*Board().GetCell({5, 7}));
    EXPECT_EQ(pipes->ViewsElementByEdge().size(), 2u);
    EXPECT_EQ(jointSprite(), assets.GetSprite("pipe-joint-9"));
    EXPECT_EQ(Played("pipe_destroy"), 1);
    const Engine::Transform& fx = *references.boardLayers.explosion.fx;
    ASSERT_GT(fx.ChildCount(), 0);
    bool burstThere = false;
    // Children that are switched off are skipped, so an idle effect under the layer cannot pass
    // for the burst.
    for (int i = 0; i < fx.ChildCount(); ++i)
        burstThere = burstThere
                     || (fx.GetChild(i)->GetGameObject().ActiveSelf() && fx.GetChild(i)->GetGameObject().Name() == "Pipe_BlowFx"
                         && std::abs(fx.GetChild(i)->LocalPosition().x - lay.x) < 1e-3f);
    EXPECT_TRUE(burstThere);

    // The last-but-one pipe at the node takes the joint away.
    pipeMech.RemoveGravityRouteAffectionAtCell(*Board().GetCell({5, 6}));
    // A joint needs two segments or more. Just the vertical one is left at the node, so no joint
    // is drawn although a pipe still ends there.
    EXPECT_TRUE(pipes->JointViewsByJoint().empty());
    EXPECT_EQ(Played("pipe_destroy"), 2);
}

TEST_F(BoardFeatureLevelTest, KeysShowALookTheirMarksAndTheirGoalAnswers)
{
    const auto& mech = *scene->LevelRound().FindMech<Match3::KeyMech>();
    ASSERT_EQ(keys->ReceiverAnimsByCell().size(), 3u);
    ExpectAt((*keys->ReceiverAnimsByCell().Find(Cell({8, 4})))->Display()->LocalPosition(), Centre({8, 4}));
    EXPECT_EQ((*keys->ReceiverAnimsByCell().Find(Cell({8, 7})))->Display()->LocalPosition().x,
              Game::GuidedTileReceivers::HIDDEN_MARK_POSITION);
    EXPECT_EQ(StateOf(*keys->ReceiverAnimsByCell().Find(Cell({8, 4}))), "idle");

    ASSERT_EQ(mech.Tiles().size(), 3u);
    Game::KeyMechGfx& art = *gfx->mechs().key;
    // The look is not fixed by the level as far as this test goes: any of 1 to 4 will do, and the
    // sprite is then checked against the look the view reports.
    for (const Match3::Tile* tile : mech.Tiles()) {
        auto* keyView = dynamic_cast<Game::KeyTileView*>(tiles->GetTileViewByModel(*tile));
        ASSERT_NE(keyView, nullptr);
        ASSERT_NE(keyView->Anim(), nullptr);
        ASSERT_GE(keyView->Look(), 1);
        ASSERT_LE(keyView->Look(), 4);
        const auto renderers = keyView->EnumerateCurrentContentSpriteRenderers();
        ASSERT_EQ(renderers.size(), 1u);
        EXPECT_EQ(renderers[0]->GetSprite(), assets.GetSprite("key-" + std::to_string(keyView->Look())));
        // The flight shows the tile's own look.
        EXPECT_EQ(keys->GetSpriteForGoalElement(*tile), renderers[0]->GetSprite());
        EXPECT_EQ(keys->FindGoalForTileFly(*tile), mech.MainGoal());
    }
    // A tile that is not a key gets no picture.
    EXPECT_EQ(keys->GetSpriteForGoalElement(TileAt(0, 0)), nullptr);
    EXPECT_EQ(keys->GetSpriteForGoalPanel(*mech.MainGoal()), assets.GetSprite("key.png"));
    EXPECT_EQ(keys->GetFxColorByTile(*mech.Tiles()[0]), Engine::Color(0.569f, 0.757f, 0.835f, 1.0f));
    Game::M3GfxAnimation* trail = keys->GetEffectForGoalElement(*mech.Tiles()[0], references.boardLayers.front);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->Display()->GetGameObject().Name(), "Key_GoalFx");
    // The trail was handed to the test, which has to give it back.
    trail->Release();

    // The 1 in the variant is not the number of the look: the picture is key-4.
    Engine::GameObject* variant = gfx->CreateTileVariantImage({Match3::MechId::KEY, 1}, references.boardLayers.front);
    EXPECT_EQ(variant->GetComponent<Engine::SpriteRenderer>()->GetSprite(), assets.GetSprite("key-4"));
    EXPECT_EQ(art.ElementSprites().size(), 4u);
}

TEST_F(BoardFeatureLevelTest, AKeyTapPlaysTapAndItsSoundEvenWhenFrozen)
{
    auto* keyView = dynamic_cast<Game::KeyTileView*>(tiles->GetTileViewByModel(TileAt(1, 4)));
    ASSERT_NE(keyView, nullptr);
    // Frozen before the tap, so the state and the sound below show that freezing blocks neither.
    keyView->Freeze();
    keyView->ShowTapEffect();
    EXPECT_EQ(StateOf(keyView->Anim()), "tap");
    EXPECT_EQ(Played("key_tap"), 1);
}

TEST_F(BoardFeatureLevelTest, AKeyFallsThroughThePortalToItsReceiverAndItsViewGoesWithItsSound)
{
    const auto& mech = *scene->LevelRound().FindMech<Match3::KeyMech>();
    // The tile is remembered by address because it leaves (1,4). After the fall the pointer is
    // just compared, never followed, so it does not matter whether the tile still exists.
    Match3::Tile* key = &TileAt(1, 4);
    Hit({{2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}});
    bool flying = false;
    // Waits up to 10 s of game time and stops on the first frame in which the goal counts the key.
    for (int i = 0; i < 200 && !flying; ++i) {
        Step(0.05f);
        flying = mech.MainGoal()->Progress.CurrentCount == 1;
    }
    ASSERT_TRUE(flying);
    EXPECT_EQ(std::count(mech.Tiles().begin(), mech.Tiles().end(), key), 0);
    EXPECT_EQ(Played("key_destroy"), 1);
}

} // namespace

} // namespace BeltPipeKeyViewTests
