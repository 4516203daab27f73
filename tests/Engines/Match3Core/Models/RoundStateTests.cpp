/*
 * Checks that a round can be saved to a record and put back so that play goes on as from the saved
 * moment, and that unfit saves and loads are refused. RoundStateTest loads a 2 x 2 level with a
 * HolderMech, whose Start() sets the values the tests compare; RoundStateLoadFailureTest adds a
 * FailingLoadMech after it. A round test saves, changes the round, loads, and compares through
 * PlayOn() or SavedText(). PlayOn() changes the round it looks at, and SavedText() needs a round
 * that allows a save. StateTool and an engine without states are tested without the fixture.
 */
#include "RoundTestKit.h"

#include "CoreTestEngine.h"
#include "Core/Log.h"
#include "Engines/Match3Core/Models/BaseLevelRoundState.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace RoundStateTests {

namespace {

using namespace Norvellan::Match3Core;
using namespace Norvellan::Match3Core::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FailingLoadState final : public BaseMechState {
public:
    int value = 0;
};

// Keeps one number in its record and refuses, part-way through a round's
// load, the record that carries failOn.
class FailingLoadMech final : public BaseApiMech<TestApi> {
public:
    void Dispose() override {}
    std::unique_ptr<BaseMechState> CreateState() override { return std::make_unique<FailingLoadState>(); }
    void SaveState(BaseMechState& state) override { dynamic_cast<FailingLoadState&>(state).value = value; }
    void LoadState(const BaseMechState& state) override
    {
        const int loaded = dynamic_cast<const FailingLoadState&>(state).value;
        // The check comes before the assignment, so a refused record leaves this mech as it was:
        // with value 2, failOn 1 and a record of 1, value stays 2.
        if (loaded == failOn)
            throw std::runtime_error("record " + std::to_string(loaded) + " refused");
        value = loaded;
    }

    int value = 0;
    // The tests use the values 0, 1 and 2, so the default refuses nothing.
    int failOn = -1;
};

class HolderState final : public BaseMechState {
public:
    // These point to tile records, which the API's part of the same round state owns, so they are
    // valid only while that state lives.
    std::vector<BaseTileState*> tiles;
    std::vector<BaseTileState*> marked;
    std::vector<int> numbers;
    M3CountRelationState relation;
};

// Holds tile references in a list and a set, numbers and a count relation,
// and keeps them in its snapshot record through StateTool.
class HolderMech final : public BaseApiMech<TestApi> {
public:
    // Gives the tests their fixed start: tiles with ids 1, 2 and 3 in order of creation, and
    // kindValue 10, 20 and 30.
    void Start() override
    {
        for (int color = 1; color <= 3; ++color) {
            TestTile& tile = api->CreateTestTile(this, color);
            tile.kindValue = 10 * color;
            tiles.push_back(&tile);
        }
        // Added as id 3, then id 1, so that a set restored in tile order instead of insertion
        // order would be noticed.
        marked.Add(tiles[2]);
        marked.Add(tiles[0]);
        relation.Load(8, 3, false);
    }
    void Dispose() override {}
    std::unique_ptr<BaseMechState> CreateState() override { return std::make_unique<HolderState>(); }
    void SaveState(BaseMechState& state) override
    {
        auto& record = dynamic_cast<HolderState&>(state);
        StateTool::SaveTileCollection(tiles, record.tiles);
        StateTool::SaveTileCollection(marked, record.marked);
        StateTool::SaveCollection(numbers, record.numbers);
        StateTool::SaveCountRelation(relation, record.relation);
    }
    void LoadState(const BaseMechState& state) override
    {
        const auto& record = dynamic_cast<const HolderState&>(state);
        // Each record is turned into the tile its tempTile points to, so the API must have
        // restored its tiles before a mech loads.
        StateTool::LoadTileCollection<TestTile>(tiles, record.tiles);
        StateTool::LoadTileCollection<TestTile>(marked, record.marked);
        StateTool::LoadCollection(numbers, record.numbers);
        StateTool::LoadCountRelation(relation, record.relation);
    }

    TestApi& Api() { return *api; }

