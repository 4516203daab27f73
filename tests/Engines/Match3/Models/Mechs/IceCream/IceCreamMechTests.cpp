/*
 * Plays levels with ice-cream stands, objects of two by two cells whose coloured sockets are
 * emptied by hits, and checks import, colours, hits, removal and saved states. StandBlock writes
 * the stands in the layout of a given block version, and the Recorder turns stand events into text
 * with the round's time. A hit carries a source number, so that one match or wave touching several
 * cells of a stand empties a single socket. The goal counts sockets, not stands. An emptied stand
 * keeps its cells until a delay has passed, so time is advanced before its removal is checked.
 */
#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/IceCream/IIceCreamMechListener.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"
#include "Engines/Match3/Models/Mechs/SquareObjectRoundKit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

namespace IceCreamMechTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;

// Describes a stand for any block version. Version 82 lists a colour for each socket, with 0 for
// one left open; the older versions give just the number of sockets.
struct StandEntry {
    GridCell topLeft;
    std::vector<int> colors; // v82 clrs
    int sockets = 0;         // v49, v55 l
};

// Builds the block's json from the entries. The extra fields, such as the goal of version 49, are
// taken by value, so adding the stands to them leaves the caller's object alone.
ElementBlock StandBlock(const PlainLevel& plain, const std::vector<StandEntry>& stands, int version = 82,
                        nlohmann::json extra = nlohmann::json::object())
{
    nlohmann::json list = nlohmann::json::array();
    for (const StandEntry& stand : stands) {
        nlohmann::json entry{{"p", CellIndex(plain, stand.topLeft.row, stand.topLeft.col)}};
        // Only version 82 writes colours. Any other number, including the unsupported 81, gets the
        // socket count, which is 0 if the entry did not set one.
        if (version == 82)
            entry["clrs"] = stand.colors;
        else
            entry["l"] = stand.sockets;
        list.push_back(entry);
    }
    extra["stands"] = list;
    return {"ice-cream", version, extra.dump()};
}

// Notes which socket was emptied and when a stand left. It holds a reference to the round's api to
// read the time, so the round has to outlive it.
struct Recorder final : IIceCreamMechListener {
    explicit Recorder(MechApi& api) : api(api) {}
    void OnIceCreamStandDamaged(IceCreamStand& stand, IceCreamStand::Socket& socket) override
    {
        // The index comes from the socket's address, which works because the event passes a
        // reference into the stand's own Sockets. The socket already counts as empty at this
        // point, so the blow that takes the final one adds " last".
        calls.push_back("damaged " + std::to_string(&socket - stand.Sockets.data()) + (stand.HasFilledSlots() ? "" : " last"));
    }
    void OnIceCreamStandDestroyed(IceCreamStand& /*stand*/) override
    {
        calls.push_back("destroyed at " + std::to_string(api.LevelRoundPassedTime()));
    }
    MechApi& api;
    std::vector<std::string> calls;
};

class IceCreamMechTest : public ::testing::Test {
protected:
    // Reads the goal through GoalMech at each call. It requires a level that has an ice-cream
    // goal, as the result of the lookup is used at once.
    static int GoalCount(PlainRound& round)
    {
        return round.Mech<GoalMech>().FindRoundGoal(round.Mech<IceCreamMech>(), 0)->Progress.CurrentCount;
    }

    M3 engine;
};

