/*
 * Pins down what the M3 engine object reports about itself: its mech list, colours, version
 * numbers, loading messages and block importers. The expected rows are written out by hand and
 * compared index by index, so moving, adding or renumbering a mech fails here until the table is
 * changed too. The engine is a single instance per process, so the fixture builds one for each
 * test and lets it go before the next. The importer tests go from a mech id to its descriptor and
 * from there to the importer for a block version, where a null importer means the version is not
 * read.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/MechTable.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace M3RegistryTests {

namespace {

using namespace Norvellan::Match3;
using Norvellan::Match3Core::BaseM3;
using Norvellan::Match3Core::BaseMechDescriptor;
using Norvellan::Match3Core::M3Exception;
using Norvellan::Match3Core::MechNotImplementedException;
using I = Norvellan::Match3Core::InLevelIncludingPolicy;
using D = Norvellan::Match3Core::LevelDataImportingPolicy;

// One hand-written row of the expected registry. The row's position counts as much as its values,
// since it is compared with the mech at the same index.
struct ExpectedRow {
    int id;
    const char* name;
    I included;
    D imported;
};

// The registry in the order that decides level data, block lookup, mech
// creation and start ties.
const ExpectedRow EXPECTED_ROWS[] = {
    {1, "board", I::Always, D::Always},
    {97, "aquarium", I::Optional, D::Always},
    {83, "blanket", I::Optional, D::Always},
    {112, "bobbin", I::Optional, D::Always},
    {42, "bomb", I::Always, D::Optional},
    {92, "book", I::Optional, D::Always},
    {16, "boost-action", I::Always, D::Never},
    {78, "boost-tile-goal", I::Optional, D::Never},
    {11, "boost-tile-trigger-action", I::Always, D::Never},
    {65, "box", I::Optional, D::Always},
    {67, "bubble", I::Optional, D::Always},
    {95, "bulb", I::Optional, D::Always},
    {80, "bush", I::Optional, D::Always},
    {94, "camera", I::Optional, D::Always},
    {93, "casket", I::Optional, D::Always},
    {84, "chain", I::Optional, D::Always},
    {113, "coconut", I::Optional, D::Always},
    {102, "coffee", I::Optional, D::Always},
    {109, "coin", I::Optional, D::Always},
    {50, "combo", I::Always, D::Never},
    {44, "color-bomb", I::Always, D::Optional},
    {114, "color-box", I::Optional, D::Always},
    {69, "conveyor", I::Optional, D::Always},
    {64, "cookie", I::Optional, D::Always},
    {66, "donut-box", I::Optional, D::Always},
    {63, "duck", I::Optional, D::Always},
    {79, "envelope", I::Optional, D::Always},
    {23, "fail-prolong", I::Always, D::Never},
    {88, "film-reel", I::Optional, D::Always},
    {22, "finish", I::Always, D::Never},
    {77, "flower-pot", I::Optional, D::Always},
    {82, "foliage", I::Optional, D::Always},
    {103, "hydrant", I::Optional, D::Always},
    {24, "magicTime", I::Always, D::Never},
    {32, "generator", I::Always, D::Always},
    {73, "gift", I::Optional, D::Always},
    {20, "goal", I::Always, D::Always},
    {105, "grass", I::Optional, D::Always},
    {106, "grass-sack", I::Optional, D::Always},
    {14, "gravity", I::Always, D::Optional},
    {30, "hit", I::Always, D::Never},
    {72, "hollow", I::Optional, D::Always},
    {61, "ice", I::Optional, D::Always},
    {107, "ice-block", I::Optional, D::Always},
    {86, "ice-cream", I::Optional, D::Always},
    {10, "input", I::Always, D::Never},
    {108, "jam", I::Optional, D::Always},
    {96, "jelly", I::Optional, D::Always},
    {43, "jet", I::Always, D::Optional},
    {60, "key", I::Optional, D::Always},
    {91, "kite", I::Optional, D::Always},
    {99, "liana", I::Optional, D::Always},
    {41, "line", I::Always, D::Optional},
    {76, "lollipop", I::Optional, D::Always},
    {87, "lollipop-box", I::Optional, D::Always},
    {34, "match", I::Always, D::Never},
    {12, "nearby-pos-action", I::Always, D::Never},
    {110, "nesting-cat", I::Optional, D::Always},
    {37, "painter", I::Always, D::Optional},
    {71, "parquet", I::Optional, D::Always},
    {68, "pipe", I::Optional, D::Always},
    {90, "popcorn", I::Optional, D::Always},
    {70, "portal", I::Optional, D::Always},
    {36, "progression", I::Always, D::Always},
    {75, "robot", I::Optional, D::Always},
    {81, "ruler", I::Optional, D::Always},
    {104, "safe", I::Optional, D::Always},
    {98, "sculpt", I::Optional, D::Always},
    {35, "shuffle", I::Always, D::Never},
    {40, "simple-tile", I::Always, D::Optional},
    {111, "snow-globe", I::Optional, D::Always},
    {33, "spawn", I::Always, D::Never},
    {17, "start-bonus", I::Always, D::Optional},
    {15, "swap", I::Always, D::Optional},
    {100, "ticket", I::Optional, D::Always},
    {101, "towel", I::Optional, D::Always},
    {21, "turn", I::Always, D::Always},
    {74, "tutorial", I::Optional, D::Optional},
    {85, "tv", I::Optional, D::Always},
    {89, "wallpaper", I::Optional, D::Always},
    {62, "water", I::Optional, D::Always},
};

// GoogleTest makes a new fixture object for each test, so the engine is built and destroyed around
// each one. A test that needs to build or destroy the engine itself cannot use this fixture,
// because the member already holds the one instance.
class M3RegistryTest : public ::testing::Test {
protected:
    M3 engine;
};

TEST_F(M3RegistryTest, RegistryHoldsTheBoardAndEightyMechsInTheirFixedOrder)
{
    // The sizes are asserted, not just expected: the loop below indexes both lists by the table's
    // length and would run past a shorter one.
    ASSERT_EQ(engine.Mechs().size(), std::size(EXPECTED_ROWS));
    ASSERT_EQ(engine.MechIds().size(), std::size(EXPECTED_ROWS));
    for (std::size_t i = 0; i < std::size(EXPECTED_ROWS); ++i) {
        const ExpectedRow& expected = EXPECTED_ROWS[i];
        const BaseMechDescriptor& descriptor = *engine.Mechs()[i];
        // The row number in a failure message counts from 1, so index 0 shows as row 1, the board.
        SCOPED_TRACE("row " + std::to_string(i + 1) + " " + expected.name);
        EXPECT_EQ(engine.MechIds()[i], expected.id);
        EXPECT_EQ(descriptor.Id(), expected.id);
        EXPECT_EQ(descriptor.Name(), expected.name);
        EXPECT_EQ(descriptor.InLevelIncludingPolicy(), expected.included);
        EXPECT_EQ(descriptor.LevelDataImportingPolicy(), expected.imported);
        // The board, at index 0, is the one row that must be a core descriptor.
        EXPECT_EQ(descriptor.IsCore(), i == 0);
        // Compared by address: the lookup must give the very object held in the list. If two rows
        // shared an id, the lookup could match just one of them and the other row would fail.
        EXPECT_EQ(engine.FindMechById(expected.id), &descriptor);
    }
}

TEST_F(M3RegistryTest, IdentityAndColours)
{
    // The base class and M3 each offer an Instance call, and both have to lead to the same object.
    EXPECT_EQ(BaseM3::Instance(), &engine);
    EXPECT_EQ(M3::Instance(), &engine);
    EXPECT_EQ(engine.ProjectName(), "quillmere");
    EXPECT_EQ(engine.ProjectNameCode(), "QLM");
    EXPECT_EQ(engine.Version(), 84);
    EXPECT_EQ(engine.MinorVersion(), 7);
    EXPECT_EQ(engine.CoreVersion(), 3);
    EXPECT_TRUE(engine.RoundStatesSupported());

    EXPECT_EQ(engine.ColorCount(), 6);
    EXPECT_EQ(engine.ColorIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    const char* names[] = {"red", "orange", "yellow", "green", "blue", "purple"};
    // Colour ids start at 1 and the array at 0, so id 1 is names[0], red, and id 6 is names[5],
    // purple.
    for (int id = 1; id <= 6; ++id) {
        ASSERT_NE(engine.FindColorById(id), nullptr);
        EXPECT_EQ(engine.FindColorById(id)->Name(), names[id - 1]);
    }
    // The ids next to both ends of the range 1 to 6 give null.
    EXPECT_EQ(engine.FindColorById(0), nullptr);
    EXPECT_EQ(engine.FindColorById(7), nullptr);
}

TEST_F(M3RegistryTest, LookupOfUnregisteredIdsIsNull)
{
    EXPECT_EQ(engine.FindMechById(0), nullptr);
    // 13 is a gap inside the range, with 12 and 14 both registered, while 115 lies one past the
    // highest id, 114. A lookup that only checked the bounds would get the gap wrong.
    EXPECT_EQ(engine.FindMechById(13), nullptr);
    EXPECT_EQ(engine.FindMechById(-1), nullptr);
    EXPECT_EQ(engine.FindMechById(115), nullptr);

    // This mech's place follows neither id nor name: it has id 24 and stands between hydrant, 103,
    // and generator, 32. Sorting the registry by either would break this.
    const BaseMechDescriptor* magicTime = engine.FindMechById(24);
    ASSERT_NE(magicTime, nullptr);
    EXPECT_EQ(magicTime->Name(), "magicTime");
    const auto& mechs = engine.Mechs();
    const auto at = std::find(mechs.begin(), mechs.end(), magicTime);
    // Stops the test before the neighbours are read through an end iterator. Both neighbours exist
    // because the mech is neither first nor last in the list.
    ASSERT_NE(at, mechs.end());
    EXPECT_EQ((*(at - 1))->Name(), "hydrant");
    EXPECT_EQ((*(at + 1))->Name(), "generator");
}

TEST_F(M3RegistryTest, SecondEngineObjectIsRefusedAndTheFirstStays)
{
    // Caught by hand because the text is checked as well as the type: Message() is the bare text,
    // and what() adds the prefix with the engine's name in brackets.
    try {
        M3 second;
        FAIL() << "a second engine object was built";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "instance already created!");
        EXPECT_EQ(std::string(e.what()), "M3 Error! [M3] instance already created!");
    }
    // The refused constructor must leave the registration as it was. One that set or cleared the
    // instance before throwing would show up here.
    EXPECT_EQ(BaseM3::Instance(), &engine);
    EXPECT_EQ(M3::Instance(), &engine);
}

// A plain test without the fixture, as the inner block has to decide when the engine dies.
TEST(M3LifetimeTest, DestroyingTheEngineReleasesTheInstance)
{
    {
        M3 engine;
        EXPECT_EQ(BaseM3::Instance(), &engine);
    }
    // With no engine alive the two ways to reach it differ: Instance() gives null, while Get()
    // throws.
    EXPECT_EQ(BaseM3::Instance(), nullptr);
    EXPECT_EQ(M3::Instance(), nullptr);
    EXPECT_THROW(BaseM3::Get(), M3Exception);
    // A destroyed engine must not block the next one, or the second fixture test in the same
    // process could not be set up.
    M3 again;
    EXPECT_EQ(M3::Instance(), &again);
}

TEST_F(M3RegistryTest, LoadingResultMessages)
{
    // Codes without a message of their own get this text, then the number and an exclamation mark,
    // so 110 ends in "code: 110!". Negative codes keep their sign.
    const std::string fallback = "Not implemented loading result message for code: ";
    const std::pair<int, std::string> cases[] = {
        {0, "OK"},
        {1, "NOT_READY"},
        {2, "INFINITE_POST_LOAD_LOOP_DETECTED"},
        {100, "COLORS_NOT_DEFINED"},
        {113, "GRAVITY_ROUTES_ERROR"},
        {151, "COIN_GOAL_CONFLICTS_WITH_OTHERS"},
        {110, fallback + "110!"},
        {111, fallback + "111!"},
        {121, fallback + "121!"},
        {122, fallback + "122!"},
        {126, fallback + "126!"},
        {149, fallback + "149!"},
        {3, fallback + "3!"},
        {99, fallback + "99!"},
        {152, fallback + "152!"},
        {-7, fallback + "-7!"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(engine.GetLoadingResultMessageByCode(code), text) << code;
    // A code can have a name and still no message: 149 is named here, yet the engine answers it
    // with the fallback in the cases above.
    EXPECT_EQ(LevelLoadingResultCode::NameOf(149), "GEM_IN_ICE");
}

// Each descriptor reads exactly the block versions of its row: what a level
// file may carry for the mech now and after its rules arrive.
TEST_F(M3RegistryTest, DescriptorsReadExactlyTheirRowsBlockVersions)
{
    // Goes through the mech table's own rows, not the expected ones, so this proves that the
    // descriptors agree with the table, not that the versions in the table are the right ones.
    for (const MechTableRow& row : MechTable::Rows()) {
        SCOPED_TRACE(std::string(row.blockName));
        const BaseMechDescriptor& descriptor = *engine.FindMechById(row.id);
        // Starts below zero, so that negative and zero versions are tried as well as the gaps
        // between listed ones.
        for (int version = -1; version <= 120; ++version) {
            // Two different ways to say no: a mech without any block version throws whatever the
            // version, while a mech that has some returns null for a version it doesn't list.
            if (row.blockVersions.count == 0) {
                EXPECT_THROW(descriptor.CreateDataBlockImporter(version), MechNotImplementedException);
                continue;
            }
            const auto importer = descriptor.CreateDataBlockImporter(version);
            ASSERT_EQ(importer != nullptr, row.blockVersions.Contains(version)) << version;
            if (importer) {
                EXPECT_EQ(importer->RelatedMechId(), row.id);
            }
        }
        // Rows that never import level data have no level mech to create either, and asking for
        // one throws. For the other two policies the result must not be null.
        if (row.imported == D::Never) {
            EXPECT_THROW(descriptor.CreateLevelMech(), MechNotImplementedException);
        } else {
            EXPECT_NE(descriptor.CreateLevelMech(), nullptr);
        }
    }
}

// An older block is taken only if both its id and its version fit the mech. For the key mech,
// "mech:rune" passes at 20 but not at 31, and "rune" fails at 20. The accepted versions need not
// be a range: the board takes 1 and 20 but not 2.
TEST_F(M3RegistryTest, LegacyBlockIdsAndTheirVersions)
{
    struct Case {
        int mechId;
        const char* blockId;
        int version;
        bool accepted;
    };
    const Case cases[] = {
        {MechId::KEY, "mech:rune", 20, true},        {MechId::KEY, "mech:rune", 31, false},
        {MechId::KEY, "rune", 20, false},            {MechId::ICE, "mech:chain", 20, true},
        {MechId::ICE, "mech:chain", 30, true},       {MechId::ICE, "mech:chain", 45, false},
        {MechId::PAINTER, "tile-color-groups", 20, true}, {MechId::PAINTER, "tile-color-groups", 31, false},
        {MechId::PROGRESSION, "progression", 20, true}, {MechId::PROGRESSION, "progression", 23, true},
        {MechId::PROGRESSION, "progression", 31, false}, {MechId::START_BONUS, "mech:start-boosts", 32, true},
        {MechId::START_BONUS, "mech:start-boosts", 40, false}, {MechId::WATER, "mech:water", 55, false},
        {MechId::BOARD, "board", 20, true},          {MechId::BOARD, "board", 23, true},
        {MechId::BOARD, "board", 1, true},           {MechId::BOARD, "board", 31, true},
        {MechId::BOARD, "board", 2, false},          {MechId::BOARD, "progression", 20, false},
    };
    for (const Case& c : cases) {
        const auto importer = engine.FindMechById(c.mechId)->TryCreateLegacyDataBlockImporter(c.blockId, c.version);
        EXPECT_EQ(importer != nullptr, c.accepted) << c.mechId << " " << c.blockId << " " << c.version;
        if (importer) {
            // The importer reports the mech that was asked, not the one the block id seems to
            // name: "mech:chain" read by the ice mech gives the ice id, although the registry also
            // has a chain mech.
            EXPECT_EQ(importer->RelatedMechId(), c.mechId);
        }
    }
}

} // namespace

} // namespace M3RegistryTests
