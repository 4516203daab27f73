/*
 * Checks the TV views of a Match3 level: the next tile on the screen, the tile count, the flight
 * of a tile to its target cell and the way an emptied TV leaves. A hit makes the model start a
 * transfer process, and a pooled flight view follows that process by the round's clock in
 * milliseconds. The flight takes the tile view off the screen, carries it over the board and
 * registers it as the view of the tile the model places. Most tests let real frames run, while one
 * drives a flight by hand to test single milliseconds. The last test measures the counter in
 * rendered pictures.
 */
#include "../../../../../../Support/OffscreenShot.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"
#include "Engines/Match3/Models/Mechs/Tv/TvTileTransferringProcess.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxSubAnimator.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvTileTransferringProcessView.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/TextRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/SceneCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TvViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;

// Gives an empty name when there is no sub animator or it has no animator, so a missing one fails
// the comparison instead of crashing.
std::string SubState(const Game::M3GfxSubAnimator* anim)
{
    return anim && anim->Animator() ? anim->Animator()->GetCurrentAnimatorStateInfo().name : "";
}

// tv-9x9: TVs of ten tiles with their top-left cells at (3,1) and (3,6).
class TvViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    TvViewsTest() { levelFile = "tv-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        tvs = view->GetMechView<Game::TvMechView>();
        ASSERT_NE(tvs, nullptr);
        mech = scene->LevelRound().FindMech<Match3::TvMech>();
        ASSERT_EQ(mech->Tvs().size(), 2u);
    }
    // The first TV in the mech's list is the one at (3,1).
    Match3::Tv& LeftTv() { return *mech->Tvs()[0]; }
    // Works only while the TV has a registered view. Once its last tile is sent the lookup gives
    // null, so a test that goes that far must keep the reference it took earlier.
    Game::TvView& LeftTvView() { return *tvs->FindTvView(LeftTv()); }

    Game::TvMechView* tvs = nullptr;
    Match3::TvMech* mech = nullptr;
};

TEST_F(TvViewsTest, EachTvIsOneSetOverItsCellsShowingItsNextTileAndCount)
{
    Game::TvView& tv = LeftTvView();
    // One whole cell down and right of the top-left corner of (3,1) is the middle of the two by
    // two block.
    ExpectAt(tv.Element()->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{3, 1}, 1.0f, 1.0f));
    EXPECT_EQ(tv.Element()->Display()->Parent(), references.boardLayers.fig1);
    EXPECT_EQ(StateOf(tv.Element()), "jump");
    EXPECT_EQ(tv.CounterText()->Text(), "10");
    ASSERT_NE(tv.NextTileView(), nullptr);
    EXPECT_EQ(tv.NextTileView()->BaseTile(), LeftTv().NextInnerTile);
    EXPECT_EQ(tv.NextTileView()->Display()->Parent(), tv.NextTileViewContainer());
    // The screen's view is no registered view: the board's tiles have theirs.
    EXPECT_EQ(tiles->GetTileViewByModel(*LeftTv().NextInnerTile), nullptr);
    // The tile on the screen is in neither count, so the views match the board's tiles exactly.
    EXPECT_EQ(tiles->Count(), Board().Tiles().size());
    // The lock keeps the view where the TV puts it. It is released when the tile lands on the
    // board for good, which the flight tests check as a count of 0.
    EXPECT_EQ(tv.NextTileView()->PositionUpdatingLockCount(), 1);
    EXPECT_EQ(SubState(tv.HardNoise()), "show");
    // Wrappers min(10, 2n) and trails min(5, n) for the twenty tiles.
    EXPECT_EQ(gfx->mechs().tv->TileWrapperPool().PooledInstanceCount(), 10);
    // Two TVs of ten make n = 20, so the formulas give min(10, 40) = 10 and min(5, 20) = 5: both
    // caps apply.
    EXPECT_EQ(gfx->mechs().tv->TileTrailPool().PooledInstanceCount(), 5);
    // This pool is reached without an instance and may have grown in an earlier test, so only its
    // lower bound is certain.
    EXPECT_GE(Game::TvMechView::TileTransferringProcessViewPool().PooledInstanceCount(),
              Game::TvTileTransferringProcessViewPool::INITIAL_COUNT);
}