TEST_F(IceCreamMechTest, WeakHitsEmptyTheFirstSocketOfTheirColourOnceASource)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    PlainRound round(ElementLevelText(plain, {StandBlock(plain, {{{4, 2}, {1, 2, 1, 3}}})}, {{MechId::ICE_CREAM, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<IceCreamMech>();
    Recorder recorder(ApiOf(round));
    Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
    IceCreamStand& stand = *mech.Stands().at(0);

    // One number shared by both cells of the next hit makes them parts of one match. A fresh
    // number for each cell would empty sockets 0 and 2 together.
    const int match = NewSource(round);
    HitWithSource(round, {{4, 2}, {5, 2}}, HitStrength::Weak, match, 1);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"damaged 0"})) << "the second weak hit of the match is refused";
    // Socket 0 is empty now, so the next colour 1 blow takes socket 2, the next filled one of that
    // colour, and skips colour 2 in between.
    HitWithSource(round, {{4, 3}}, HitStrength::Weak, NewSource(round), 1);
    HitWithSource(round, {{4, 3}}, HitStrength::Weak, NewSource(round), 4);
    HitWithSource(round, {{4, 3}}, HitStrength::Weak, NewSource(round), 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"damaged 0", "damaged 2"})) << "colour 4 and no colour do nothing";
    // A socket remembers the source that emptied it. NewSource counts up by one, so this was the
    // first number drawn after the match; the two blows without effect left it alone.
    EXPECT_EQ(stand.Sockets[2].hitSourceId, match + 1);
    // Source 0 is never refused: a colour bomb's blow.
    HitWithSource(round, {{5, 3}, {4, 2}}, HitStrength::Weak, 0, 2);
    // Colours 1, 1 and 2 are gone, so just socket 3 with colour 3 is filled. The second cell of
    // the blow found no other colour 2 to take.
    EXPECT_EQ(stand.FilledSocketCount(), 1);
    EXPECT_EQ(GoalCount(round), 3);
    // With one socket left, a single strong hit completes the goal, and the stand's top-left cell
    // is given as the place to aim at.
    EXPECT_EQ(mech.TryGetTargetCellForGoalCompletionByStrongHit(0), &CellAt(round, {4, 2}));

    // A strong hit takes the last one; the stand stays inert for a second, then leaves.
    const int emptiedAt = ApiOf(round).LevelRoundPassedTime();
    HitCellOnce(round, {5, 3}, HitStrength::Strong);
    EXPECT_EQ(recorder.calls.back(), "damaged 3 last");
    EXPECT_EQ(GoalCount(round), 4);
    HitCellOnce(round, {5, 3}, HitStrength::Strong);
    // Four events for four sockets: 0, 2, 1 and 3. The emptied stand still absorbs the hit, and
    // the next line shows that its cell takes no tile yet.
    EXPECT_EQ(recorder.calls.size(), 4u) << "stopped, nothing more";
    EXPECT_EQ(CellAt(round, {5, 3}).fixedTile, nullptr);
    Advance(round, IceCreamMech::DELAY_BEFORE_STAND_REMOVAL);
    EXPECT_EQ(recorder.calls.back(), "destroyed at " + std::to_string(emptiedAt + IceCreamMech::DELAY_BEFORE_STAND_REMOVAL));
    EXPECT_TRUE(mech.Stands().empty());
    ASSERT_TRUE(round.Settle());
    EXPECT_NE(CellAt(round, {5, 3}).fixedTile, nullptr) << "the freed cells take tiles";
    mechListening.Reset();
}

