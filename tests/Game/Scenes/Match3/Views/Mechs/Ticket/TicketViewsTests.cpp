/*
 * Drives a loaded match-3 level and checks that the ticket and scissors views follow what the
 * model reports. The fixture loads the level, looks up the ticket mech and its view, then
 * subscribes a recorder to the mech's events. Most tests hit or tap a cell, step frames until a
 * recorded counter or a set time is reached, and compare animation states, layers and pool
 * membership. Pointers to animations are saved before the action under test, because the views
 * give them up while it runs. The last test needs no level and samples two easing functions
 * directly.
 */
#include "Animation/Animator.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Ticket/ITicketMechListener.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketMech.h"
#include "Engines/Match3/Models/Mechs/Ticket/TicketTape.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/ScissorsFlyView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/ScissorsTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/TicketTapeView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace TicketViewsTests {

namespace {

using namespace Norvellan;
using Game::M3GfxAnimation;
using Game::ScissorsFlyView;
using Match3Core::GridDir;

// Notes what the model tells the views, beside them.
class TicketEvents final : public Match3::ITicketMechListener {
public:
    void OnScissorsTransferringStarted(Match3::ScissorsTile&, Match3::TicketTapeCuttingLine& line, int duration) override
    {
        // Keeps the address, not a copy: the tests later pass this same line object to FindFlyView
        // to look up its flight.
        lastLine = &line;
        lastDuration = duration;
    }
    void OnScissorsTransferringFinished(Match3::TicketTapeCuttingLine&) override { ++finished; }
    void OnTicketTapeCutStart(Match3::TicketTapeCuttingLine&, Match3::TicketTapeTicket* left,
                              Match3::TicketTapeTicket* right) override
    {
        // Either side may be null when the cut frees no ticket there, so readers test each pointer
        // before use.
        ++cutStarts;
        cutLeft = left;
        cutRight = right;
    }
    void OnTicketTapeCutFinish(Match3::TicketTapeCuttingLine&, Match3::TicketTapeTicket*,
                               Match3::TicketTapeTicket*) override
    {
        ++cutFinishes;
    }

    Match3::TicketTapeCuttingLine* lastLine = nullptr;
    int lastDuration = 0;
    // The counters stay at zero until the model reports, which lets the tests step frames in a
    // loop until the event has happened.
    int finished = 0;
    int cutStarts = 0;
    int cutFinishes = 0;
    Match3::TicketTapeTicket* cutLeft = nullptr;
    Match3::TicketTapeTicket* cutRight = nullptr;
};

// ticket-9x9: tapes of four tickets over row 3, columns 0-3 and 5-8;
// scissors tiles at (6,2) and (6,6); the goal asks for all eight tickets.
class TicketViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    // GoogleTest runs the constructor before SetUp, so the level name is already set when the base
    // SetUp runs.
    TicketViewsTest() { levelFile = "ticket-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        tickets = view->GetMechView<Game::TicketMechView>();
        // A fatal failure here ends SetUp and GoogleTest skips the test body, so the tests use
        // tickets and mech without checking them again.
        ASSERT_NE(tickets, nullptr);
        mech = scene->LevelRound().FindMech<Match3::TicketMech>();
        ASSERT_NE(mech, nullptr);
        events = mech->listeners.Subscribe(recorded);
    }
    // The cell must hold a ticket, as the pointer is dereferenced unchecked. On row 3 that rules
    // out column 4, the gap between the two tapes.
    Match3::TicketTapeTicket& TicketAt(int row, int col) { return *Cell(row, col).ticket; }
    Game::TicketTapeView& TapeViewAt(int row, int col) { return *tickets->FindTapeView(TicketAt(row, col).ParentTape); }
    // Gives null when the tile's view is of another type, so callers assert the result before
    // using it.
    Game::ScissorsTileView* ScissorsViewAt(int row, int col)
    {
        return dynamic_cast<Game::ScissorsTileView*>(Game::TilesView::Instance()->GetTileViewByModel(TileAt(row, col)));
    }
    // Walks from the animation's display object to its first child, whose children 0 and 1 are the
    // two blades. The prefab's child order therefore matters to every check that uses this.
    static Engine::SpriteRenderer& Blade(M3GfxAnimation& anim, std::size_t index)
    {
        return *anim.Display()->GetGameObject().GetChildAt(0)->GetChildAt(index)->GetComponent<Engine::SpriteRenderer>();
    }