// The stages come at their milliseconds, also in a round open for days.
TEST_F(TvViewsTest, TheFlightsStagesFollowTheProcessDuration)
{
    // The stages are milliseconds after the start. Landing comes 550 before the end and the new
    // tile 200 before it. Shrinking starts two thirds of the way from take-off at 150 to landing:
    // for 1200 that is 150 + 500 * 2 / 3 = 483, and for 1900 it is 150 + 1200 * 2 / 3 = 950.
    struct Case {
        int duration, descale, landing, appearing;
    };
    constexpr int day = 86400 * 1000;
    const int now = static_cast<int>(scene->EngineUpdater().passedTime);
    std::vector<std::pair<int, Case>> runs;
    // 24 days are 2,073,600,000 ms, which still fits an int, while 25 days would not. A float of
    // that size moves in steps of 128 ms, so the checks one millisecond apart hold only if the
    // start is subtracted as an integer first.
    for (const int age : {0, day, 7 * day, 24 * day})
        for (const Case c : {Case{1200, 483, 650, 1000}, Case{1900, 950, 1350, 1700}})
            runs.emplace_back(age, c);
    for (const auto& [age, c] : runs) {
        SCOPED_TRACE(age);
        Game::TvView& tv = LeftTvView();
        Game::TileView* screen = tv.NextTileView();
        ASSERT_NE(screen, nullptr);
        // Filled in by hand and unknown to the mech, so nothing but this test moves it along. The
        // flight works on this local object and is cleared before it goes out of scope.
        Match3::TvTileTransferringProcess process;
        process.OriginTv = &LeftTv();
        process.TransferringTile = screen->BaseTile();
        process.DestCell = const_cast<Match3::BoardCell*>(&Cell(8, 8));
        process.StartTime = now + age;
        process.Duration = c.duration;
        // With no tile to follow, the screen stays empty once the flight has taken the current
        // one.
        process.NextInnerTile = nullptr;
        Game::TvTileTransferringProcessView* flight = Game::TvMechView::TileTransferringProcessViewPool().GetInstance();
        flight->Load(process, tv);
        EXPECT_EQ(flight->StartDescaleFlyTime(), c.descale) << c.duration;
        EXPECT_EQ(flight->FinishFlyTime(), c.landing) << c.duration;
        EXPECT_EQ(flight->StartNewTileAppearingTime(), c.appearing) << c.duration;
        // Sets the clock directly and updates the flight alone. No frame runs, so each stage can
        // be checked on its exact millisecond and the one before.
        const auto at = [&](int t) {
            scene->EngineUpdater().passedTime = process.StartTime + t;
            flight->UpdateM3();
        };
        at(149);
        EXPECT_FALSE(flight->FlyStarted()) << c.duration;
        at(150);
        // At take-off the flight gets the very view the screen was showing, not a copy, and moves
        // it to a layer of its own.
        ASSERT_EQ(flight->TransferringTileView(), screen) << c.duration;
        EXPECT_EQ(tv.NextTileView(), nullptr);
        EXPECT_EQ(screen->Display()->Parent(), references.boardLayers.explosion.fig1);
        // Full size until two thirds in, then shrinking linearly to half.
        at(c.descale - 1);
        EXPECT_NEAR(screen->Display()->LocalScale().x, 1.0f, 1e-3f) << c.duration;
        // Halfway through the shrinking, for 1200: (483 + 650) / 2 = 566, which is 83 of 167 ms
        // in, so the scale is about 1 - 0.5 * 0.497 = 0.75.
        at((c.descale + c.landing) / 2);
        EXPECT_NEAR(screen->Display()->LocalScale().x, 0.75f, 0.01f) << c.duration;
        at(c.landing - 1);
        EXPECT_FALSE(flight->FlyFinished()) << c.duration;
        at(c.landing);
        EXPECT_TRUE(flight->FlyFinished()) << c.duration;
        ExpectAt(screen->Display()->LocalPosition(), Centre({8, 8}));
        // The shrinking runs towards one half, but on landing the scale drops straight to 0, so
        // the flown tile is out of sight at this point.
        EXPECT_EQ(screen->Display()->LocalScale().x, 0.0f);
        // No tile to replace: no wrapper for one.
        EXPECT_EQ(flight->DisappearingTileWrapper(), nullptr);
        at(c.appearing - 1);
        EXPECT_FALSE(flight->NewTileAppearingStarted()) << c.duration;
        at(c.appearing);
        ASSERT_NE(flight->AppearingTileWrapper(), nullptr);
        EXPECT_EQ(StateOf(flight->AppearingTileWrapper()), "on");
        at(c.duration - 1);
        EXPECT_FALSE(flight->Finished()) << c.duration;
        at(c.duration);
        EXPECT_TRUE(flight->Finished()) << c.duration;
        // At the end the view is handed over to the board: it is registered for its tile, its
        // position lock is gone and it lies in the normal tile layer.
        EXPECT_EQ(tiles->GetTileViewByModel(*process.TransferringTile), screen);
        EXPECT_EQ(screen->PositionUpdatingLockCount(), 0);
        EXPECT_EQ(screen->Display()->Parent(), references.boardLayers.fig1);
        // No model placed this tile, so the test takes the view out of the registry itself and
        // returns it. The flight is cleared before it goes back to its pool for the next case.
        tiles->UnlinkTileView(*process.TransferringTile)->Release();
        flight->Clear();
        flight->Release();
        // The next case's screen tile.
        tv.UnlinkNextTileViewAndRefresh(LeftTv().NextInnerTile);
    }
}

