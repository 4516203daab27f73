/*
 * Plays a level with three ice cream stands through hits, taps and idle time, and checks that
 * cups, ices and whole stands follow the model. The tests change the model through board cells,
 * then look up each stand's view and, inside it, the animations belonging to a socket. Timed steps
 * are checked shortly before and shortly after a delay constant of the view classes, so the moment
 * at which a test reads the clock matters.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamStand.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/IceCream/IceCreamStandView.h"
#include "Game/Scenes/Match3/Views/Mechs/MultiCell/MultiCellViewsFixture.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace IceCreamViewsTests {

namespace {

using namespace Norvellan;
using Game::IceCreamStandView;
using Game::M3GfxAnimation;
using Socket = Match3::IceCreamStand::Socket;

// ice-cream-9x9: stands with their top-left cells at (3,1) (four sockets),
// (3,6) (five) and (6,3) (four), a goal of all thirteen ice creams.
class IceCreamViewsTest : public TestSupport::MultiCellViewsFixture {
protected:
    // The base SetUp loads the level, so the file name must be in place before it runs.
    IceCreamViewsTest() { levelFile = "ice-cream-9x9.json"; }
    void SetUp() override
    {
        MultiCellViewsFixture::SetUp();
        stands = view->GetMechView<Game::IceCreamMechView>();
        // GoogleTest skips the test body after a fatal failure in SetUp, so the tests use stands
        // without checking it again.
        ASSERT_NE(stands, nullptr);
        mech = scene->LevelRound().FindMech<Match3::IceCreamMech>();
    }
    // The cell must hold a stand, since the pointer is dereferenced unchecked.
    Match3::IceCreamStand& StandAt(int row, int col) { return *Cell(row, col).iceCreamStand; }
    IceCreamStandView* ViewAt(int row, int col) { return stands->FindStandView(StandAt(row, col)); }
    std::vector<bool> Filled(const Match3::IceCreamStand& stand)
    {
        std::vector<bool> filled;
        for (const Socket& socket : stand.Sockets)
            filled.push_back(socket.isFilled);
        return filled;
    }
    // The socket the hit emptied.
    const Socket* HitOnce(int row, int col)
    {
        Match3::IceCreamStand& stand = StandAt(row, col);
        // The fill state is copied before the hit and compared afterwards. If {1,1,1,1} becomes
        // {1,1,0,1}, the result is the address of Sockets[2] inside the stand itself. A hit that
        // empties nothing gives null, and if several were emptied the lowest index would win.
        const std::vector<bool> before = Filled(stand);
        HitAt(row, col);
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] && !stand.Sockets[i].isFilled)
                return &stand.Sockets[i];
        return nullptr;
    }
    // Content hangs one level below the display: a stand's cups are parented to this child, and an
    // ice's sprite renderer sits on it.
    static Engine::Transform* Child0(const M3GfxAnimation* anim) { return anim->Display()->GetChild(0); }
    // passedTime is in milliseconds and the view's delays are in seconds, so 1500 becomes 1.5.
    double Now() const { return scene->EngineUpdater().passedTime / 1000.0; }
    // Advances in steps of 0.01 s and stops at the first time not below the target, so it can
    // overshoot by about one step. The margins of 0.02 s and more around each delay allow for
    // that. A target already passed runs no frames.
    void Until(double seconds)
    {
        while (Now() < seconds)
            Frames(0.01f, 0.01f);
    }

    Game::IceCreamMechView* stands = nullptr;
    Match3::IceCreamMech* mech = nullptr;
};

TEST_F(IceCreamViewsTest, EachStandHoldsACupAndItsIceForEverySocketInItsRowOfPlaces)
{
    ASSERT_EQ(stands->StandViewCount(), 3u);
    for (const Match3Core::GridCell at : {Match3Core::GridCell{3, 1}, {3, 6}, {6, 3}}) {
        const Match3::IceCreamStand& stand = StandAt(at.row, at.col);
        IceCreamStandView& standView = *ViewAt(at.row, at.col);
        ExpectAt(standView.Anim()->Display()->LocalPosition(),
                 Game::BoardView::GetLocalPosition(stand.Rect.CenterPoint()));
        EXPECT_EQ(standView.Anim()->Display()->Parent(), references.boardLayers.fig2);
        EXPECT_EQ(StateOf(standView.Anim()), "stay");
        // Rows are indexed by socket count less one: a stand with four sockets uses row 3, one
        // with five uses row 4.
        const auto& row = IceCreamStandView::CUP_POSITIONS[stand.Sockets.size() - 1];
        // A set drops duplicates, so its size shows whether two cups share a place: four cups at
        // 0, 1, 2, 2 would leave three entries.
        std::set<int> places;
        for (const Socket& socket : stand.Sockets) {
            const IceCreamStandView::SocketViewInfo* info = standView.FindSocketViewInfo(socket);
            ASSERT_NE(info, nullptr);
            ASSERT_NE(info->cupAnim, nullptr);
            ASSERT_NE(info->iceAnim, nullptr);
            EXPECT_EQ(info->cupAnim->Display()->Parent(), Child0(standView.Anim()));
            const auto* group = info->cupAnim->Display()->GetGameObject().GetComponent<Engine::SortingGroup>();
            ASSERT_NE(group, nullptr);
            // A cup's draw order is the index of its place in the row.
            const int place = group->SortingOrder();
            // Both bounds are asserted before place is used as an index; cast to size_t, a
            // negative value would become a huge one.
            ASSERT_GE(place, 0);
            ASSERT_LT(place, static_cast<int>(row.size()));
            ExpectAt(info->cupAnim->Display()->LocalPosition(), row[static_cast<std::size_t>(place)]);
            places.insert(place);
            // As a child of the cup the ice moves along with it, until a hit moves it to another
            // layer.
            EXPECT_EQ(info->iceAnim->Display()->Parent(), info->cupAnim->Display());
            EXPECT_EQ(StateOf(info->cupAnim), "stay");
            EXPECT_EQ(StateOf(info->iceAnim), "stay");
            EXPECT_EQ(Child0(info->iceAnim)->GetGameObject().GetComponent<Engine::SpriteRenderer>()->GetSprite(),
                      gfx->mechs().iceCream->GetIceSprite(socket.colorId));
        }
        EXPECT_EQ(places.size(), stand.Sockets.size()) << "every place taken once";
    }
    EXPECT_EQ(gfx->mechs().iceCream->MeltingIcePool().PooledInstanceCount(), 10);
}

TEST_F(IceCreamViewsTest, AHitThrowsTheIceOutOfItsCupOntoTheExplosionLayerAndFliesItToTheGoal)
{
    const Match3::Goal& goal = *mech->MainGoal();
    Game::GoalMechView* goals = Game::GoalMechView::CurrentInstance();
    IceCreamStandView& standView = *ViewAt(3, 1);
    const Socket* socket = HitOnce(3, 1);
    ASSERT_NE(socket, nullptr);
    // Read after HitOnce has returned and set back by 0.01 s, the length of one Until step. The
    // waits below are measured from this moment.
    const double hit = Now() - 0.01;
    // A copy on purpose: the view clears its own iceAnim pointer once the ice has left, and the
    // copy still reaches the animation to check that it went back to its pool.
    const IceCreamStandView::SocketViewInfo info = *standView.FindSocketViewInfo(*socket);
    ASSERT_NE(info.iceAnim, nullptr);
    EXPECT_EQ(StateOf(info.cupAnim), "throw-fly");
    EXPECT_EQ(StateOf(info.iceAnim), "out-fly");
    EXPECT_EQ(info.meltingIceAnim, nullptr);
    // Shortly before the delay the ice must still belong to its cup; shortly after it must be on
    // the explosion layer, as that layer's last child.
    Until(hit + IceCreamStandView::FLY_ICE_TO_EXPLOSION_LAYER_DELAY - 0.02);
    EXPECT_EQ(info.iceAnim->Display()->Parent(), info.cupAnim->Display());
    Until(hit + IceCreamStandView::FLY_ICE_TO_EXPLOSION_LAYER_DELAY + 0.02);
    Engine::Transform* layer = references.boardLayers.explosion.fig2;
    ASSERT_EQ(info.iceAnim->Display()->Parent(), layer);
    EXPECT_EQ(layer->GetChild(layer->ChildCount() - 1), info.iceAnim->Display());
    Until(hit + 0.5);
    // The handover has three sides: the view forgets the ice, its animation returns to the pool,
    // and the goal view counts one element in flight.
    EXPECT_EQ(standView.FindSocketViewInfo(*socket)->iceAnim, nullptr);
    EXPECT_TRUE(info.iceAnim->IsInPool());
    EXPECT_EQ(goals->FlyingCount(goal), 1);
    EXPECT_EQ(stands->GetSpriteRotationForGoalElement(Game::GoalElement::Of(*socket)), -145);
    // The emptied socket's colorId is still read here, so the flying element shows the same sprite
    // as the ice that left the cup.
    EXPECT_EQ(stands->GetSpriteForGoalElement(Game::GoalElement::Of(*socket)),
              gfx->mechs().iceCream->GetIceSprite(socket->colorId));
    // The stand keeps its other ices and stays.
    EXPECT_EQ(stands->FindStandView(StandAt(3, 1)), &standView);
}

TEST_F(IceCreamViewsTest, ATapJumpsOnlyAFilledSocketAndAnEmptiedStandPacksUpAndGoes)
{
    IceCreamStandView* standView = ViewAt(6, 3);
    Match3::IceCreamStand& stand = StandAt(6, 3);
    // Three hits on a stand of four leave one filled socket. The second of frames after each lets
    // that throw play on before the next hit.
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(HitOnce(6, 3), nullptr);
        Frames(1.0f, 0.05f);
    }
    const Socket* left = nullptr;
    for (const Socket& socket : stand.Sockets)
        if (socket.isFilled)
            left = &socket;
    ASSERT_NE(left, nullptr);
    // The tapped cell is not the stand's top-left one, so the stand has to answer for another cell
    // it covers. Six taps give an emptied cup six chances to jump wrongly.
    for (int tap = 0; tap < 6; ++tap) {
        EXPECT_TRUE(stands->TryShowTapEffectAtCell(Cell(7, 4), {}));
        for (const Socket& socket : stand.Sockets) {
            if (const M3GfxAnimation* cup = standView->FindSocketViewInfo(socket)->cupAnim) {
                // Comparing the two bools checks both directions: the filled socket's cup must
                // jump and the others must not.
                EXPECT_EQ(StateOf(cup) == "jump", &socket == left) << tap;
            }
        }
        // Puts the cup back to rest; otherwise a "jump" left from this tap would satisfy the check
        // after the next one.
        standView->FindSocketViewInfo(*left)->cupAnim->GotoAndStop("stay", 0.0f);
    }

    ASSERT_EQ(HitOnce(6, 3), left);
    const double hit = Now() - 0.01;
    // The lookup drops an emptied stand at once, while its view goes on to play its exit. From
    // here the view is reached only through the pointer taken at the start.
    EXPECT_EQ(stands->FindStandView(stand), nullptr);
    EXPECT_FALSE(stands->TryShowTapEffectAtCell(Cell(6, 3), {}));
    std::vector<const M3GfxAnimation*> cups;
    for (const Socket& socket : stand.Sockets)
        cups.push_back(standView->FindSocketViewInfo(socket)->cupAnim);
    Until(hit + IceCreamStandView::DISAPPEAR_DELAY - 0.02);
    EXPECT_EQ(StateOf(standView->Anim()), "stay");
    for (const M3GfxAnimation* cup : cups)
        EXPECT_NE(StateOf(cup), "stand-off");
    Until(hit + IceCreamStandView::DISAPPEAR_DELAY + 0.02);
    EXPECT_EQ(StateOf(standView->Anim()), "off");
    for (const M3GfxAnimation* cup : cups)
        EXPECT_EQ(StateOf(cup), "stand-off");
    // Disposal is due after both delays plus the 0.45 s between them, all counted from the last
    // hit. It is checked 0.05 s to either side.
    Until(hit + IceCreamStandView::DISAPPEAR_DELAY + 0.45 + IceCreamStandView::DISPOSE_DELAY_AFTER_OFF - 0.05);
    EXPECT_FALSE(standView->IsDisposed());
    for (const M3GfxAnimation* cup : cups)
        EXPECT_FALSE(cup->IsInPool());
    Until(hit + IceCreamStandView::DISAPPEAR_DELAY + 0.45 + IceCreamStandView::DISPOSE_DELAY_AFTER_OFF + 0.05);
    // Disposed, the view is freed at the next stand's damage: only its cups,
    // back in their pool, are looked at.
    for (const M3GfxAnimation* cup : cups)
        EXPECT_TRUE(cup->IsInPool());
}

TEST_F(IceCreamViewsTest, OneIceJumpsEveryPeriodUntilEveryStandIsGone)
{
    // Counts the cups now in "jump" and puts each back to "stay", so a cup counted once is not
    // counted again by the next call unless it has jumped anew. Stands without a view are passed
    // over.
    const auto jumping = [&] {
        int count = 0;
        for (const Match3::IceCreamStand* stand : mech->Stands())
            if (IceCreamStandView* standView = stands->FindStandView(*stand))
                for (const Socket& socket : stand->Sockets) {
                    const IceCreamStandView::SocketViewInfo* info = standView->FindSocketViewInfo(socket);
                    // The null test comes first because a socket's cupAnim may be unset.
                    if (info->cupAnim && StateOf(info->cupAnim) == "jump") {
                        EXPECT_EQ(StateOf(info->iceAnim), "jump");
                        ++count;
                        info->cupAnim->GotoAndStop("stay", 0.0f);
                    }
                }
        return count;
    };
    const double start = Now();
    Until(start + Game::IceCreamMechView::IDLE_EVENT_PERIOD - 0.05);
    EXPECT_EQ(jumping(), 0);
    Until(start + Game::IceCreamMechView::IDLE_EVENT_PERIOD + 0.05);
    // One jump over all three stands together; one per stand would give 3 here.
    EXPECT_EQ(jumping(), 1);
    Until(start + 2 * Game::IceCreamMechView::IDLE_EVENT_PERIOD + 0.05);
    EXPECT_EQ(jumping(), 1);

    // The cell is read again on each pass because it may no longer hold a stand after the last
    // hit, and the null test must come before HasFilledSlots().
    for (const Match3Core::GridCell at : {Match3Core::GridCell{3, 1}, {3, 6}, {6, 3}})
        while (Cell(at.row, at.col).iceCreamStand && Cell(at.row, at.col).iceCreamStand->HasFilledSlots()) {
            HitAt(at.row, at.col);
            Frames(1.0f, 0.05f);
        }
    EXPECT_EQ(stands->StandViewCount(), 0u);
    // Runs past one more period, so the idle cycle has had time to come round with no stands left
    // before it is expected to have stopped.
    Frames(Game::IceCreamMechView::IDLE_EVENT_PERIOD + 0.1f, 0.05f);
    EXPECT_FALSE(stands->IsIdleCycleRunning());
}

} // namespace

} // namespace IceCreamViewsTests
