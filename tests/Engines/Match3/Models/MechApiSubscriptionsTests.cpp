#include "MechApiKit.h"

#include "Core/EventSubscription.h"

#include <gtest/gtest.h>

namespace MechApiSubscriptionsTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing::Api;

// The API listens to its mechs from Start to Clear and to nothing else: a
// handler left behind would call into an API that has moved on to another
// round (or is gone).
TEST(MechApiSubscriptions, TheApiHearsItsMechsFromStartUntilItsClear)
{
    Journal journal;
    KitWorld world({
        MakeMechSpec<KitStabilizable>(100, "stabilizable", &journal),
        MakeMechSpec<KitCellsHider>(MechId::JAM, "jam", &journal, std::vector<GridCell>{}),
        MakeMechSpec<KitProgression>(MechId::PROGRESSION, "progression", &journal,
                                     std::vector<GridRect>{GridRect(0, 0, 4, 4)}),
    });
    LevelRound& round = world.AddRound();
    auto& stabilizable = MechOf<KitStabilizable>(round, 100);
    auto& hider = MechOf<KitCellsHider>(round, MechId::JAM);
    auto& progression = MechOf<KitProgression>(round, MechId::PROGRESSION);
    EXPECT_EQ(stabilizable.SubscriberCount(), 2u);
    EXPECT_EQ(hider.SubscriberCount(), 2u);
    EXPECT_EQ(progression.CurrentPageChange().Count(), 1u);

    // The API's own Clear, while the mechs still live (the round clears the
    // API before it drops its mechs).
    MechApi& api = ApiOf(round);
    api.Clear();
    EXPECT_EQ(stabilizable.SubscriberCount(), 0u);
    EXPECT_EQ(hider.SubscriberCount(), 0u);
    EXPECT_EQ(progression.CurrentPageChange().Count(), 0u);
    EXPECT_EQ(round.TimeLine().listener, nullptr);

    // A stability change after the Clear reaches no reactor or listener.
    KitRoundListener listener(journal);
    Engine::EventSubscription roundListening = round.listeners.Subscribe(listener);
    journal.clear();
    stabilizable.SetStable(false);
    stabilizable.SetStable(true);
    EXPECT_TRUE(journal.empty());
    roundListening.Reset();
}

} // namespace

} // namespace MechApiSubscriptionsTests
