#pragma once

#include "Engines/Match3/Models/Mechs/Gravity/RouteLink.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Norvellan::Match3 {

class GravityCell;

// What a cell's route update last found when the sources it would make were
// the ones it had: the route tests it asked, in order, and their answers.
// While nothing else the plan reads has changed (the registry's plan input
// version), the same answers to the same tests give the same plan; the tests
// themselves ask other mechs and are asked again every time.
struct RoutePlanMemo {
    // A plan walks four passages and four diagonal neighbours, one test each at most.
    static constexpr std::size_t MAX_TESTS = 8;

    struct RouteTest {
        GravityCell* source = nullptr;
        RouteLink::MovingType type = RouteLink::MovingType::Default;
        bool allowed = false;
    };

    void Forget() { version = 0; }
    void Add(GravityCell& source, RouteLink::MovingType type, bool allowed)
    {
        tests[testCount++] = {&source, type, allowed};
    }

    // 0: nothing kept (the registry's versions start at 1).
    std::uint64_t version = 0;
    // Whether the generator mech listed the cell as an active generator's:
    // every switch moves the version on (gravity hears of each one).
    bool isActiveGenerator = false;
    bool hasGenerator = false;
    // A candidate source's use depended on its tile or on a move into it,
    // which the version does not follow: such a plan is not kept.
    bool dependsOnTiles = false;
    std::size_t testCount = 0;
    std::array<RouteTest, MAX_TESTS> tests{};
};

} // namespace Norvellan::Match3
