#include "../Gravity/GravityTestKit.h"

#include "Engines/Match3/Models/Mechs/Gravity/OutDirApi.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

namespace PortalTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::GravityKit;
using Norvellan::Match3Core::GridPoint;
using Norvellan::Match3Core::M3Exception;
using Lines = std::vector<std::string>;

// A 2 x 2 board whose bottom-left cell (index 2) leads down into the top-right
// cell (index 1) through its top side.
Scenario PortalScenario(std::vector<std::string> picture = {"..", "1."})
{
    Scenario scenario;
    scenario.picture = std::move(picture);
    scenario.portals = {{2, 2, 1, 4}};
    return scenario;
}

TEST(PortalMechTest, BlockImportsGatewaysAndAnswersWhatLiesBehindAnEdge)
{
    GravityRound game(PortalScenario({"..", ".."}));
    ASSERT_EQ(game.Load(), 0);
    const PortalMech& portals = *game.Portals();
    ASSERT_EQ(portals.portalsByEdge().Count(), 2);
    ASSERT_EQ(portals.Portals().size(), 1u);
    const PortalMech::Portal& portal = *portals.Portals()[0];
    EXPECT_EQ(portal.Gateway1Layout, (PortalGatewayLayout{GridCell(1, 0), GridDir::DOWN}));
    EXPECT_EQ(portal.Gateway2Layout, (PortalGatewayLayout{GridCell(0, 1), GridDir::UP}));
    EXPECT_EQ(portals.GetPosBehindPortalEdge(GridCell(1, 0).BottomEdge()), GridCell(0, 1));
    EXPECT_EQ(portals.GetPosBehindPortalEdge(GridCell(0, 1).TopEdge()), GridCell(1, 0));
    EXPECT_EQ(portals.GetPosBehindPortalEdge(GridCell(0, 0).TopEdge()), std::nullopt);
    EXPECT_EQ(portals.FindFirstPortalLinkingPoses(GridCell(0, 1), GridCell(1, 0)), &portal);
    EXPECT_EQ(portals.FindFirstPortalLinkingPoses(GridCell(1, 0), GridCell(0, 1)), &portal);
    EXPECT_EQ(portals.FindFirstPortalLinkingPoses(GridCell(0, 0), GridCell(0, 1)), nullptr);
    EXPECT_TRUE(portals.CellHasPortalGateInDir(GridCell(1, 0), GridDir::DOWN));
    EXPECT_FALSE(portals.CellHasPortalGateInDir(GridCell(1, 0), GridDir::UP));
    // Gravity's passages follow the portal.
    EXPECT_EQ(game.Grav(1, 0).GetPassageCell(GridDir::DOWN), &game.Grav(0, 1));
    EXPECT_EQ(game.Grav(0, 1).GetPassageCell(GridDir::UP), &game.Grav(1, 0));
    EXPECT_EQ(game.Grav(0, 1).GetPassageCell(GridDir::DOWN), &game.Grav(1, 1));
}

TEST(PortalMechTest, GatewayLookupsRefuseStrangers)
{
    const PortalMech::Portal portal({GridCell(1, 0), GridDir::DOWN}, {GridCell(0, 1), GridDir::UP});
    try {
        portal.GetAnotherGateway({GridCell(3, 3), GridDir::UP});
        FAIL();
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Портал не содержит эти ворота (3,3) up");
    }
    try {
        PortalMech::GetPortalGatewayLayoutFromPos(portal, GridCell(2, 2));
        FAIL();
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "Портал не связан с ячейкой:(2,2)");
        EXPECT_EQ(fault.SenderTitle(), "PortalMech");
    }
}