    Game::TicketMechView* tickets = nullptr;
    Match3::TicketMech* mech = nullptr;
    TicketEvents recorded;
    // Declared after recorded, so it is destroyed first, while the listener it was made with still
    // exists.
    Engine::EventSubscription events;
};

TEST_F(TicketViewsTest, TicketsRestOverTheirCellsAndScissorsTilesShowTheirColour)
{
    for (const int first : {0, 5}) {
        Game::TicketTapeView& tape = TapeViewAt(3, first);
        EXPECT_EQ(tape.TicketAnimCount(), 4u);
        EXPECT_TRUE(tape.IdleEvents().IsActive());
        for (int col = first; col < first + 4; ++col) {
            M3GfxAnimation* anim = tape.FindTicketAnim(TicketAt(3, col));
            ASSERT_NE(anim, nullptr);
            EXPECT_EQ(anim->Display()->Parent(), references.boardLayers.fig1);
            ExpectAt(anim->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{3, col}, 0.5f, 0.5f));
            // A ticket at rest also reports "tap", so this state alone does not mean that the
            // ticket was touched.
            EXPECT_EQ(StateOf(anim), "tap");
        }
    }
    for (const Match3Core::GridCell pos : {Match3Core::GridCell{6, 2}, Match3Core::GridCell{6, 6}}) {
        Game::ScissorsTileView* tileView = ScissorsViewAt(pos.row, pos.col);
        ASSERT_NE(tileView, nullptr);
        M3GfxAnimation& anim = *tileView->MainAnim();
        EXPECT_EQ(StateOf(&anim), "idle");
        EXPECT_EQ(Blade(anim, 0).SortingOrder(), 15);
        EXPECT_EQ(Blade(anim, 1).SortingOrder(), 5);
        EXPECT_EQ(tileView->EnumerateCurrentContentSpriteRenderers().size(), 2u);
        EXPECT_NE(Blade(anim, 0).GetSprite(), nullptr);
    }
}