TEST_F(IceCreamMechTest, StrongHitsAndThePageTakeSeededSocketsAndTheSameSeedRepeats)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    // Six open sockets, so their colours are drawn by the round itself and can differ from seed to
    // seed.
    const ElementBlock block = StandBlock(plain, {{{4, 2}, {0, 0, 0, 0, 0, 0}}});
    std::set<std::vector<std::string>> runs;
    // Each seed is played twice and must repeat itself exactly, while the six seeds together must
    // give more than one outcome. The first check alone would also pass if the seed were ignored.
    for (int seed = 1; seed <= 6; ++seed) {
        std::vector<std::string> first;
        for (int run = 0; run < 2; ++run) {
            PlainRound round(ElementLevelText(plain, {block}, {{MechId::ICE_CREAM, 0, 6}}), seed);
            ASSERT_EQ(round.LoadCode(), 0);
            ASSERT_TRUE(round.Settle());
            auto& mech = round.Mech<IceCreamMech>();
            Recorder recorder(ApiOf(round));
            Engine::EventSubscription mechListening = mech.listeners.Subscribe(recorder);
            std::string colors;
            for (const IceCreamStand::Socket& socket : mech.Stands().at(0)->Sockets)
                colors += std::to_string(socket.colorId);
            recorder.calls.push_back(colors);
            int weights = 0;
            // Packs the weights into one number, a decimal digit for each, so that they are
            // compared along with the events.
            for (const int weight : WeightsAt<&BoardCellSavedFields::iceCreamHitCount>(round, {4, 2}))
                weights = weights * 10 + weight;
            recorder.calls.push_back(std::to_string(weights));
            // One wave over two cells empties one socket.
            HitWithSource(round, {{4, 2}, {4, 3}}, HitStrength::Strong, NewSource(round));
            EXPECT_EQ(mech.Stands().at(0)->FilledSocketCount(), 5);
            // A page left for good throws the rest out.
            mech.UnoccupyCellTileSlot(CellAt(round, {5, 2}));
            // The five sockets left are counted at once, together with the one from the wave,
            // though the stand itself stays until the delay is over.
            EXPECT_EQ(GoalCount(round), 6);
            Advance(round, IceCreamMech::DELAY_BEFORE_STAND_REMOVAL);
            EXPECT_TRUE(mech.Stands().empty());
            if (run == 1) {
                // Compared before first is overwritten. The lines hold the colours, the weights,
                // the sockets hit and the time of removal, so a change in any of them breaks the
                // repeat.
                EXPECT_EQ(recorder.calls, first) << "seed " << seed;
            }
            first = recorder.calls;
            mechListening.Reset();
        }
        runs.insert(first);
    }
    EXPECT_GT(runs.size(), 1u);
}

TEST_F(IceCreamMechTest, OlderBlocksTakeTheFirstGeneratorColoursAndVersion49DeclaresTheGoal)
{
    PlainLevel plain = SquareObjectBoard({{4, 0}, {4, 3}});
    plain.colors = {1, 2, 3, 4, 5, 6};
    // Without a goal block the goal has to come from the ice-cream block, which declares one with
    // a goal of 1.
    plain.withGoalBlock = false;
    PlainRound round(ElementLevelText(plain, {StandBlock(plain, {{{4, 0}, {}, 4}, {{4, 3}, {}, 6}}, 49, {{"goal", 1}})}, {}));
    ASSERT_EQ(round.LoadCode(), 0);
    auto& mech = round.Mech<IceCreamMech>();
    const Goal* goal = round.Mech<GoalMech>().FindRoundGoal(mech, 0);
    ASSERT_NE(goal, nullptr);
    // The sockets of both stands together, 4 + 6.
    EXPECT_EQ(goal->Progress.TotalCount, 10);
    ASSERT_EQ(mech.Stands().size(), 2u);
    std::vector<int> colors;
    for (const IceCreamStand::Socket& socket : mech.Stands()[1]->Sockets)
        colors.push_back(socket.colorId);
    // Version 49 names no colours, so the six sockets take the generator's first six in order.
    // That is why the level is given six colours here.
    EXPECT_EQ(colors, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(WeightsAt<&BoardCellSavedFields::iceCreamHitCount>(round, {4, 0}), (std::vector<int>{1, 1, 1, 1}));
    PlainRound noGoal(ElementLevelText(plain, {StandBlock(plain, {{{4, 0}, {}, 4}}, 49, {{"goal", 2}})}, {}));
    // With a goal of 2 the block declares none, and as the level has no goal block either, it is
    // left without a goal and the load ends with this code.
    EXPECT_EQ(noGoal.LoadCode(), 103);
}

TEST_F(IceCreamMechTest, BadBlocksFailTheLoad)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}, {0, 0}});
    // Colour 6 is not made by the generators of colours 1-5.
    EXPECT_EQ(PlainRound(ElementLevelText(plain, {StandBlock(plain, {{{4, 2}, {0, 0, 6, 0}}})}, {{MechId::ICE_CREAM, 0, 1}}))
                  .LoadCode(),
              117);
    const auto [code, message] = ImportFault(plain, StandBlock(plain, {{{4, 2}, {1, 2, 3, 4}}}, 81));
    EXPECT_NE(message.find("Can't create importer for block: ice-cream, for version: 81"), std::string::npos) << message;
    PlainLevel noColors = plain;
    // With no colours to draw from, the socket of colour 0 in the third case cannot be filled in.
    noColors.generatorData = R"({"colors":[],"tiles":[],"usuals":{"layouts":[],"props":{"w":[],"wl":"","bp":0.0}},"customs":[]})";
    struct Case {
        const PlainLevel* level;
        ElementBlock block;
        std::string text;
    };
    const int cols = static_cast<int>(plain.board[0].size());
    // The messages name a stand by its place in the list, so a good stand comes first to show that
    // the count starts at 0. Six sockets fail in version 55 because the generators have five
    // colours to hand out. In the last two cases a stand reaches past the right edge, and two
    // stands share the cell (5,3).
    const std::vector<Case> cases = {
        {&plain, StandBlock(plain, {{{0, 0}, {}, 4}, {{4, 2}, {}, 6}}, 55), "Ice-cream stand 1 at (4,2) has 6 sockets"},
        {&plain, StandBlock(plain, {{{0, 0}, {1, 2, 3, 4}}, {{4, 2}, {}}}), "Ice-cream stand 1 at (4,2) has no sockets"},
        {&noColors, StandBlock(noColors, {{{4, 2}, {1, 0, 1, 1}}}), "open ice-cream socket"},
        {&plain, StandBlock(plain, {{{4, cols - 1}, {1, 2, 3, 4}}}), "IceCreamMechBlockImporterV82"},
        {&plain, StandBlock(plain, {{{4, 2}, {1, 2, 3, 4}}, {{5, 3}, {1, 2, 3, 4}}}), "IceCreamMechBlockImporterV82"},
    };
    for (const Case& c : cases) {
        const auto [badCode, badMessage] = ImportFault(*c.level, c.block);
        EXPECT_EQ(badCode, 2) << c.block.data;
        EXPECT_NE(badMessage.find(c.text), std::string::npos) << badMessage;
    }
}

