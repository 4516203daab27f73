/*
 * Loads one small level twice, with and without an extra mech that throws when asked about routes,
 * and compares the two result codes. Gravity and water are in both descriptor lists; the throwing
 * mech is appended for the failing load. Its exception has to come out of loading as
 * GRAVITY_ROUTES_ERROR, while the undisturbed load returns 0 and leaves the water at its
 * configured row.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Gravity/GravityTestKit.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityRouteAffectMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMech.h"
#include "Engines/Match3/Models/Mechs/Water/WaterMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

namespace WaterRouteFailureTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using namespace Norvellan::Match3::Testing::GravityKit;

// Fails every route question once gravity has laid its own routes: only
// the water's out-direction change asks after that.
class RouteBreakerMech final : public StatelessTestMech, public IGravityRouteAffectMech {
public:
    bool AllowsGravityRoute(BoardCell&, BoardCell&, RouteLink::MovingType) override { return Check(); }
    bool AllowsGravityRouteFromGenerator(BoardCell&) override { return Check(); }
    void RemoveGravityRouteAffectionAtCell(BoardCell&) override {}
    void MarkJetHitCellsForGravityRouteAllowance(IJetHitCellMarker&, BoardCell&, BoardCell&, RouteLink::MovingType) override {}

private:
    // The answer depends on gravity's state: until isPostLoaded is set each question gets true, so
    // gravity can finish its own loading. Throwing earlier would fail there and prove nothing
    // about water.
    bool Check()
    {
        if (Api().FindMech<GravityMech>()->isPostLoaded)
            throw Norvellan::Match3Core::M3Exception("RouteBreakerMech", "no route");
        return true;
    }
};

TEST(WaterRouteFailureTest, AFailureWhileTheOutDirectionsAreLaidIsTheRoutesErrorCode)
{
    // The false pass is the control: it shows that the level loads by itself, so the error in the
    // true pass comes from the added mech.
    for (const bool breakRoutes : {false, true}) {
        SCOPED_TRACE(breakRoutes ? "routes fail" : "routes hold");
        Scenario scenario;
        scenario.picture = {"12", "21", "12"};
        RulesTestEngine engine([&scenario, breakRoutes] {
            RulesTestEngine::DescriptorList list = GravityDescriptors(scenario);
            list.push_back(std::make_unique<WaterMechDescriptor>());
            if (breakRoutes)
                list.push_back(std::make_unique<LambdaDescriptor>(
                    900, "route-breaker", [] { return std::make_unique<RouteBreakerMech>(); }));
            return list;
        });
        std::vector<JsonBlock> blocks = LevelBlocks(scenario);
        blocks.push_back({"water", 55, R"({"row":1})"});
        Level level;
        ImportJson(level, blocks);
        LevelRound round(engine.CreateMechApi());
        EXPECT_EQ(round.Load(level), breakRoutes ? LevelLoadingResultCode::GRAVITY_ROUTES_ERROR : 0);
        if (!breakRoutes) {
            EXPECT_EQ(round.FindMech<WaterMech>()->CurrentWaterRow(), 1);
        }
    }
}

} // namespace

} // namespace WaterRouteFailureTests