TEST_F(TicketViewsTest, StruckScissorsFlyToTheLineGetReadyWaitCutAndGoBackToTheirPool)
{
    Game::ScissorsTileView* tileView = ScissorsViewAt(6, 2);
    ASSERT_NE(tileView, nullptr);
    // Taken before the hit, because MainAnim returns null afterwards. The saved pointer is what
    // shows that the very same object is handed to the flight.
    M3GfxAnimation* anim = tileView->MainAnim();
    HitAt(6, 2);
    ASSERT_NE(recorded.lastLine, nullptr);
    ScissorsFlyView* fly = tickets->FindFlyView(*recorded.lastLine);
    ASSERT_NE(fly, nullptr);
    // The tile's own animation flies on.
    EXPECT_EQ(tileView->MainAnim(), nullptr);
    EXPECT_EQ(fly->ScissorsAnim(), anim);
    EXPECT_EQ(anim->Display()->Parent(), references.boardLayers.explosion.fig1);
    // The model gives the whole transfer in milliseconds, and the view keeps the last PREPARE_TIME
    // seconds of it for getting ready. What remains is the flight.
    const float t = recorded.lastDuration / 1000.0f - ScissorsFlyView::PREPARE_TIME;
    EXPECT_NEAR(fly->FlightTime(), t, 1e-5f);
    EXPECT_EQ(StateOf(anim), "cut-fly");
    // A third of a second of animation played at 0.333333 / t lasts t seconds, so the fly
    // animation ends together with the flight.
    EXPECT_NEAR(static_cast<Game::ByAnimatorM3GfxAnimation*>(anim)->Animator()->Speed(), 0.333333f / t, 1e-4f);
    // Upwards: the plain ease.
    EXPECT_FALSE(fly->EasesWithDip());

    const double start = scene->EngineUpdater().passedTime;
    // passedTime counts milliseconds, hence t * 1000. The extra 20 ms steps past the landing but
    // stays inside the preparation, which the "cut-prepare" check below depends on.
    FramesUntil(start + t * 1000.0 + 20.0);
    const Engine::Vector3 target = Game::BoardView::GetLocalPosition(recorded.lastLine->Edge, 0.425f, -0.1f);
    // On landing the scissors leave the explosion layer for the layer that holds the tickets.
    EXPECT_EQ(anim->Display()->Parent(), references.boardLayers.fig1);
    EXPECT_NEAR(anim->Display()->LocalPosition().x, target.x, 1e-3f);
    EXPECT_NEAR(anim->Display()->LocalPosition().y, target.y, 1e-3f);
    EXPECT_EQ(StateOf(anim), "cut-prepare");
    // Both blades move up by 500 from their resting orders, 15 to 515 and 5 to 505, so their order
    // relative to each other is kept.
    EXPECT_EQ(Blade(*anim, 0).SortingOrder(), 515);
    EXPECT_EQ(Blade(*anim, 1).SortingOrder(), 505);

    while (recorded.finished == 0)
        Frames(0.01f, 0.01f);
    // The cut may start in the same frame in which the transfer finishes. The waiting state can be
    // checked only if the cut is still to come.
    if (recorded.cutStarts == 0) {
        EXPECT_EQ(StateOf(anim), "cut-wait");
    }
    while (recorded.cutStarts == 0)
        Frames(0.01f, 0.01f);
    // At the cut start the flight view lets go of the animation but stays registered for the line
    // until the cut finishes. The two then return to their pools separately, which is why the
    // animation is checked later.
    EXPECT_EQ(fly->ScissorsAnim(), nullptr);
    EXPECT_EQ(HeadingOf(anim), "cut-action");
    EXPECT_EQ(tickets->FindFlyView(*recorded.lastLine), fly);
    while (recorded.cutFinishes == 0)
        Frames(0.01f, 0.01f);
    EXPECT_EQ(tickets->FindFlyView(*recorded.lastLine), nullptr);
    EXPECT_TRUE(fly->IsInPool());
    Frames(0.5f, 0.05f);
    EXPECT_TRUE(anim->IsInPool());
}

TEST_F(TicketViewsTest, TheFlightTakesTheModelsTransferLessThePreparationAndTheFlyAnimationLastsIt)
{
    Game::TicketMechGfx& kit = *gfx->mechs().ticket;
    const Match3::TicketTapeCuttingLine& line = *TicketAt(3, 0).RightCuttingLine;
    struct Case {
        float transfer, flight, speed;
    };
    // 650 ms: the shortest transfer, 350 ms of flight.
    const Case cases[] = {{0.65f, 0.35f, 0.952f}, {1.3f, 1.0f, 0.333f}};
    for (const Case& c : cases) {
        M3GfxAnimation* anim = kit.GetScissors(2, references.boardLayers.fig1);
        anim->Display()->SetLocalPosition(Game::BoardView::GetLocalPosition(Match3Core::GridCell{6, 2}, 0.5f, 0.5f));
        ScissorsFlyView fly;
        // The transfer is passed in seconds here, unlike the event's milliseconds. With 0.65 the
        // flight is 0.35 and the speed 0.333333 / 0.35, about 0.952; with 1.3 they are 1.0 and
        // 0.333.
        fly.LoadAndStart(*anim, line, c.transfer);
        EXPECT_NEAR(fly.FlightTime(), c.flight, 1e-5f);
        EXPECT_NEAR(static_cast<Game::ByAnimatorM3GfxAnimation*>(anim)->Animator()->Speed(), c.speed, 1e-3f);
        EXPECT_EQ(StateOf(anim), "cut-fly");
        // The flight view is a local object, so it must give the animation back to its pool before
        // it goes out of scope.
        fly.ClearForPool();
        EXPECT_TRUE(anim->IsInPool());
    }
}