TEST_F(IceCreamMechTest, ARoundStateRefillsTheSocketsAndForgetsTheirSources)
{
    const PlainLevel plain = SquareObjectBoard({{4, 2}});
    PlainRound round(ElementLevelText(plain, {StandBlock(plain, {{{4, 2}, {1, 2, 3, 1}}})}, {{MechId::ICE_CREAM, 0, 4}}));
    ASSERT_EQ(round.LoadCode(), 0);
    ASSERT_TRUE(round.Settle());
    auto& mech = round.Mech<IceCreamMech>();
    // The reference is used again after the load, so the test also relies on the state being
    // written back into the same stand and not into a new one.
    IceCreamStand& stand = *mech.Stands().at(0);
    LevelRound& levelRound = round.Round();
    ASSERT_TRUE(levelRound.SaveStateAllowed());
    auto state = levelRound.CreateState();
    levelRound.SaveState(*state);

    const int source = NewSource(round);
    HitWithSource(round, {{4, 2}}, HitStrength::Weak, source, 1);
    ASSERT_TRUE(round.Settle());
    // Confirms that the hit changed the stand, without which the checks after the load would prove
    // nothing.
    ASSERT_FALSE(stand.Sockets[0].isFilled);
    ASSERT_TRUE(levelRound.LoadStateAllowed());
    levelRound.LoadState(*state);
    EXPECT_TRUE(stand.Sockets[0].isFilled);
    EXPECT_EQ(stand.FilledSocketCount(), 4);
    EXPECT_EQ((std::vector<int>{stand.Sockets[0].colorId, stand.Sockets[3].colorId}), (std::vector<int>{1, 1}));
    // The source that emptied socket 0 before the load may empty one again.
    HitWithSource(round, {{4, 2}}, HitStrength::Weak, source, 1);
    // Had the load kept the source, this blow would be refused as a second one from the same
    // match, and socket 0 would stay filled.
    EXPECT_FALSE(stand.Sockets[0].isFilled);
}

} // namespace

} // namespace IceCreamMechTests
