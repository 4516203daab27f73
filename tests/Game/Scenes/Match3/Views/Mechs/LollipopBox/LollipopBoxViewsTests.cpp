/*
 * Checks the views of lollipop boxes and of the flights that carry their lollipops to other cells.
 * A box loses one layer per hit, from level 3 down to 1, and shows its three lollipops at level 1;
 * the hit after that destroys it and starts a process for each lollipop. A flight's view takes its
 * lollipop out of the box, dips it, flies it to the destination and lets the new tile appear, all
 * timed from the process's start and duration. Some tests let the model create the processes,
 * while others build one by hand or call the box view directly. A lollipop unlinked from its box
 * belongs to whoever took it and must be released by them.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBox.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMech.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopTransferringProcess.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxView.h"
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopTransferringProcessView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace LollipopBoxViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;

// The renderer is on the first child of the lollipop's object. It must exist, since nothing is
// checked on the way.
Engine::SpriteRenderer* Picture(const M3GfxAnimation* lollipop)
{
    Engine::GameObject& object = lollipop->Display()->GetGameObject();
    return object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>();
}

// lollipop-box-9x9: level-3 boxes at (3,1), (3,7) [red, orange, grey] and
// (5,4); level-2 boxes at (7,2) and (7,6) [yellow, green, blue].
class LollipopBoxViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    LollipopBoxViewsTest() { levelFile = "lollipop-box-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        boxes = view->GetMechView<Game::LollipopBoxMechView>();
        ASSERT_NE(boxes, nullptr);
        mech = scene->LevelRound().FindMech<Match3::LollipopBoxMech>();
        // Guards the lookups below, which dereference what they find. As a fatal check in SetUp it
        // keeps the test bodies from running.
        ASSERT_EQ(mech->Boxes().size(), 5u);
    }
    Match3::LollipopBox& BoxAt(int row, int col) { return *mech->GetBoxAtCell(Cell(row, col)); }
    Game::LollipopBoxView& ViewAt(int row, int col) { return *boxes->FindBoxView(BoxAt(row, col)); }
    Game::LollipopBoxMechGfx& Gfx() { return *gfx->mechs().lollipopBox; }

    Game::LollipopBoxMechView* boxes = nullptr;
    Match3::LollipopBoxMech* mech = nullptr;
};

TEST_F(LollipopBoxViewsTest, EachBoxStandsOnItsCellAtItsLevelAndThePoolsAreWarmed)
{
    for (const Match3Core::GridCell cell : {Match3Core::GridCell{3, 1}, {3, 7}, {5, 4}, {7, 2}, {7, 6}}) {
        Game::LollipopBoxView& box = ViewAt(cell.row, cell.col);
        EXPECT_EQ(box.AnimLevel(), BoxAt(cell.row, cell.col).Level);
        ExpectAt(box.Anim()->Display()->LocalPosition(), Centre(cell));
        EXPECT_EQ(box.Anim()->Display()->Parent(), references.boardLayers.fig2);
        EXPECT_EQ(StateOf(box.Anim()), "idle");
        // Lollipops show from level 1 only.
        EXPECT_TRUE(box.InnerLollipops().empty());
        EXPECT_TRUE(box.IdleEvents().IsActive());
    }
    // Five boxes of fifteen lollipops: effects min(n, 5), lollipops three a
    // box, wrappers min(10, 2L), trails min(5, L).
    EXPECT_EQ(Gfx().RibbonFxPool().PooledInstanceCount(), 5);
    EXPECT_EQ(Gfx().BoxFxPool().PooledInstanceCount(), 5);
    // With 5 boxes and 15 lollipops this gives 5 * 3 = 15 lollipops, min(10, 30) = 10 wrappers and
    // min(5, 15) = 5 trails.
    EXPECT_EQ(Gfx().InnerLollipopPool().PooledInstanceCount(), 15);
    EXPECT_EQ(Gfx().TileWrapperPool().PooledInstanceCount(), 10);
    EXPECT_EQ(Gfx().TileTrailPool().PooledInstanceCount(), 5);
    // This pool is reached through the class and not through the level's gfx, and only a lower
    // bound is asked of it.
    EXPECT_GE(Game::LollipopBoxMechView::TransferringProcessViewPool().PooledInstanceCount(),
              Game::LollipopTransferringProcessViewPool::INITIAL_COUNT);
    EXPECT_NE(boxes->GetSpriteForGoalPanel(*mech->MainGoal()), nullptr);
    EXPECT_FALSE(boxes->NeedsPivotCorrectionForSpriteInGoalPanel(*mech->MainGoal()));
}

TEST_F(LollipopBoxViewsTest, ALevelThreeBoxLosesItsRibbonThenOpensOnItsLollipops)
{
    Game::LollipopBoxView& box = ViewAt(3, 7);
    // Kept because the hit gives the box a new display for level 2, while the old one plays off on
    // the explosion layer.
    M3GfxAnimation* level3 = box.Anim();
    const int ribbons = Gfx().RibbonFxPool().PooledInstanceCount();
    HitAt(3, 7);
    ASSERT_EQ(BoxAt(3, 7).Level, 2);
    EXPECT_EQ(box.AnimLevel(), 2);
    EXPECT_NE(box.Anim(), level3);
    EXPECT_EQ(StateOf(box.Anim()), "on");
    EXPECT_EQ(level3->Display()->Parent(), references.boardLayers.explosion.fig2);
    EXPECT_EQ(StateOf(level3), "off");
    ExpectAt(level3->Display()->LocalPosition(), Centre({3, 7}));
    EXPECT_FALSE(box.IdleEvents().IsActive());
    // The ribbon's bow waits 0.55 s on the effect layer at the box's upper right.
    EXPECT_EQ(Gfx().RibbonFxPool().PooledInstanceCount(), ribbons - 1);
    Frames(0.6f, 0.01f);
    // After 0.6 s the old display has played off and gone back to its pool, and only then may the
    // box's idle events run again.
    EXPECT_TRUE(level3->IsInPool());
    EXPECT_TRUE(box.IdleEvents().IsActive());

    // Still flying: the bow's second.
    EXPECT_EQ(Gfx().RibbonFxPool().PooledInstanceCount(), ribbons - 1);
    HitAt(3, 7);
    ASSERT_EQ(BoxAt(3, 7).Level, 1);
    // The second hit takes no further ribbon. The one missing is still the bow from the first hit,
    // whose 0.55 s wait and one second of flight last longer than the 0.6 s that have passed.
    EXPECT_EQ(Gfx().RibbonFxPool().PooledInstanceCount(), ribbons - 1);
    EXPECT_EQ(box.AnimLevel(), 1);
    ASSERT_EQ(box.InnerLollipops().size(), 3u);
    const std::vector<std::string> sprites{"inner-lollipop-red", "inner-lollipop-orange", "inner-lollipop-gray"};
    for (std::size_t i = 0; i < 3; ++i) {
        const M3GfxAnimation* lollipop = box.InnerLollipops()[i];
        // The slot fixes both place and drawing order, and the lollipop's index in the box picks
        // the slot.
        const auto& slot = Game::LollipopBoxView::INNER_LOLLIPOP_SLOT_INFOS[i];
        EXPECT_EQ(lollipop->Display()->Parent(), box.Anim()->Display()) << i;
        ExpectAt(lollipop->Display()->LocalPosition(), slot.offset);
        EXPECT_EQ(Picture(lollipop)->SortingOrder(), slot.sortingOrder) << i;
        EXPECT_EQ(Picture(lollipop)->GetSprite()->Name(), sprites[i]) << i;
        EXPECT_EQ(StateOf(lollipop), "on") << i;
    }
}

TEST_F(LollipopBoxViewsTest, ALollipopTakenFromALevelThreeBoxPeelsLevelsThreeAndTwoAtOnce)
{
    Game::LollipopBoxView& box = ViewAt(3, 1);
    M3GfxAnimation* level3 = box.Anim();
    // The box has not been hit, so its model is still at level 3. The view has to open itself down
    // to level 1 before it can hand over a lollipop.
    M3GfxAnimation* taken = box.UnlinkInnerLollipopView(1);
    EXPECT_EQ(box.AnimLevel(), 1);
    ASSERT_NE(taken, nullptr);
    // The slot stays in the list as null, so the other lollipops keep their indexes.
    EXPECT_EQ(box.InnerLollipops()[1], nullptr);
    EXPECT_NE(box.InnerLollipops()[0], nullptr);
    // Opened this way, the remaining lollipops stand in their idle state at once. After a hit they
    // start with "on".
    EXPECT_EQ(StateOf(box.InnerLollipops()[0]), "idle");
    EXPECT_EQ(StateOf(level3), "off");
    EXPECT_EQ(level3->Display()->Parent(), references.boardLayers.explosion.fig2);
    // The level-2 box under it plays off at the same spot.
    int offs = 0;
    Engine::Transform* explosion = references.boardLayers.explosion.fig2;
    // Counts the level-2 displays on the layer and leaves out the level-3 one, which plays off
    // there too. Exactly one is expected, as the view passed level 2 without stopping.
    for (int i = 0; i < explosion->ChildCount(); ++i)
        if (Engine::Transform* child = explosion->GetChild(i);
            child != level3->Display() && child->GetGameObject().Name().find("LollipopBox_Box_Hp2") == 0) {
            ++offs;
            ExpectAt(child->LocalPosition(), Centre({3, 1}));
        }
    EXPECT_EQ(offs, 1);
    ExpectAt(box.Anim()->Display()->LocalPosition(), Centre({3, 1}));
    // The box no longer holds this lollipop, so the test has to give it back to its pool.
    taken->Release();
}

TEST_F(LollipopBoxViewsTest, TheFlightsStagesFollowTheProcessDuration)
{
    struct Case {
        int duration, descale, landing, appearing;
    };
    Game::LollipopBoxView& box = ViewAt(7, 6);
    HitAt(7, 6);
    Frames(0.6f, 0.01f);
    ASSERT_EQ(box.InnerLollipops().size(), 3u);
    int item = 0;
    // Landing is 550 ms and the new tile 200 ms before the end: 1500 gives 950 and 1300, 2100
    // gives 1550 and 1900. The scale turns back two thirds into the flight, which starts at 333
    // ms: 333 + 617 * 2 / 3 is 744 and 333 + 1217 * 2 / 3 is 1144.
    for (const Case c : {Case{1500, 744, 950, 1300}, Case{2100, 1144, 1550, 1900}}) {
        Match3::LollipopTransferringProcess process;
        process.OriginBox = &BoxAt(7, 6);
        process.ItemIndex = item;
        // Cell() returns a const cell while the process wants a mutable one. The destination tile
        // is left unset, which is why no wrapper for a replaced tile is expected later.
        process.DestCell = const_cast<Match3::BoardCell*>(&Cell(0, 8));
        process.StartTime = static_cast<int>(scene->EngineUpdater().passedTime);
        process.Duration = c.duration;
        M3GfxAnimation* lollipop = box.InnerLollipops()[static_cast<std::size_t>(item)];
        // Read before the flight is loaded, because the dip is measured from the lollipop's
        // resting place in the box.
        const Engine::Vector3 inBox = lollipop->Display()->LocalPosition();
        Game::LollipopTransferringProcessView* flight =
            Game::LollipopBoxMechView::TransferringProcessViewPool().GetInstance();
        flight->Load(process, box);
        EXPECT_EQ(flight->StartDescaleFlyTime(), c.descale) << c.duration;
        EXPECT_EQ(flight->FinishFlyTime(), c.landing) << c.duration;
        EXPECT_EQ(flight->StartNewTileAppearingTime(), c.appearing) << c.duration;
        // Sets the clock to an exact millisecond of the process and updates the flight alone,
        // without running frames. That makes it possible to test both sides of a limit, such as
        // 332 and 333. The calls must go forwards in time.
        const auto at = [&](int t) {
            scene->EngineUpdater().passedTime = process.StartTime + t;
            flight->UpdateM3();
        };
        // The dip in the box: 0.07 down, easing out over 333 ms.
        at(0);
        ASSERT_EQ(flight->TransferringLollipopView(), lollipop);
        EXPECT_EQ(box.InnerLollipops()[static_cast<std::size_t>(item)], nullptr);
        at(332);
        EXPECT_FALSE(flight->FlyStarted());
        // Until the flight starts, the lollipop still hangs under the box's display although its
        // slot is already empty, so its position is compared in the box's own space.
        EXPECT_EQ(lollipop->Display()->Parent(), box.Anim()->Display());
        EXPECT_NEAR(lollipop->Display()->LocalPosition().y, inBox.y - 0.07f, 1e-3f);
        at(333);
        EXPECT_TRUE(flight->FlyStarted());
        EXPECT_EQ(lollipop->Display()->Parent(), references.boardLayers.explosion.fig2);
        ASSERT_NE(flight->TransferringTileTrail(), nullptr);
        // The trail hangs under the lollipop, so it follows the flight without being moved itself.
        EXPECT_EQ(flight->TransferringTileTrail()->Display()->Parent(), lollipop->Display());
        // The scale bump peaks at 1.75 two thirds into the flight, gone at the landing.
        at(c.descale);
        EXPECT_NEAR(lollipop->Display()->LocalScale().x, 1.75f, 1e-3f) << c.duration;
        at(c.landing - 1);
        EXPECT_FALSE(flight->FlyFinished());
        EXPECT_NEAR(lollipop->Display()->LocalScale().x, 1.0f, 0.01f) << c.duration;
        at(c.landing);
        EXPECT_TRUE(flight->FlyFinished());
        ExpectAt(lollipop->Display()->LocalPosition(), Centre({0, 8}));
        // A scale of zero hides the lollipop between the landing and the new tile's appearance,
        // when it is set back to 1.
        EXPECT_EQ(lollipop->Display()->LocalScale().x, 0.0f);
        // No tile to replace: no wrapper for one.
        EXPECT_EQ(flight->DisappearingTileWrapper(), nullptr);
        at(c.appearing - 1);
        EXPECT_FALSE(flight->NewTileAppearingStarted());
        at(c.appearing);
        ASSERT_NE(flight->AppearingTileWrapper(), nullptr);
        EXPECT_EQ(StateOf(flight->AppearingTileWrapper()), "on");
        EXPECT_EQ(flight->AppearingTileWrapper()->Display()->Parent(), references.boardLayers.fig1);
        EXPECT_EQ(lollipop->Display()->LocalScale().x, 1.0f);
        at(c.duration - 1);
        EXPECT_FALSE(flight->Finished());
        at(c.duration);
        EXPECT_TRUE(flight->Finished());
        EXPECT_TRUE(lollipop->IsInPool());
        EXPECT_EQ(flight->TransferringLollipopView(), nullptr);
        EXPECT_EQ(flight->TransferringTileTrail(), nullptr);
        // The test took this view from the pool itself, so it also clears it and gives it back
        // before the next case asks for one.
        flight->Clear();
        flight->Release();
        // The next case flies the next lollipop of the same box, since this one's slot is now
        // empty.
        ++item;
    }
}

TEST_F(LollipopBoxViewsTest, ADestroyedBoxSendsItsLollipopsAndTheReplacedTilesShrinkAway)
{
    Game::LollipopBoxView& box = ViewAt(7, 6);
    HitAt(7, 6);
    Frames(0.6f, 0.01f);
    // The first hit brought the box from level 2 to 1, and this one destroys it. Each of its three
    // lollipops gets a process.
    HitAt(7, 6);
    ASSERT_EQ(mech->ActiveProcesses().size(), 3u);
    EXPECT_EQ(box.Anim(), nullptr);
    EXPECT_EQ(box.AnimLevel(), 1);
    std::vector<Game::LollipopTransferringProcessView*> flights;
    std::vector<Game::TileView*> replaced;
    int end = 0;
    for (const auto& process : mech->ActiveProcesses()) {
        // The flights may end at different times, so the latest end is kept to wait for all of
        // them.
        end = std::max(end, process->StartTime + process->Duration);
        Game::LollipopTransferringProcessView* flight = boxes->FindProcessView(*process);
        ASSERT_NE(flight, nullptr);
        // Each took its lollipop in the frame its process started.
        EXPECT_NE(flight->TransferringLollipopView(), nullptr);
        flights.push_back(flight);
        Match3::Tile* dest = process->DestTile.Get();
        // A process without a destination tile still gets an entry, a null one, so that the list
        // keeps the same indexes as the flights.
        replaced.push_back(dest ? tiles->GetTileViewByModel(*dest) : nullptr);
    }
    const Match3::LollipopTransferringProcess& first = *mech->ActiveProcesses()[0];
    // Copied while the process is still active. The list is empty after the last wait, and the
    // reference is not used beyond this point.
    const int start = first.StartTime;
    FramesUntil(start + flights[0]->FinishFlyTime() + 10);
    EXPECT_TRUE(flights[0]->FlyFinished());
    if (replaced[0]) {
        ASSERT_NE(flights[0]->DisappearingTileWrapper(), nullptr);
        EXPECT_EQ(StateOf(flights[0]->DisappearingTileWrapper()), "off");
        // The replaced tile's display hangs two levels below the wrapper's, so it shrinks along
        // with the wrapper.
        EXPECT_EQ(replaced[0]->Display()->Parent()->Parent(), flights[0]->DisappearingTileWrapper()->Display());
    }
    FramesUntil(end + 20);
    EXPECT_TRUE(mech->ActiveProcesses().empty());
    // Every wrapper is back: the replaced tiles' views went with theirs.
    EXPECT_EQ(Gfx().TileWrapperPool().PooledInstanceCount(), 10);
    // Each tile on the board has one view again: those of the replaced tiles are gone and the new
    // lollipops have theirs.
    EXPECT_EQ(tiles->Count(), Board().Tiles().size());
    for (const M3GfxAnimation* lollipop : box.InnerLollipops())
        EXPECT_EQ(lollipop, nullptr);
}

TEST_F(LollipopBoxViewsTest, LollipopsNoFlightTakesGoWithTheirBoxAndAWaitingOneStaysOnTheBoard)
{
    Game::LollipopBoxView& box = ViewAt(7, 6);
    HitAt(7, 6);
    Frames(0.6f, 0.01f);
    ASSERT_EQ(box.InnerLollipops().size(), 3u);
    const std::vector<M3GfxAnimation*> lollipops = box.InnerLollipops();
    // Marks the third lollipop as awaited by a flight. Without that it would go with the box, as
    // the first two do below.
    box.ReserveInnerLollipop(2);
    M3GfxAnimation* display = box.Anim();
    box.ShowDestroy();
    EXPECT_EQ(StateOf(display), "off");
    Frames(0.6f, 0.01f);
    EXPECT_TRUE(display->IsInPool());
    EXPECT_TRUE(lollipops[0]->IsInPool());
    EXPECT_TRUE(lollipops[1]->IsInPool());
    EXPECT_FALSE(lollipops[2]->IsInPool());
    // The box's display is back in its pool, so the waiting lollipop has to hang on the board
    // layer instead. It can still be unlinked by its old index afterwards.
    EXPECT_EQ(lollipops[2]->Display()->Parent(), references.boardLayers.fig2);
    EXPECT_EQ(box.UnlinkInnerLollipopView(2), lollipops[2]);
    lollipops[2]->Release();
}

TEST_F(LollipopBoxViewsTest, ATapWobblesTheBoxAndItsLollipopsAndRestartsTheIdleTimer)
{
    Game::LollipopBoxView& box = ViewAt(7, 6);
    HitAt(7, 6);
    Frames(0.6f, 0.01f);
    EXPECT_FALSE(boxes->TryShowTapEffectAtCell(Cell(0, 0), {}));
    EXPECT_TRUE(boxes->TryShowTapEffectAtCell(Cell(7, 6), {}));
    EXPECT_EQ(boxes->TapEffectOrder(), 20);
    EXPECT_EQ(StateOf(box.Anim()), "idle");
    // The tap stops the idle events. They are running again 0.12 + 0.5 = 0.62 s later.
    EXPECT_FALSE(box.IdleEvents().IsActive());
    Frames(0.12f, 0.01f);
    for (const M3GfxAnimation* lollipop : box.InnerLollipops())
        EXPECT_EQ(StateOf(lollipop), "idle");
    Frames(0.5f, 0.01f);
    EXPECT_TRUE(box.IdleEvents().IsActive());
}

TEST_F(LollipopBoxViewsTest, ABeltCarryingTheBoxOverAnEdgeRocksItAndItsLollipopsAndAPlainStepOnlyMovesIt)
{
    Game::LollipopBoxView& box = ViewAt(7, 6);
    HitAt(7, 6);
    Frames(0.6f, 0.01f);
    ASSERT_EQ(box.InnerLollipops().size(), 3u);
    box.MoveToPos({7, 7}, 0.8f);
    // The box is still in the state its last hit left it in: a plain move changes neither the
    // animation nor the idle events.
    EXPECT_EQ(StateOf(box.Anim()), "on");
    EXPECT_TRUE(box.IdleEvents().IsActive());
    // Slightly longer than the 0.8 s the move takes, so the box must have arrived.
    Frames(0.85f, 0.01f);
    ExpectAt(box.Anim()->Display()->LocalPosition(), Centre({7, 7}));

    // The first position is the cell where the box already stands, so what changes here is the
    // rocking and not the place.
    box.MoveToPosWithDirection({7, 7}, {0, 0}, Match3Core::GridDir::RIGHT, Match3Core::GridDir::RIGHT, 0.8f);
    EXPECT_EQ(StateOf(box.Anim()), "conveyor");
    EXPECT_FALSE(box.IdleEvents().IsActive());
    for (const M3GfxAnimation* lollipop : box.InnerLollipops())
        EXPECT_EQ(StateOf(lollipop), "conveyor");
    Frames(0.85f, 0.01f);
    // The idle timer restarts when the box's ride ends.
    EXPECT_TRUE(box.IdleEvents().IsActive());
}

} // namespace

} // namespace LollipopBoxViewsTests