    std::vector<TestTile*> tiles;
    M3OrderedSet<TestTile*> marked;
    std::vector<int> numbers;
    M3CountRelation relation;
};

class RoundStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Log::SetEcho(false);
        // The order counts: the stateless mech is last unless the failing mech is added, and the
        // failing mech has to follow the holder.
        engine = std::make_unique<RoundTestEngine>([this] {
            std::vector<std::unique_ptr<BaseMechDescriptor>> descriptors;
            descriptors.push_back(std::make_unique<TestMechDescriptor>(
                10, "input", [this] { return std::make_unique<TestInputMech>(journal); }));
            descriptors.push_back(
                std::make_unique<TestMechDescriptor>(20, "holder", [] { return std::make_unique<HolderMech>(); }));
            descriptors.push_back(std::make_unique<TestMechDescriptor>(
                21, "stateless", [this] { return std::make_unique<ScriptedMech>(journal, script); }));
            if (withFailingMech)
                descriptors.push_back(std::make_unique<TestMechDescriptor>(
                    30, "failing", [] { return std::make_unique<FailingLoadMech>(); }));
            return descriptors;
        });
        round = std::make_unique<TestRound>(std::make_unique<TestApi>());
        ImportBoardLevel(level, 2, 2, {0, 1, 2, 3}, 2024);
        ASSERT_EQ(round->Load(level), 0);
    }
    void TearDown() override { Engine::Log::SetEcho(true); }

    HolderMech& Holder() { return *round->FindMech<HolderMech>(); }
    TestApi& Api() { return Holder().Api(); }

    // What play after the snapshot point shows: draws and the ids of new tiles.
    std::vector<int> PlayOn()
    {
        // Each call uses up random draws and adds two tiles, so a fair comparison has to load a
        // record before the next call.
        std::vector<int> seen;
        for (int i = 0; i < 5; ++i)
            seen.push_back(Api().Random().GetInt(1000));
        // An id counter left ahead by later play would show here as higher ids.
        for (int i = 0; i < 2; ++i)
            seen.push_back(Api().CreateTestTile(&Holder(), 1).Id());
        return seen;
    }

    // Set before SetUp: a last mech that fails on records its test names.
    bool withFailingMech = false;
    // Mechs keep references to journal and script. Both are declared before the round, so they are
    // destroyed after it.
    Journal journal;
    MechScript script;
    std::unique_ptr<RoundTestEngine> engine;
    TestLevel level;
    std::unique_ptr<TestRound> round;
};

std::vector<std::string> TileTexts(const std::vector<TestTile*>& tiles)
{
    std::vector<std::string> texts;
    for (const TestTile* tile : tiles)
        texts.push_back(tile->ToString() + "/" + std::to_string(tile->kindValue));
    return texts;
}