TEST_F(TicketViewsTest, ACutSendsTheFreedTicketOffItsSideAndFliesItToTheGoal)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    // Filled before the hit, since FindTicketAnim returns null for a ticket once it has been
    // freed.
    std::map<const Match3::TicketTapeTicket*, M3GfxAnimation*> anims;
    for (const int col : {0, 1, 2, 3, 5, 6, 7, 8})
        anims[&TicketAt(3, col)] = TapeViewAt(3, col).FindTicketAnim(TicketAt(3, col));
    HitAt(6, 2);
    while (recorded.cutStarts == 0)
        Frames(0.01f, 0.01f);
    ASSERT_TRUE(recorded.cutLeft || recorded.cutRight);
    for (Match3::TicketTapeTicket* freed : {recorded.cutLeft, recorded.cutRight}) {
        if (!freed)
            continue;
        Game::TicketTapeView& tape = *tickets->FindTapeView(freed->ParentTape);
        EXPECT_EQ(tape.FindTicketAnim(*freed), nullptr);
        EXPECT_EQ(StateOf(anims.at(freed)), freed == recorded.cutLeft ? "action-left" : "action-right");
    }
    // One flight reserved for each freed ticket, started when its animation ends.
    EXPECT_EQ(goals->FlyingCount(goal), (recorded.cutLeft ? 1 : 0) + (recorded.cutRight ? 1 : 0));
    // Long enough for the freed tickets' animations to play out and go back to their pool.
    Frames(0.6f, 0.01f);
    for (Match3::TicketTapeTicket* freed : {recorded.cutLeft, recorded.cutRight}) {
        if (freed) {
            EXPECT_TRUE(anims.at(freed)->IsInPool());
        }
    }
}

TEST_F(TicketViewsTest, TheFlyingTicketLeansByItsSide)
{
    struct Case {
        const GridDir* dir;
        float angle;
    };
    const Case cases[] = {{&GridDir::LEFT, 19.766f}, {&GridDir::RIGHT, -19.766f}};
    for (const Case& c : cases) {
        Game::M3GfxObject* object =
            tickets->GetGfxObjectForGoalElement(Game::GoalElement::Of(*c.dir), &references.board->GetTransform());
        ASSERT_NE(object, nullptr);
        const Engine::Transform& ticket = object->Display()->GetGameObject().GetChildAt(0)->GetTransform();
        // Euler angles may come back wrapped by a full turn. For -19.766 a reading of 340.234
        // differs by 360, which remainder turns into 0, so both forms pass.
        EXPECT_NEAR(std::remainder(ticket.LocalRotation().EulerAngles().z - c.angle, 360.0f), 0.0f, 1e-3f);
        object->Release();
    }
}

TEST_F(TicketViewsTest, ATapWobblesTheTicketAndItsNeighboursAndLeavesTheTapToTheOthers)
{
    Game::TicketTapeView& tape = TapeViewAt(3, 1);
    // The result is false although the wobble is shown, so the tap remains available to other
    // handlers. A cell without a ticket, such as (5,1) below, gives false as well.
    EXPECT_FALSE(tickets->TryShowTapEffectAtCell(Cell(3, 1), {3.5f, 1.5f}));
    EXPECT_EQ(HeadingOf(tape.FindTicketAnim(TicketAt(3, 1))), "tap");
    EXPECT_EQ(HeadingOf(tape.FindTicketAnim(TicketAt(3, 0))), "tap-left");
    EXPECT_EQ(HeadingOf(tape.FindTicketAnim(TicketAt(3, 2))), "tap-right");
    // Two cells from the tap, this ticket is no direct neighbour and keeps its resting state.
    EXPECT_EQ(StateOf(tape.FindTicketAnim(TicketAt(3, 3))), "tap");
    EXPECT_FALSE(tickets->TryShowTapEffectAtCell(Cell(5, 1), {5.5f, 1.5f}));
}