TEST_F(TvViewsTest, TheFlownViewIsRegisteredBeforeTheModelSpawnsItsTileAndTheReplacedOneLeavesBeforeTheKill)
{
    Game::TvView& tv = LeftTvView();
    Game::TileView* screen = tv.NextTileView();
    HitAt(3, 1);
    ASSERT_EQ(mech->ActiveProcesses().size(), 1u);
    Match3::TvTileTransferringProcess& process = *mech->ActiveProcesses()[0];
    Game::TvTileTransferringProcessView* flight = tvs->FindProcessView(process);
    ASSERT_NE(flight, nullptr);
    EXPECT_EQ(StateOf(tv.Element()), "jump");
    EXPECT_EQ(SubState(tv.HardNoise()), "show");
    Match3::Tile* flown = process.TransferringTile;
    // Both tiles are read at the start, because the replaced one no longer has a registered view
    // after the landing.
    Match3::Tile* replaced = process.DestTile.Get();
    ASSERT_NE(replaced, nullptr);
    Game::TileView* replacedView = tiles->GetTileViewByModel(*replaced);
    const Match3::BoardCell* target = process.DestCell;
    // The times are copied now, as the process will have left the mech's list by the last checks.
    const int start = process.StartTime;
    const int end = start + process.Duration;
    const int landing = start + flight->FinishFlyTime();
    EXPECT_EQ(screen->BaseTile(), flown);

    // Ten milliseconds past the take-off at 150: the flight has the old view, the count has
    // dropped from 10 to 9 and the screen already shows the next tile.
    FramesUntil(start + 160);
    EXPECT_EQ(flight->TransferringTileView(), screen);
    EXPECT_NE(flight->TransferringTileTrail(), nullptr);
    EXPECT_EQ(tv.CounterText()->Text(), "9");
    ASSERT_NE(tv.NextTileView(), nullptr);
    EXPECT_EQ(tv.NextTileView()->BaseTile(), LeftTv().NextInnerTile);

    FramesUntil(landing + 10);
    EXPECT_EQ(tiles->GetTileViewByModel(*replaced), nullptr);
    ASSERT_NE(flight->DisappearingTileWrapper(), nullptr);
    EXPECT_EQ(StateOf(flight->DisappearingTileWrapper()), "off");
    // The replaced view is out of the registry but not yet in its pool. It plays its exit inside
    // the wrapper and is returned by the end of the flight.
    EXPECT_EQ(replacedView->Display()->Parent()->Parent(), flight->DisappearingTileWrapper()->Display());

    FramesUntil(end + 20);
    EXPECT_TRUE(mech->ActiveProcesses().empty());
    EXPECT_EQ(target->fixedTile, flown);
    // The view is the same object that stood on the screen. Had it not been registered in time,
    // the tile placed by the model would have had no view to find.
    EXPECT_EQ(tiles->GetTileViewByModel(*flown), screen);
    EXPECT_EQ(screen->PositionUpdatingLockCount(), 0);
    EXPECT_EQ(screen->Display()->Parent(), references.boardLayers.fig1);
    EXPECT_TRUE(replacedView->IsInPool());
    // The count shows that the exchange left neither a spare view nor a tile without one.
    EXPECT_EQ(tiles->Count(), Board().Tiles().size());
}

TEST_F(TvViewsTest, TwoQuickHitsSendTheScreenViewsInProcessOrder)
{
    HitAt(3, 1);
    // Another cell of the same TV, hit while the first tile is still on its way, so both flights
    // draw from one screen.
    HitAt(3, 2);
    ASSERT_EQ(mech->ActiveProcesses().size(), 2u);
    std::vector<Game::TvTileTransferringProcessView*> flights;
    std::vector<Match3::Tile*> sent;
    for (const auto& process : mech->ActiveProcesses()) {
        flights.push_back(tvs->FindProcessView(*process));
        // Recorded before any take-off, in the order of the processes, as the tile each flight
        // must end up with.
        sent.push_back(process->TransferringTile);
    }
    // 200 ms after the second start both flights are past their take-off at 150.
    FramesUntil(mech->ActiveProcesses()[1]->StartTime + 200);
    for (std::size_t i = 0; i < flights.size(); ++i) {
        ASSERT_NE(flights[i]->TransferringTileView(), nullptr) << i;
        EXPECT_EQ(flights[i]->TransferringTileView()->BaseTile(), sent[i]) << i;
    }
    EXPECT_EQ(LeftTvView().CounterText()->Text(), "8");
}