TEST_F(RoundStateTest, RestoredRoundPlaysOnExactlyAsFromTheSnapshot)
{
    // 35 falls between regular updates, so the record must keep the time and also the next
    // update's stamp, 40.
    round->Update(35);
    Holder().numbers = {4, 5};
    const auto tilesBefore = TileTexts(Holder().tiles);

    ASSERT_TRUE(round->SaveStateAllowed());
    auto state = round->CreateState();
    ASSERT_EQ(state->mechs.size(), round->Mechs().size());
    // The stateless mech has no record and is passed over both ways.
    EXPECT_EQ(state->mechs.back(), nullptr);
    round->SaveState(*state);
    EXPECT_EQ(state->timeLinePassedTime, 35);
    EXPECT_EQ(state->nextRegularUpdatesTimeStamp, 40);
    // A link left on a tile would point into a record that the test, as its owner, may destroy.
    for (const BaseTile* tile : Api().EnumerateExistentTiles())
        EXPECT_EQ(tile->tempState, nullptr);

    const std::vector<int> afterSave = PlayOn();
    Holder().tiles[0]->Release();
    Holder().numbers.push_back(6);
    Holder().relation.Increment(4);
    round->Update(500);

    ASSERT_TRUE(round->LoadStateAllowed());
    round->LoadState(*state);
    EXPECT_EQ(round->PassedTime(), 35);
    EXPECT_EQ(round->NextRegularUpdatesTimeStamp(), 40);
    // The two tiles from PlayOn() are gone and the released one is back: 3 + 2 - 1 = 4 before the
    // load, 3 after it.
    EXPECT_EQ(Api().ExistentTileCount(), 3);
    EXPECT_EQ(TileTexts(Holder().tiles), tilesBefore);
    // The mech's references are the restored tiles themselves.
    const auto existent = Api().EnumerateExistentTiles();
    ASSERT_EQ(existent.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(Holder().tiles[i], existent[i]);
    std::vector<int> markedIds;
    for (const TestTile* tile : Holder().marked)
        markedIds.push_back(tile->Id());
    EXPECT_THAT(markedIds, ElementsAre(3, 1));
    EXPECT_THAT(Holder().numbers, ElementsAre(4, 5));
    EXPECT_EQ(Holder().relation.CurrentCount, 3);
    EXPECT_EQ(Holder().relation.TotalCount, 8);
    // The record outlives the load, so it must not go on pointing to tiles of a round that plays
    // on.
    for (const std::unique_ptr<BaseTileState>& record : state->api->existentTiles)
        EXPECT_EQ(record->tempTile, nullptr);

    EXPECT_EQ(PlayOn(), afterSave);

    // The record may be applied again.
    round->LoadState(*state);
    EXPECT_EQ(PlayOn(), afterSave);
}

// Everything a fresh save of the round writes, as text: the record's own
// numbers, every tile record, and the mechs' records with tile records named
// by their place in the API's list.
std::string SavedText(TestRound& round)
{
    auto state = round.CreateState();
    round.SaveState(*state);
    const auto& tiles = state->api->existentTiles;
    // Addresses of records differ from save to save, so a record is named by its index. A null
    // pointer gives none, and a record outside the list gives a question mark.
    const auto place = [&tiles](const BaseTileState* record) {
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i].get() == record)
                return std::to_string(i);
        return std::string(record ? "?" : "none");
    };
    std::string text = "next " + std::to_string(state->nextRegularUpdatesTimeStamp) + " time "
                       + std::to_string(state->timeLinePassedTime) + " seed " + std::to_string(state->api->randomizerSeed)
                       + " ids " + std::to_string(state->api->tileIdCounter) + "\n";
    for (const auto& tile : tiles) {
        const auto& typed = dynamic_cast<const TestTileState&>(*tile);
        text += "tile " + std::to_string(typed.id) + " c" + std::to_string(typed.colorId) + " on"
                + std::to_string(typed.isOnBoard) + " " + typed.pos.ToString() + " kind" + std::to_string(typed.kindValue)
                + " cell" + std::to_string(typed.fixedCell != nullptr) + "\n";
    }
    for (const auto& mech : state->mechs) {
        if (const auto* holder = dynamic_cast<const HolderState*>(mech.get())) {
            // With the start values and the numbers 4 and 5 the line reads: holder t0 t1 t2 m2 m0
            // n4 n5 r3/8.
            text += "holder";
            for (const BaseTileState* tile : holder->tiles)
                text += " t" + place(tile);
            for (const BaseTileState* tile : holder->marked)
                text += " m" + place(tile);
            for (int number : holder->numbers)
                text += " n" + std::to_string(number);
            text += " r" + std::to_string(holder->relation.currentCount) + "/"
                    + std::to_string(holder->relation.totalCount) + "\n";
        } else if (const auto* failing = dynamic_cast<const FailingLoadState*>(mech.get())) {
            text += "failing " + std::to_string(failing->value) + "\n";
        } else {
            // Mechs without a record get a line too, so a change in their number or order shows in
            // the text.
            text += mech ? "record\n" : "none\n";
        }
    }
    return text;
}

class RoundStateLoadFailureTest : public RoundStateTest {
protected:
    void SetUp() override
    {
        // Set first, because the base SetUp() builds the engine and loads the round with the mechs
        // this flag selects.
        withFailingMech = true;
        RoundStateTest::SetUp();
    }
    FailingLoadMech& Failing() { return *round->FindMech<FailingLoadMech>(); }
};