TEST(PortalMechTest, BadBlocksFailToLoad)
{
    TestSupport::LogCapture log;
    // A gateway off the board area is refused by the importer (code 2).
    Scenario offBoard = PortalScenario();
    offBoard.portals = {{2, 2, 4, 4}};
    try {
        GravityRound game(std::move(offBoard));
        FAIL();
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Code(), 2);
        EXPECT_NE(fault.Message().find("Portal gateway cell index 4 is out of the board area"), std::string::npos);
    }
    Scenario negative = PortalScenario();
    negative.portals = {{-1, 2, 1, 4}};
    EXPECT_THROW(GravityRound(std::move(negative)), M3Exception);

    // A direction id the grid does not know is the file's fault, as an index off the board.
    for (const int dir : {9, -1}) {
        Scenario unknownDir = PortalScenario();
        unknownDir.portals = {{2, 2, 1, dir}};
        try {
            GravityRound game(std::move(unknownDir));
            FAIL() << dir;
        } catch (const M3Exception& fault) {
            EXPECT_EQ(fault.Code(), 2);
            EXPECT_NE(
                fault.Message().find("Portal gateway direction id " + std::to_string(dir) + " is not a direction"),
                std::string::npos);
        }
    }

    // No side: "invalid dir" when the mech maps the edges.
    Scenario zeroDir = PortalScenario();
    zeroDir.portals = {{2, 0, 1, 4}};
    GravityRound game(std::move(zeroDir));
    try {
        game.Load();
        FAIL();
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "invalid dir");
    }

    PortalMechDescriptor descriptor;
    EXPECT_NE(descriptor.CreateDataBlockImporter(26), nullptr);
    EXPECT_EQ(descriptor.CreateDataBlockImporter(27), nullptr);
}

TEST(PortalMechTest, ACellFallingIntoAGateFromOutsideIsRefusedAtLoad)
{
    // Column 0's top cell leads down to column 1's bottom cell. The cell above
    // that gate falls into its edge with no way through: the round would fault
    // on the first move routed there. A hole there, or a cell falling
    // elsewhere (as the one below the entry gate), loads.
    struct Case {
        std::vector<std::string> picture;
        std::vector<std::pair<GridCell, GridDir>> outDirs;
        const char* fault;
    };
    const Case cases[] = {
        {{"..", "..", ".."}, {}, "cell (1,1) falls into a gate of Portal (0,0) down <> (2,1) up from outside!"},
        {{"..", ".#", ".."}, {}, nullptr},
        {{"..", "..", ".."}, {{GridCell(1, 1), GridDir::LEFT}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture[1]);
        Scenario scenario;
        scenario.picture = c.picture;
        scenario.portals = {{0, 2, 5, 4}};
        scenario.outDirs = c.outDirs;
        GravityRound game(std::move(scenario));
        if (c.fault == nullptr) {
            EXPECT_EQ(game.Load(), 0);
            continue;
        }
        try {
            game.Load();
            FAIL();
        } catch (const M3Exception& fault) {
            EXPECT_EQ(fault.Message(), c.fault);
            EXPECT_EQ(fault.SenderTitle(), "m:portal");
        }
    }
}

TEST(PortalFallTest, PortalStepReachesTheGateAt100AndTheCellBehindAt144)
{
    GravityRound game(PortalScenario());
    ASSERT_EQ(game.Load(), 0);
    GravityMoveProcess& process = *game.Gravity().moveProcesses().front();
    EXPECT_TRUE(process.IsPortal);
    // Into the gate: half a cell below (1,0).
    EXPECT_EQ(process.GetExpectedTilePosition(50.0f), GridPoint(1.125f, 0.0f));
    game.RunTo(100);
    // Out of the exit gate above (0,1).
    EXPECT_EQ(process.GetExpectedTilePosition(100.0f), GridPoint(-0.5f, 1.0f));
    game.RunTo(1000);
    EXPECT_EQ(game.listener->lines,
              (Lines{"0 start (1,0)>(0,1)", "144 prolong (0,1)>(1,1)", "227 finish (0,1)>(1,1)"}));
    EXPECT_EQ(game.Picture(), (Lines{"..", ".1"}));
}

TEST(PortalFallTest, PlansFacingThroughAPortalBothBecomeZero)
{
    GravityRound game(PortalScenario({"..", ".."}));
    ASSERT_EQ(game.Load(), 0);
    OutDirApi& outDirs = game.Gravity().OutDirApi();
    outDirs.ChangeOutDirForCell(game.Cell(0, 1), GridDir::UP);
    outDirs.CommitChangedOutDirs();
    EXPECT_EQ(game.Grav(0, 1).outDir, GridDir::ZERO);
    EXPECT_EQ(game.Grav(1, 0).outDir, GridDir::ZERO);
    EXPECT_EQ(game.Grav(0, 0).outDir, GridDir::DOWN);
}

} // namespace

} // namespace PortalTests
