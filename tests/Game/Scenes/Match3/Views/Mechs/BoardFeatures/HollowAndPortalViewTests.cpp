/*
 * Checks how hollow cells cover the board and hide portal gates, belt ends and receiver marks, and
 * how these return once the hollows are gone. The fixture loads one small level and keeps the
 * hollow, portal and conveyor views, the single pair of gates and three edges. Edges are hidden on
 * a step after loading, so tests that need them hidden first call Step. The last test clears the
 * views and follows the pooled art through pointers taken beforehand.
 */
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Board/BoardMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/BoardFeatureViewsFixture.h"
#include "Game/Scenes/Match3/Views/Mechs/Conveyor/ConveyorMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Duck/DuckMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Hollow/HollowMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Portal/PortalMechView.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace HollowAndPortalViewTests {

namespace {

using namespace Norvellan;
using Match3Core::GridCell;
using Match3Core::GridDir;
using Match3Core::GridEdge;

// Hollows on (3,3) and (3,4); a portal gate on their shared edge and one on
// the left rim of (0,0); a belt along (3,0)-(3,2) leaving through the edge
// it shares with (3,3); key receivers on (3,4) and (6,1), duck receivers on
// (0,2) and (3,3).
class HollowViewTest : public TestSupport::BoardFeatureViewsFixture {
protected:
    // Set before gtest calls SetUp, whose base part needs it.
    HollowViewTest() { levelFile = "../../tests/fixtures/levels/hollow-edges-7x7.json"; }
    void SetUp() override
    {
        BoardFeatureViewsFixture::SetUp();
        hollow = Game::HollowMechView::CurrentInstance();
        ASSERT_NE(hollow, nullptr);
        portal = view->GetMechView<Game::PortalMechView>();
        conveyor = view->GetMechView<Game::ConveyorMechView>();
        ASSERT_NE(portal, nullptr);
        ASSERT_NE(conveyor, nullptr);
        ASSERT_EQ(portal->ViewsByPortal().size(), 1u);
        // The map holds one entry, as just asserted, so the loop simply takes that pair without
        // needing its key.
        for (const auto& [model, pair] : portal->ViewsByPortal())
            gates = pair;
    }
    // Gives null for an edge without a belt piece, so a test can assert on it before use.
    Game::M3GfxImage* EdgePiece(GridEdge edge) const
    {
        auto* const* piece = conveyor->ConveyorEdgeViewsByEdge().Find(edge);
        return piece ? *piece : nullptr;
    }
    const Match3::BoardCell& Cell(GridCell pos) { return *Board().GetCell(pos); }
    // Works for any view that offers ReceiverAnimsByCell. The cell must be one of its receivers,
    // since the lookup is dereferenced unchecked.
    template <typename TView>
    Engine::Vector3 MarkAt(GridCell pos)
    {
        auto* marks = view->GetMechView<TView>();
        return (*marks->ReceiverAnimsByCell().Find(&Cell(pos)))->Display()->LocalPosition();
    }

