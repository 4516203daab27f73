/*
 * Checks magic time, the bonus that starts once the goals are complete: boosters on the board are
 * blown, turns left become new boosters, and those are blown too. Completing the goals only opens
 * phase 1; the Continue command takes the coin estimate and starts the bonus once the board is at
 * rest, and Skip cuts it short. The tests read the journal kept by the view, the list of fired
 * boosters and the final coins. Every round starts with 100 ms already run, so a Continue sent at
 * once leads to the first blow at 400.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/BoosterRoundKit.h"

#include "Engines/Match3/Models/Mechs/Input/Actions/ContinueMagicTimeAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipAction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <utility>

namespace MagicTimeMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

using State = MagicTimeMech::State;

// Three line boosters on the diagonal, in the order they joined the board.
const std::vector<std::string> DIAGONAL_BOOSTERS = {"b213", "3b21", "24b4"};

// Adds the two player commands and a win counter to the booster round. Wins counts journal
// entries, so a test that loads several rounds has to clear the journal between them for the count
// to refer to one round.
class MagicTimeMechTest : public BoosterRoundTest {
public:
    void LoadWith(std::vector<std::string> board, int turns)
    {
        BoosterRoundSetup setup;
        setup.board = std::move(board);
        setup.turns = turns;
        setup.goals = {{1, 2}};
        LoadRound(setup);
        Run(100);
    }
    // True only when the command was awaited; before phase 1 or after the end it is refused.
    bool Continue() { return Trigger(std::make_shared<ContinueMagicTimeAction>()); }
    bool Skip() { return Trigger(std::make_shared<SkipAction>()); }
    int Wins() const { return static_cast<int>(view.Entries("finished won").size()); }
};

TEST_F(MagicTimeMechTest, WithNoTurnsLeftTheBoostersOnThePageAreBlownAndNothingIsGenerated)
{
    LoadWith(DIAGONAL_BOOSTERS, 0);
    // Prices have to be set before Continue, which takes the estimate: three boosters at 5 coins
    // give 15.
    MagicTime().coinsCost.line = 5;
    CompleteGoals();
    EXPECT_TRUE(MagicTime().Phase1IsStarted());
    EXPECT_FALSE(Input().IsInputEnabled());
    EXPECT_FALSE(MagicTime().Started()) << "phase 1 waits for the continue command";
    EXPECT_THAT(view.Entries("phase"), ElementsAre("phase 1"));

    ASSERT_TRUE(Continue());
    EXPECT_THAT(view.Entries("page boosts"), ElementsAre("page boosts [41 41 41]"));
    EXPECT_EQ(MagicTime().CurrentState(), State::FirstBlowing);
    EXPECT_EQ(MagicTime().FinalCoins(), 15) << "the coin price of each booster on the page";
    Run(3000);

    // The last booster in board order goes first, one each 300 ms.
    EXPECT_THAT(fired, ElementsAre("400 fire line (2,2)", "700 fire line (1,1)", "1000 fire line (0,0)"));
    EXPECT_THAT(view.Entries("generated"), IsEmpty());
    EXPECT_THAT(view.Entries("end"), ElementsAre("end natural [] 0/0"));
    EXPECT_EQ(MagicTime().CurrentState(), State::Ended);
    EXPECT_EQ(MagicTime().FinalCoins(), 15) << "the larger of the start estimate and the coins of the blown boosters";
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Finish().RoundFinishReason(), &FinishMechFinishReason::PlayerWonRound);
    EXPECT_FALSE(Input().IsInputEnabled());
}

TEST_F(MagicTimeMechTest, ThreeTurnsLeftBecomeBoostersThatLand1010msAfterTheirGenerationAndAreBlown)
{
    std::set<std::string> kinds;
    // The kinds of booster are drawn at random, so the rules are checked over several seeds, and
    // kinds gathers what appeared in all of them.
    for (const int seed : {1, 31337, 424242, 55555555, 987654321}) {
        SCOPED_TRACE(seed);
        BoosterRoundSetup setup;
        setup.turns = 3;
        setup.goals = {{1, 2}};
        setup.seed = seed;
        LoadRound(setup);
        Run(100);
        CompleteGoals();
        ASSERT_TRUE(Continue());
        EXPECT_EQ(MagicTime().SpawnCounter(), 3);
        Run(8000);

        const std::vector<int> generated = view.Times("generated");
        const std::vector<int> landed = view.Times("landed");
        ASSERT_FALSE(generated.empty());
        // The first blowing finds nothing at 400; generation starts 150 ms later.
        EXPECT_EQ(generated.front(), 550);
        ASSERT_EQ(landed.size(), generated.size());
        int turnsSpent = 0;
        // Kept per seed, because the cells belong to the round just loaded.
        std::set<BoardCell*> cells;
        for (std::size_t i = 0; i < generated.size(); ++i) {
            EXPECT_EQ(landed[i], generated[i] + 1010);
            if (i > 0) {
                EXPECT_EQ(generated[i], generated[i - 1] + 150);
            }
            // "landed <mech> <cell>"; the tiles are gone by now.
            const std::string entry = view.Entries("landed")[i];
            // The text "landed " is 7 characters long. In "landed line (2,2)" the next space is at
            // 11, which leaves the 4 characters "line".
            const std::string kind = entry.substr(7, entry.find(' ', 7) - 7);
            kinds.insert(kind);
            turnsSpent += MagicTime().turnsCost.ForMechId(Booster(kind).Id());
            cells.insert(view.spawnedCells[i]);
        }
        EXPECT_EQ(turnsSpent, 3) << "generation goes on while a price fits the turns left";
        EXPECT_EQ(cells.size(), generated.size()) << "two boosters never share a cell";
        EXPECT_EQ(MagicTime().SpawnCounter(), 0);
        EXPECT_THAT(fired, SizeIs(generated.size())) << "every landed booster is blown";
        EXPECT_THAT(view.Entries("end"), ElementsAre(HasSubstr("end natural")));
        EXPECT_EQ(Wins(), 1);
        // The seeds share one fixture, so its records are emptied here. Otherwise the next round
        // would find the old times and boosters at the front.
        fired.clear();
        view.journal.clear();
        view.spawnedCells.clear();
        view.spawnedTiles.clear();
    }
    EXPECT_EQ(kinds.count("color-bomb"), 0u) << "a colour bomb costs 4 turns";
    EXPECT_GT(kinds.size(), 1u);
}

TEST_F(MagicTimeMechTest, TheEstimateCountsCoinPricesForTheTurnsTheBoostersWouldBuy)
{
    struct Case {
        int turnsLeft;
        MagicTimeBoostCost turns;
        MagicTimeBoostCost coins;
        int finalCoins;
        const char* end;
    };
    // The first price is the line booster's. At 9 turns the other kinds cost more than any case
    // has left, so the estimate can only buy lines.
    const MagicTimeBoostCost onlyLines{1, 9, 9, 9};
    // With lines at 1 turn, 3 turns buy two: 3 goes to 2, then to 1, and 1 equals the smallest
    // price, so buying stops at 20 coins. The real generation differs, as it spends the last turn
    // too. In the end entry the brackets list the boosters bought and the last number is the turns
    // left at the start.
    const std::vector<Case> cases = {
        // A count equal to the smallest price buys nothing more.
        {1, {}, {}, 0, "end skipped [] 0/1"},
        {2, onlyLines, {7, 0, 0, 0}, 7, "end skipped [41] 0/2"},
        {3, onlyLines, {10, 0, 0, 0}, 20, "end skipped [41 41] 0/3"},
        // A booster for nothing is bought once.
        {2, {0, 9, 9, 9}, {6, 0, 0, 0}, 6, "end skipped [41] 0/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        view.journal.clear();
        LoadWith(PLAYABLE_BOARD, c.turnsLeft);
        MagicTime().turnsCost = c.turns;
        MagicTime().coinsCost = c.coins;
        CompleteGoals();
        ASSERT_TRUE(Continue());
        EXPECT_EQ(MagicTime().FinalCoins(), c.finalCoins);
        // Skipping straight after the continue leaves no time for a blow, so the final coins must
        // still be the estimate.
        ASSERT_TRUE(Skip());
        EXPECT_THAT(view.Entries("end"), ElementsAre(c.end));
        EXPECT_EQ(MagicTime().FinalCoins(), c.finalCoins);
        EXPECT_EQ(Wins(), 1);
    }
}

TEST_F(MagicTimeMechTest, TurnsLeftPastTheEstimateCapAreEstimatedAsTheCapIs)
{
    constexpr int CAP = MagicTimeMech::MAX_ESTIMATED_TURNS;
    // Each call loads a fresh round with the same board and seed, so two results differ only
    // through the turns left. Time is not run after Continue, so even the largest int costs no
    // more than the estimate.
    const auto estimate = [this](int turnsLeft) {
        LoadWith(DIAGONAL_BOOSTERS, turnsLeft);
        CompleteGoals();
        EXPECT_TRUE(Continue());
        return std::make_pair(MagicTime().FinalCoins(), MagicTime().FakeBoostsList());
    };
    const auto [capCoins, capBoosters] = estimate(CAP);
    // Makes sure the estimate at the cap is a real amount; equal but empty results would prove
    // nothing below.
    EXPECT_GT(capCoins, CAP / 2);
    for (const int turnsLeft : {CAP + 1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(turnsLeft);
        const auto [coins, boosters] = estimate(turnsLeft);
        EXPECT_EQ(coins, capCoins);
        EXPECT_EQ(boosters, capBoosters);
    }
}

TEST_F(MagicTimeMechTest, ASkipEndsMagicTimeOnlyWhileItRuns)
{
    struct Case {
        const char* name;
        std::function<void(MagicTimeMechTest&)> before;
        int ends;
        int wins;
    };
    // A skip in phase 1 wins without any continue. The mid-bonus case stops at 600, after the blow
    // at 400 and before the one due at 700. After a natural end the skip adds neither a second end
    // nor a second win.
    const std::vector<Case> cases = {
        {"goals open", [](MagicTimeMechTest&) {}, 0, 0},
        {"phase 1", [](MagicTimeMechTest& t) { t.CompleteGoals(); }, 1, 1},
        {"mid-bonus",
         [](MagicTimeMechTest& t) {
             t.CompleteGoals();
             t.Continue();
             t.Run(500);
         },
         1, 1},
        {"after the end",
         [](MagicTimeMechTest& t) {
             t.CompleteGoals();
             t.Continue();
             t.Run(3000);
         },
         1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        view.journal.clear();
        LoadWith(DIAGONAL_BOOSTERS, 0);
        c.before(*this);
        EXPECT_TRUE(Skip()) << "the skip always succeeds";
        // The count is taken at the skip and compared 3000 ms later, so a blow still scheduled at
        // that moment would show up.
        const std::size_t firedAtSkip = fired.size();
        Run(3000);
        EXPECT_THAT(view.Entries("end"), SizeIs(c.ends));
        EXPECT_EQ(Wins(), c.wins);
        EXPECT_EQ(fired.size(), firedAtSkip) << "nothing is blown after the skip";
        EXPECT_FALSE(Continue()) << "no continue command is awaited";
        // Elements that clear tiles once the board rests (water) go on after the skip.
        Tile* plain = Cell(0, 2).fixedTile;
        ASSERT_NE(plain, nullptr);
        EXPECT_NO_THROW(Api().KillTile(*plain, false));
        if (c.wins == 0) {
            EXPECT_EQ(Finish().RoundFinishReason(), nullptr);
            EXPECT_TRUE(Input().IsInputEnabled());
        }
    }
}

TEST_F(MagicTimeMechTest, ASkipWhilePhase3WaitsForTheBoardOnlyReportsAndTheBonusStartsLater)
{
    LoadWith(DIAGONAL_BOOSTERS, 0);
    CompleteGoals();
    // An empty action due at 200 keeps the board busy, so Continue is accepted but the bonus can't
    // start yet.
    Api().ScheduleAction(100, [] {});
    ASSERT_TRUE(Continue());
    EXPECT_FALSE(MagicTime().Started());
    // The skip reports an end but cancels nothing and wins nothing. The bonus still runs in full
    // at 200, so this round has two end entries and a single win.
    ASSERT_TRUE(Skip());
    EXPECT_THAT(view.Entries("end"), ElementsAre("end skipped [] 0/0"));
    EXPECT_EQ(Wins(), 0);

    Run(3000);
    // The bonus starts when the board settles, and ends after it.
    EXPECT_THAT(view.Entries("phase 3"), ElementsAre("phase 3", "phase 3 ended"));
    EXPECT_EQ(view.Times("phase 3").front(), 200);
    EXPECT_THAT(fired, SizeIs(3));
    EXPECT_THAT(view.Entries("end"), ElementsAre("end skipped [] 0/0", "end natural [] 0/0"));
    EXPECT_EQ(Wins(), 1);
}

TEST_F(MagicTimeMechTest, EachBlowFiresTheLastBoosterThatMayBeHitNow)
{
    LoadWith({"b2b3", "3121", "2434"}, 0);
    // The later booster is held (in a swap, say).
    Cell(0, 2).fixedTile->hitLockCount = 1;
    CompleteGoals();
    ASSERT_TRUE(Continue());
    // Brings the clock to exactly 400, the first blow. The lock is released after it, in time for
    // the next blow at 700.
    Run(300);
    EXPECT_THAT(fired, ElementsAre("400 fire line (0,0)"));
    Cell(0, 2).fixedTile->hitLockCount = 0;
    Run(3000);
    EXPECT_THAT(fired, ElementsAre("400 fire line (0,0)", "700 fire line (0,2)"));
    EXPECT_EQ(Wins(), 1);
}

TEST_F(MagicTimeMechTest, EveryBoosterLeavingTheBoardDuringTheBonusIsReportedWithItsCoins)
{
    LoadWith(DIAGONAL_BOOSTERS, 0);
    MagicTime().coinsCost.line = 4;
    CompleteGoals();
    // Before the bonus a booster leaves unreported.
    Api().KillTile(*Cell(0, 0).fixedTile, false);
    ASSERT_TRUE(Continue());
    // Two of the three boosters are left when the estimate is taken, so it is 2 × 4 = 8.
    EXPECT_EQ(MagicTime().FinalCoins(), 8);
    // A silent kill during the bonus counts too; the estimate stays the larger.
    Api().KillTile(*Cell(1, 1).fixedTile, true);
    ASSERT_TRUE(Skip());
    // One entry only: the booster killed before the bonus and the one still on the board at the
    // skip are not reported.
    EXPECT_THAT(view.Entries("coin"), ElementsAre("coin line"));
    // The reported booster is worth 4 coins, less than the estimate of 8, and the larger of the
    // two is kept.
    EXPECT_EQ(MagicTime().FinalCoins(), 8);
}

} // namespace

} // namespace MagicTimeMechTests