TEST_F(TicketViewsTest, AnIdleShineRunsAlongTheTapeAndACutStopsTheRestOfTheWave)
{
    Game::TicketTapeView& tape = TapeViewAt(3, 0);
    const Game::TicketMechGfx& kit = *gfx->mechs().ticket;
    // Starts the wave directly instead of waiting for the tape's idle timer to fire.
    tape.HandleIdleEvent();
    Frames(0.01f, 0.01f);
    ASSERT_NE(tape.CurrentIdleFx(), nullptr);
    ExpectAt(tape.CurrentIdleFx()->Display()->LocalPosition(),
             Game::BoardView::GetLocalPosition(Match3Core::GridCell{3, 0}, 0.5f, 0.5f));
    Frames(Game::TicketTapeView::IDLE_STEP, 0.01f);
    ASSERT_NE(tape.CurrentIdleFx(), nullptr);
    M3GfxAnimation* second = tape.CurrentIdleFx();
    ExpectAt(second->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(Match3Core::GridCell{3, 1}, 0.5f, 0.5f));
    const int wave = tape.IdleWaveId();
    // Both freed tickets are null, so this exercises the stopping of the wave without sending any
    // ticket off.
    tape.OnTicketTapeCutStart(*TicketAt(3, 0).RightCuttingLine, nullptr, nullptr);
    // The cut moves the wave id on, which marks the running wave as outdated.
    EXPECT_GT(tape.IdleWaveId(), wave);
    EXPECT_EQ(tape.CurrentIdleFx(), nullptr);
    EXPECT_EQ(HeadingOf(second), "off");
    const int freeShines = kit.TicketIdleFxPool().PooledInstanceCount();
    // Three steps would be enough for the wave to reach the remaining columns 2 and 3. No current
    // shine and no drop in the pooled count show that it took no further ones.
    Frames(3.0f * Game::TicketTapeView::IDLE_STEP, 0.01f);
    EXPECT_EQ(tape.CurrentIdleFx(), nullptr);
    EXPECT_GE(kit.TicketIdleFxPool().PooledInstanceCount(), freeShines);
}

// A generator's icon names any sub id the level file holds: one without a
// colour is refused before a picture is put under the parent.
TEST_F(TicketViewsTest, AScissorsPictureShowsItsColourAndAnUnknownColourLeavesNothingBehind)
{
    Game::TicketMechGfx& kit = *gfx->mechs().ticket;
    Engine::Transform* parent = references.boardLayers.front;
    for (const int colorId : {1, 6}) {
        // Counted afresh on each pass, because the pictures made earlier stay under the parent.
        const int before = parent->ChildCount();
        Engine::GameObject* image = kit.TryCreateTileVariantImage({Match3::MechId::TICKET, colorId}, parent);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(parent->ChildCount(), before + 1);
        EXPECT_NE(image->GetChildAt(0)->GetComponent<Engine::SpriteRenderer>()->GetSprite(), nullptr);
        EXPECT_NE(image->GetChildAt(1)->GetComponent<Engine::SpriteRenderer>()->GetSprite(), nullptr);
    }
    // These ids lie just outside the accepted 1 and 6, one on each side.
    for (const int subId : {0, 7}) {
        const int before = parent->ChildCount();
        EXPECT_THROW(kit.TryCreateTileVariantImage({Match3::MechId::TICKET, subId}, parent), std::out_of_range)
            << subId;
        EXPECT_EQ(parent->ChildCount(), before) << subId;
    }
}

TEST(ScissorsFlyViewTest, DownwardsTheFlightDipsPastTheTargetAndSettlesOtherwiseItEasesPlainly)
{
    float peak = 0.0f;
    for (int i = 0; i <= 100; ++i) {
        // Samples the whole run, both ends included: i = 0 gives 0, i = 50 gives 0.25 and i = 100
        // gives the full 0.5.
        const float time = 0.5f * static_cast<float>(i) / 100.0f;
        const float plain = ScissorsFlyView::MyEaseFunc2(time, 0.5f, 1.70158f, 0.0f);
        EXPECT_GE(plain, -1e-6f);
        EXPECT_LE(plain, 1.0f + 1e-6f);
        peak = std::max(peak, ScissorsFlyView::MyEaseFunc1(time, 0.5f, 1.70158f, 0.0f));
    }
    // The dipping ease must go more than 5 percent beyond the target on the way, yet still start
    // at 0 and end at 1. The plain one stays between 0 and 1, apart from rounding.
    EXPECT_GT(peak, 1.05f);
    EXPECT_NEAR(ScissorsFlyView::MyEaseFunc1(0.5f, 0.5f, 1.70158f, 0.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(ScissorsFlyView::MyEaseFunc1(0.0f, 0.5f, 1.70158f, 0.0f), 0.0f, 1e-5f);
}

} // namespace

} // namespace TicketViewsTests