TEST_F(TvViewsTest, TheLastTileEmptiesTheCounterAndTheTvLeavesForTheGoal)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    Game::TvView& tv = LeftTvView();
    Match3::Tv& model = LeftTv();
    // Nine of the ten tiles go out. The 0.3 s between hits is longer than the 150 ms to take-off,
    // so each tile has left the screen before the next hit.
    for (int sent = 0; sent < 9; ++sent) {
        HitAt(3, 1);
        Frames(0.3f, 0.01f);
    }
    ASSERT_EQ(model.InnerTileCount, 1);
    HitAt(3, 1);
    // The last hit unregisters the view and starts the goal's flight at once, though the TV itself
    // still has its last tile to send.
    EXPECT_EQ(tvs->FindTvView(model), nullptr);
    EXPECT_EQ(SubState(tv.HardNoise()), "off");
    EXPECT_EQ(StateOf(tv.Element()), "jump");
    EXPECT_EQ(goals->FlyingCount(goal), 1);
    Frames(0.3f, 0.01f);
    // The count goes blank instead of showing 0, and no further tile takes the screen.
    EXPECT_EQ(tv.CounterText()->Text(), "");
    EXPECT_EQ(tv.NextTileView(), nullptr);
    Frames(0.2f, 0.01f);
    // Half a second after the last hit the TV plays its exit for the goal, and by one second its
    // view is disposed of.
    EXPECT_EQ(StateOf(tv.Element()), "off_goal");
    Frames(0.5f, 0.01f);
    EXPECT_TRUE(tv.IsDisposed());
}

TEST_F(TvViewsTest, ATapOnAnyOfItsCellsShowsTheHardNoise)
{
    for (const Match3Core::GridCell cell : {Match3Core::GridCell{3, 1}, {3, 2}, {4, 1}, {4, 2}}) {
        // Turned off before every tap, so that the state found afterwards comes from this tap and
        // not from the one before.
        LeftTvView().HardNoise()->GotoAndStop("off", 0.0f);
        EXPECT_TRUE(tvs->TryShowTapEffectAtCell(Cell(cell.row, cell.col), {})) << cell.row << cell.col;
        EXPECT_EQ(SubState(LeftTvView().HardNoise()), "show");
    }
    // A cell without a TV reports that no effect was shown.
    EXPECT_FALSE(tvs->TryShowTapEffectAtCell(Cell(0, 0), {}));
    EXPECT_EQ(tvs->TapEffectOrder(), 20);
}

// The count is read off the small dark plate of the TV's panel: every pixel
// its digits change lies on that plate, for one digit and for two.
TEST_F(TvViewsTest, TheCountsDigitsStayOnTheCounterPlate)
{
    Game::TvView& tv = LeftTvView();
    // Lets the opening animation finish, since a TV still moving would change pixels that have
    // nothing to do with the digits.
    Frames(1.0f, 0.01f);
    ASSERT_NE(tv.CounterText(), nullptr);
    auto* counter = tv.CounterText()->GetGameObject().GetComponent<Engine::TextRenderer>();
    // Close up on the counter, about 360 pixels a world unit.
    const Engine::Vector3 at = counter->GetTransform().Position();
    references.boardCamera->GetTransform().SetPosition({at.x, at.y, -10.0f});
    // An orthographic size of 1 is half the height, so two units fill the 720 pixels, which gives
    // the 360 a unit.
    references.boardCamera->SetOrthographicSize(1.0f);
    // The text is written to the renderer itself, leaving the model's count alone. The empty one
    // gives the picture that all others are compared with.
    counter->SetText("");
    const std::shared_ptr<Engine::Texture2D> bare = TestSupport::OffscreenShot(1280, 720, "tv-counter-bare.png");
    if (!bare)
        GTEST_SKIP() << "no offscreen renderer";
    // One digit, the TV's starting count and two broad digits, so the plate is tested at different
    // widths.
    for (const char* count : {"7", "10", "88"}) {
        SCOPED_TRACE(count);
        counter->SetText(count);
        const std::shared_ptr<Engine::Texture2D> shot
            = TestSupport::OffscreenShot(1280, 720, std::string("tv-counter-") + count + ".png");
        ASSERT_NE(shot, nullptr);
        // The plate and its rim are dark; the panel around it is cream.
        const TestSupport::ShotChange change
            = TestSupport::ChangeBetween(*bare, *shot, [](Engine::Color32 c) { return c.r + c.g + c.b <= 300; });
        // Guards the next check: if no digits were drawn, nothing would lie outside the plate and
        // the test would pass without showing anything.
        EXPECT_GT(change.changed, 200);
        EXPECT_EQ(change.outside, 0);
    }
}

} // namespace

} // namespace TvViewsTests