TEST_F(RoundStateLoadFailureTest, AMechFailingPartWayLeavesTheRoundAsBeforeTheCall)
{
    round->Update(35);
    Holder().numbers = {4, 5};
    Failing().value = 1;
    auto state = round->CreateState();
    round->SaveState(*state);
    const std::string snapshot = SavedText(*round);

    // The round moves on: draws, new and released tiles, other mech fields.
    PlayOn();
    Holder().tiles[0]->Release();
    Holder().tiles.erase(Holder().tiles.begin());
    Holder().numbers.push_back(6);
    Holder().relation.Increment(4);
    Failing().value = 2;
    round->Update(500);
    const std::string before = SavedText(*round);
    ASSERT_NE(before, snapshot);
    auto now = round->CreateState();
    round->SaveState(*now);

    // The failing mech comes last: the API's tiles and the holder took the
    // record before it refused.
    Failing().failOn = 1;
    // The record holds 1 and the round now holds 2, so only the record is refused and not the
    // values the round has to return to.
    EXPECT_THROW(round->LoadState(*state), std::runtime_error);
    EXPECT_EQ(SavedText(*round), before);
    EXPECT_EQ(round->PassedTime(), 535);
    // Three tiles at the start, two from PlayOn() and one released make 4; tiles built for the
    // refused record must not be left over.
    EXPECT_EQ(Api().ExistentTileCount(), 4);
    const auto existent = Api().EnumerateExistentTiles();
    // Equal text does not prove this: the holder's pointers must lead to tiles that exist now, not
    // to tiles of the undone load.
    for (const TestTile* tile : Holder().tiles)
        EXPECT_NE(std::find(existent.begin(), existent.end(), tile), existent.end()) << "a live tile";
    for (const std::unique_ptr<BaseTileState>& record : state->api->existentTiles)
        EXPECT_EQ(record->tempTile, nullptr);

    // It plays on as from the moment before the call.
    const std::vector<int> afterFailure = PlayOn();
    Failing().failOn = -1;
    // The round has played on since, so it is set back through now. Equal results mean the failed
    // load disturbed neither the random draws nor the tile ids.
    round->LoadState(*now);
    EXPECT_EQ(PlayOn(), afterFailure);

    // The same record, no longer refused, applies in full.
    round->LoadState(*state);
    EXPECT_EQ(SavedText(*round), snapshot);
}

TEST_F(RoundStateTest, SnapshotsAreRefusedWhileTasksWaitAndOnAClearedRound)
{
    auto state = round->CreateState();
    round->Update(20);
    Api().ScheduleAction(5, [] {});
    EXPECT_FALSE(round->SaveStateAllowed());
    try {
        round->SaveState(*state);
        // FAIL() returns from the test and does not throw, so the handler cannot mistake it for
        // the expected exception.
        FAIL() << "a queued task must refuse the snapshot";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "operation is not allowed now!");
    }
    // The round's own step ran before the timeline refused.
    EXPECT_EQ(state->nextRegularUpdatesTimeStamp, 30);

    round->Clear();
    EXPECT_FALSE(round->SaveStateAllowed());
    try {
        round->SaveState(*state);
        FAIL() << "a cleared round must refuse the snapshot";
    } catch (const M3Exception& fault) {
        EXPECT_EQ(fault.Message(), "operation is not allowed now!");
        EXPECT_THAT(fault.what(), HasSubstr("[LevelRound]"));
    }
    EXPECT_THROW(round->LoadState(*state), M3Exception);

    // A record of the earlier load does not fit a round with other mechs.
    ASSERT_EQ(round->Load(level), 0);
    // With one place too few, the record no longer matches the round's mechs and the save must be
    // refused.
    state->mechs.pop_back();
    EXPECT_THROW(round->SaveState(*state), M3Exception);
}

TEST(RoundStateSupportTest, EngineWithoutSnapshotsRefusesToCreateThem)
{
    CoreTestEngine engine;
    TestRound round(std::make_unique<TestApi>());
    try {
        round.CreateState();
        FAIL() << "the engine does not support states";
    } catch (const M3Exception&) {
        // Handlers are tried in order, so an M3Exception ends up here even if it also counts as a
        // std::runtime_error.
        FAIL() << "a plain exception is expected";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "States are not supported by this engine!");
    }
}

TEST(StateToolTest, NoTileAndNoRecordTranslateToNone)
{
    EXPECT_EQ(StateTool::SaveTile(nullptr), nullptr);
    EXPECT_EQ(StateTool::LoadTile<TestTile>(nullptr), nullptr);

    TestTile tile;
    TestTileState record;
    record.tempTile = &tile;
    // Records that give the same tile twice enter a set once, a list twice.
    const std::vector<BaseTileState*> records{&record, nullptr, &record};
    M3OrderedSet<TestTile*> set;
    set.Add(nullptr);
    StateTool::LoadTileCollection<TestTile>(set, records);
    // The tile and null: null counts as an entry, and the repeated tile does not.
    EXPECT_EQ(set.Count(), 2);
    std::vector<TestTile*> list{&tile};
    StateTool::LoadTileCollection<TestTile>(list, records);
    // Three entries and not four: loading replaces what the list held.
    EXPECT_THAT(list, ElementsAre(&tile, nullptr, &tile));

    M3OrderedSet<int> numbers;
    StateTool::LoadCollection(numbers, std::vector<int>{3, 1, 3});
    EXPECT_EQ(numbers.Count(), 2);
}

} // namespace

} // namespace RoundStateTests