    Game::HollowMechView* hollow = nullptr;
    Game::PortalMechView* portal = nullptr;
    Game::ConveyorMechView* conveyor = nullptr;
    Game::PortalMechView::PortalPair gates;
    // The right edge of (3,3) is also the left edge of (3,4), so it touches both hollows. The
    // belt's exit touches just (3,3), and its entry lies on the rim, away from either.
    const GridEdge sharedEdge = GridCell(3, 3).GetEdge(GridDir::RIGHT);
    const GridEdge beltExit = GridCell(3, 2).GetEdge(GridDir::RIGHT);
    const GridEdge beltEntry = GridCell(3, 0).GetEdge(GridDir::LEFT);
};

TEST_F(HollowViewTest, HollowCellsAreCoveredLeftOutOfTheFieldAndHideTheirEdgesALittleAfterLoad)
{
    EXPECT_EQ(hollow, view->GetMechView<Game::HollowMechView>());
    ASSERT_EQ(hollow->ViewsByPos().size(), 2u);
    for (const GridCell pos : {GridCell(3, 3), GridCell(3, 4)}) {
        Game::M3GfxAnimation* const* cover = hollow->ViewsByPos().Find(pos);
        ASSERT_NE(cover, nullptr);
        EXPECT_EQ((*cover)->Display()->Parent(), references.boardLayers.front);
        ExpectAt((*cover)->Display()->Position(), Centre(pos));
        EXPECT_EQ(StateOf(*cover), "idle");
    }
    // The 7 by 7 board has 49 cells, less the two hollow ones.
    EXPECT_EQ(Game::BoardMechView::Instance()->FieldCells().size(), 47u);
    // The portal and the belt are the round's edge views.
    EXPECT_EQ(hollow->EdgeElementViews().size(), 2u);

    // Gates: orange on the first gateway, facing right (-90), blue on the left rim (-270).
    ExpectAt(gates.orangeGate->Display()->LocalPosition(), Game::BoardView::GetLocalPosition(sharedEdge));
    // Degrees reads turns from 0 up to 360, so -90 comes out as 270 and -270 as 90.
    EXPECT_EQ(Degrees(*gates.orangeGate->Display()), 270.0f);
    EXPECT_EQ(Degrees(*gates.blueGate->Display()), 90.0f);
    EXPECT_EQ(gates.orangeGate->Display()->Parent(), references.boardLayers.fig1);

    ASSERT_NE(EdgePiece(beltExit), nullptr);
    // Still visible right after loading; the hiding happens within the next 0.05 s, hence the same
    // checks on both sides of the step.
    EXPECT_TRUE(IsActive(EdgePiece(beltExit)));
    EXPECT_TRUE(IsActive(gates.orangeGate));
    Step(0.05f);
    EXPECT_FALSE(IsActive(EdgePiece(beltExit)));
    EXPECT_FALSE(IsActive(gates.orangeGate));
    // Neither of these edges touches a hollow, so they stay: hiding goes by edge, not by portal or
    // belt as a whole.
    EXPECT_TRUE(IsActive(gates.blueGate));
    EXPECT_TRUE(IsActive(EdgePiece(beltEntry)));

    // The marks on hollow cells are out of sight; the duck's other one hangs
    // 0.63 cell above row 0, over the board's top edge.
    EXPECT_EQ(MarkAt<Game::KeyMechView>({3, 4}).x, Game::GuidedTileReceivers::HIDDEN_MARK_POSITION);
    EXPECT_EQ(MarkAt<Game::DuckMechView>({3, 3}).x, Game::GuidedTileReceivers::HIDDEN_MARK_POSITION);
    ExpectAt(MarkAt<Game::KeyMechView>({6, 1}), Centre({6, 1}));
    ExpectAt(MarkAt<Game::DuckMechView>({0, 2}), Game::BoardView::GetLocalPosition(GridCell(0, 2), -0.63f, 0.5f));
    EXPECT_GT(MarkAt<Game::DuckMechView>({0, 2}).y, 0.0f);
}

TEST_F(HollowViewTest, AnEdgeShowsAgainOnlyWhenNeitherSideStaysHollow)
{
    Step(0.05f);
    // Declared before the subscription, so it is destroyed after it and the handler's reference
    // stays good.
    std::vector<GridCell> removed;
    Engine::EventSubscription subscription = hollow->ElementRemoveEvent.Subscribe([&](Match3::BoardCell& cell) {
        removed.push_back(cell.Pos());
        // Everything of the hollow view is done by the time it is told.
        EXPECT_FALSE(hollow->HasElementAtCell(cell));
        EXPECT_EQ(hollow->ViewsByPos().Find(cell.Pos()), nullptr);
        EXPECT_TRUE(Game::BoardMechView::Instance()->FieldPoses().Contains(cell.Pos()));
    });
    // Taken before the hit: the cover leaves the map when the hollow goes, yet its destroy
    // animation is still to be read.
    Game::M3GfxAnimation* firstCover = *hollow->ViewsByPos().Find({3, 3});

    Hit({{3, 3}});
    Step(0.05f);
    ASSERT_EQ(removed, std::vector<GridCell>{GridCell(3, 3)});
    EXPECT_EQ(StateOf(firstCover), "destroy");
    EXPECT_EQ(Game::BoardMechView::Instance()->FieldCells().size(), 48u);
    // Both sides of this edge, (3,2) and (3,3), are now free of hollows.
    EXPECT_TRUE(IsActive(EdgePiece(beltExit)));
    // (3,4) is still hollow: the shared edge stays hidden, and the key's mark.
    EXPECT_FALSE(IsActive(gates.orangeGate));
    // The duck's mark comes back from its hidden place to 0.63 cell above the cell's top edge,
    // while the key's mark waits for its own cell.
    ExpectAt(MarkAt<Game::DuckMechView>({3, 3}), Game::BoardView::GetLocalPosition(GridCell(3, 3), -0.63f, 0.5f));
    EXPECT_EQ(MarkAt<Game::KeyMechView>({3, 4}).x, Game::GuidedTileReceivers::HIDDEN_MARK_POSITION);

    Hit({{3, 4}});
    Step(1.0f);
    EXPECT_EQ(removed, (std::vector<GridCell>{{3, 3}, {3, 4}}));
    // With (3,4) open too, the shared edge has no hollow side left.
    EXPECT_TRUE(IsActive(gates.orangeGate));
    ExpectAt(MarkAt<Game::KeyMechView>({3, 4}), Centre({3, 4}));
    EXPECT_TRUE(hollow->ViewsByPos().empty());
}

TEST_F(HollowViewTest, ATapOnAHollowCellIsTakenAndOthersPassOn)
{
    EXPECT_EQ(hollow->TapEffectOrder(), 0);
    EXPECT_TRUE(hollow->TryShowTapEffectAtCell(Cell({3, 3}), {3.5f, 3.5f}));
    // This cell lies directly above a hollow one; being a neighbour is not enough to take the tap.
    EXPECT_FALSE(hollow->TryShowTapEffectAtCell(Cell({2, 3}), {2.5f, 3.5f}));
}

TEST_F(HollowViewTest, BothGatesPlayInFromEitherGatewayAndOtherEdgesAreIgnored)
{
    for (const GridEdge edge : {sharedEdge, GridCell(0, 0).GetEdge(GridDir::LEFT)}) {
        // Both gates are put back to idle on each pass, or the state left by the first edge would
        // satisfy the checks for the second.
        gates.orangeGate->GotoAndStop("idle");
        gates.blueGate->GotoAndStop("idle");
        portal->ShowPortalIn(edge);
        EXPECT_EQ(StateOf(gates.orangeGate), "in");
        EXPECT_EQ(StateOf(gates.blueGate), "in");
    }
    const GridEdge plain = GridCell(5, 5).GetEdge(GridDir::DOWN);
    // Hiding an edge that holds nothing does nothing, whereas asking for a portal there throws.
    portal->HideElementAtEdge(plain);
    conveyor->HideElementAtEdge(plain);
    EXPECT_TRUE(IsActive(gates.blueGate));
    EXPECT_THROW(portal->ShowPortalIn(plain), std::out_of_range);
}

TEST_F(HollowViewTest, ClearingGivesHiddenEdgeArtBackVisibleAndForgetsTheInstance)
{
    Step(0.05f);
    // Pointers are kept from before the clearing, since the views no longer give access to the art
    // afterwards.
    Game::M3GfxAnimation* hiddenGate = gates.orangeGate;
    Game::M3GfxImage* hiddenPiece = EdgePiece(beltExit);
    // The gate has to be hidden at this point, or its being active later would show nothing.
    ASSERT_FALSE(IsActive(hiddenGate));
    view->Clear(false);
    EXPECT_EQ(Game::HollowMechView::CurrentInstance(), nullptr);
    EXPECT_TRUE(hiddenGate->IsInPool());
    // Art goes back to the pool switched on again, so being hidden here does not carry over to its
    // next use.
    EXPECT_TRUE(IsActive(hiddenGate));
    EXPECT_TRUE(hiddenPiece->IsInPool());
    EXPECT_TRUE(IsActive(hiddenPiece));
    view.reset();
}

} // namespace

} // namespace HollowAndPortalViewTests
