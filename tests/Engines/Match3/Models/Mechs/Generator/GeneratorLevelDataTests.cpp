/*
 * Checks how generator blocks of versions 20 and 50 become level data, and how that data reaches a
 * round. Most tests import a block into the level of the fixture and read back layouts, weights
 * and drop lists, or the message of the refusal. Colour weight overrides are laid over the data
 * after the import and travel in a replay. The last test covers faults that come to light only
 * when a round is built from the level, not in the import helper.
 */
#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

namespace GeneratorLevelDataTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::GridCell;
using Norvellan::Match3Core::GridDir;
using Norvellan::Match3Core::M3Exception;
using Norvellan::Match3Core::TileVariant;

class GeneratorLevelDataTest : public ::testing::Test {
protected:
    // The level data of a 3 x 3 level with this generator block.
    GeneratorLevelMech& Import(int version, const std::string& data)
    {
        PlainLevel plain;
        plain.board = {"...", "...", "..."};
        plain.generatorVersion = version;
        plain.generatorData = data;
        const auto importer = Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(
            PlainLevelText(plain), "generator.json", 0);
        // The fixture's level serves several imports in one test, so it is emptied first. The
        // returned reference points into that level and should not be kept across another import.
        level.Clear();
        level.Import(*importer);
        return level.GetMech<GeneratorLevelMech>(MechId::GENERATOR);
    }

    // Turns the outcome into one text, the message followed by its code, as in "invalid data! #2".
    // Success gives a text as well, so both outcomes compare the same way. Only M3Exception is
    // caught: another exception type still fails the test.
    static std::string ImportFailure(GeneratorLevelDataTest& test, int version, const std::string& data)
    {
        try {
            test.Import(version, data);
        } catch (const M3Exception& e) {
            return e.Message() + " #" + std::to_string(e.Code());
        }
        return "imported";
    }

    M3 engine;
    Level level;
};

TEST_F(GeneratorLevelDataTest, Version20CustomGeneratorsOverrideWeightsAndDropTheirStartTiles)
{
    auto& data = Import(20, R"({"colors":[1,5],
        "variants":[{"tile":{"m":40,"t":1},"w":1.0},{"tile":{"m":40,"t":5},"w":2.0}],
        "usuals":[{"p":0,"d":2},{"p":1,"d":2}],
        "customs":[{"layout":{"p":2,"d":2},"variants":[{"tile":{"m":40,"t":5},"w":0.5},{"tile":{"m":64,"t":1},"w":9}],
                    "startTiles":[{"m":64,"t":1},{"m":64,"t":2}]}]})");
    EXPECT_EQ(data.GeneratableColorIds(), (std::vector<int>{1, 5}));
    EXPECT_EQ(data.TileVariants(), (std::vector<TileVariant>{{40, 1}, {40, 5}}));
    ASSERT_EQ(data.UsualGeneratorLayouts().size(), 2u);
    // Cell indexes run along the rows: on a board three wide, 1 is row 0, column 1. Direction 2 is
    // down.
    EXPECT_EQ(data.UsualGeneratorLayouts()[1], (GeneratorLayout{GridCell(0, 1), GridDir::DOWN}));
    EXPECT_EQ(data.UsualGeneratorProps().Weights, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_TRUE(data.UsualGeneratorProps().Drop.Items.empty());

    ASSERT_EQ(data.CustomGenerators().size(), 1u);
    const auto& custom = data.CustomGenerators()[0];
    EXPECT_EQ(custom.Layout, (GeneratorLayout{GridCell(0, 2), GridDir::DOWN}));
    // A custom generator starts from the common weights 1 and 2 and replaces those it names, so
    // colour 5 drops to 0.5. Its entry for 64 with weight 9 matches no listed variant and adds
    // nothing.
    EXPECT_EQ(custom.Props.Weights, (std::vector<float>{1.0f, 0.5f}));
    // The start tiles become a drop list that is neither looped nor smart. The import accepts
    // tiles here that are not among the variants, such as 64 with sub id 2.
    ASSERT_EQ(custom.Props.Drop.Items.size(), 2u);
    EXPECT_FALSE(custom.Props.Drop.IsLooped);
    EXPECT_FALSE(custom.Props.Drop.IsSmart);
    EXPECT_EQ(custom.Props.Drop.Items[1].TileVariant, (TileVariant{64, 2}));
    EXPECT_FALSE(custom.Props.Drop.Items[0].WithBubble);
    EXPECT_TRUE(custom.Props.VisualItems.empty());
    // No bubble block: no bubbles from any generator.
    EXPECT_EQ(custom.Props.BubbleGenProbability, 0.0f);
    EXPECT_EQ(data.UsualGeneratorProps().BubbleGenProbability, 0.0f);
}

TEST_F(GeneratorLevelDataTest, Version50PropertiesCarryDropFlagsBubblesAndIcons)
{
    auto& data = Import(50, R"({"colors":[1,2],"tiles":[{"m":40,"t":1},{"m":40,"t":2}],
        "usuals":{"layouts":[{"p":4,"d":4}],"props":{"w":[1,3],"wl":"ab","bp":0.25,
                  "d":{"f":3,"i":[{"t":{"m":40,"t":2},"b":1},{"t":{"m":40,"t":1},"b":2}]},
                  "vi":[{"m":67,"t":0},{"m":40,"t":2}]}},
        "customs":[{"l":{"p":8,"d":2},"p":{"w":[0,1],"d":{"f":2,"i":[{"t":{"m":40,"t":1}}]}}}]})");
    // Index 4 is 1 * 3 + 1, so row 1, column 1, and direction 4 is up. Index 8 in the custom
    // generator is likewise row 2, column 2.
    EXPECT_EQ(data.UsualGeneratorLayouts(), (std::vector<GeneratorLayout>{{GridCell(1, 1), GridDir::UP}}));
    const auto& usual = data.UsualGeneratorProps();
    EXPECT_EQ(usual.Weights, (std::vector<float>{1.0f, 3.0f}));
    EXPECT_EQ(usual.WeightLinkFlags, "ab");
    EXPECT_EQ(usual.BubbleGenProbability, 0.25f);
    // The flags are bits: 1 means looped and 2 means smart. The 3 here sets both, and the 2 of the
    // custom generator sets smart alone.
    EXPECT_TRUE(usual.Drop.IsLooped);
    EXPECT_TRUE(usual.Drop.IsSmart);
    ASSERT_EQ(usual.Drop.Items.size(), 2u);
    EXPECT_TRUE(usual.Drop.Items[0].WithBubble);
    EXPECT_FALSE(usual.Drop.Items[1].WithBubble) << "only b = 1 carries a bubble";
    ASSERT_EQ(usual.VisualItems.size(), 2u);
    // In the icon list the id 67 marks a bubble, while other entries convert to a tile variant.
    EXPECT_TRUE(usual.VisualItems[0].IsBubble());
    EXPECT_EQ(usual.VisualItems[1].ToTileVariant(), (TileVariant{40, 2}));

    const auto& custom = data.CustomGenerators().at(0).Props;
    EXPECT_FALSE(custom.Drop.IsLooped);
    EXPECT_TRUE(custom.Drop.IsSmart);
    EXPECT_EQ(data.CustomGenerators()[0].Layout, (GeneratorLayout{GridCell(2, 2), GridDir::DOWN}));
}

TEST_F(GeneratorLevelDataTest, BadBlocksAreRefused)
{
    struct Case {
        int version;
        const char* data;
        const char* failure;
    };
    // Each generator needs one weight per tile. The first block has two tiles and one weight; in
    // the second the usual weights fit and the custom ones are one too many. The indexes of a 3 x
    // 3 board end at 8, so 9 is the first outside.
    const Case cases[] = {
        {50, R"({"tiles":[{"m":40,"t":1},{"m":40,"t":2}],"usuals":{"props":{"w":[1]}}})", "invalid data! #2"},
        {50,
         R"({"tiles":[{"m":40,"t":1}],"usuals":{"props":{"w":[1]}},"customs":[{"l":{"p":0,"d":2},"p":{"w":[1,1]}}]})",
         "invalid data! #2"},
        {50, R"({"tiles":[{"m":40,"t":1}],"usuals":{"layouts":[{"p":9,"d":2}],"props":{"w":[1]}}})",
         "Generator cell index 9 is out of the board area (0,0;3x3)! #2"},
        {20, R"({"variants":[{"tile":{"m":40,"t":1},"w":1}],"customs":[{"layout":{"p":-1,"d":2}}]})",
         "Generator cell index -1 is out of the board area (0,0;3x3)! #2"},
        // A direction id outside 0 to 8 is refused as bad data, not left to fail uncoded later.
        {50, R"({"tiles":[{"m":40,"t":1}],"usuals":{"layouts":[{"p":0,"d":12}],"props":{"w":[1]}}})",
         "Generator direction id 12 is not a direction! #2"},
        {20, R"({"variants":[{"tile":{"m":40,"t":1},"w":1}],"customs":[{"layout":{"p":0,"d":-1}}]})",
         "Generator direction id -1 is not a direction! #2"},
        // The level's colours are painted on the board: the engine must draw each.
        {50, R"({"tiles":[{"m":40,"t":1}],"usuals":{"props":{"w":[1]}},"colors":[1,2,9]})",
         "Generator colour 9 is not one of the engine's colours! #2"},
        {20, R"({"variants":[{"tile":{"m":40,"t":1},"w":1}],"colors":[7]})",
         "Generator colour 7 is not one of the engine's colours! #2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ImportFailure(*this, c.version, c.data), c.failure) << c.data;
    // A version 20 block builds its weights per variant: it cannot mismatch.
    EXPECT_EQ(ImportFailure(*this, 20, R"({"variants":[{"tile":{"m":40,"t":1},"w":1}],"customs":[{"layout":{"p":0,"d":2}}]})"),
              "imported");
}

TEST_F(GeneratorLevelDataTest, ColourWeightOverridesChangeTheUsualWeightsOnly)
{
    auto& data = Import(50, R"({"tiles":[{"m":40,"t":1},{"m":64,"t":3},{"m":40,"t":3}],
        "usuals":{"layouts":[{"p":0,"d":2}],"props":{"w":[1,1,1]}},
        "customs":[{"l":{"p":1,"d":2},"p":{"w":[1,1,1]}}]})");
    // Each pair is a colour and a percentage. Colour 3 goes from 1 to 1.5; colour 1 is named twice
    // and the later 75 gives 0.75; colour 6 has no tile here and changes nothing.
    data.GenColorWeightOverrides() = {{3, 150}, {6, 20}, {1, 40}, {1, 75}};
    const auto generators = data.EnumerateAllGenerators();
    // One usual generator comes first, then the custom one, whose weights stay at 1.
    ASSERT_EQ(generators.size(), 2u);
    // The yellow simple tile, not the cookie of sub id 3; the later red pair wins.
    EXPECT_EQ(generators[0].second->Weights, (std::vector<float>{0.75f, 1.0f, 1.5f}));
    EXPECT_EQ(generators[1].second->Weights, (std::vector<float>{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(generators[1].first, (GeneratorLayout{GridCell(0, 1), GridDir::DOWN}));
}

TEST_F(GeneratorLevelDataTest, AReplayCarriesTheColourWeightOverrides)
{
    PlainLevel plain;
    plain.colors = {1, 2, 3};
    const std::string text = PlainLevelText(plain);
    // Prepares a level in one of two ways. An empty text means recording: the overrides are set
    // before LoadForRecord, so that the recording can take them in. Otherwise the replay is loaded
    // and the overrides are left alone, so they can come from nowhere else. The lambda returns
    // nothing, as the assertion inside requires, and a failure there leaves only the lambda.
    const auto load = [&](Level& target, const std::string& replayText) {
        const auto importer = Norvellan::Match3Core::LevelImporterFactory::CreateImporterFromJsonText(text, "w.json", 0);
        target.Import(*importer);
        target.LoadRandomSeed(4);
        if (replayText.empty()) {
            target.GetMech<GeneratorLevelMech>(MechId::GENERATOR).GenColorWeightOverrides() = {{3, 150}};
            target.Replay().LoadForRecord();
        } else {
            auto error = Norvellan::Match3Core::BaseReplayDecoder::DecodeErrorType::None;
            ASSERT_TRUE(target.Replay().TryLoadForPlayback(replayText, error));
        }
    };
    Level recorded;
    load(recorded, "");
    LevelRound first(engine.CreateMechApi());
    ASSERT_EQ(first.Load(recorded), 0);
    const std::string replay = first.GetEncodedReplay();

    // A fresh level, so no override can be left over from the recording.
    Level played;
    load(played, replay);
    LevelRound second(engine.CreateMechApi());
    ASSERT_EQ(second.Load(played), 0);
    auto& data = played.GetMech<GeneratorLevelMech>(MechId::GENERATOR);
    EXPECT_EQ(data.GenColorWeightOverrides(), (std::vector<GenColorWeightOverride>{{3, 150}}));
    // The level data alone does not prove that the round uses the overrides, so the generator's
    // own variants are read too. Colour 3 is the third variant, and its weight is 1.5 times the
    // usual 1.
    const auto& variants = second.FindMech<GeneratorMech>()->Generators().at(0)->Variants();
    ASSERT_EQ(variants.size(), 3u);
    EXPECT_EQ(variants[2].weight, 1.5f);
}

TEST_F(GeneratorLevelDataTest, RoundLoadingRefusesGeneratorsWithoutVariants)
{
    PlainLevel plain;
    // The weight is above zero but so small that it counts as none, which leaves the generator
    // with nothing to draw. This is reported as a load code, while the faults below throw from the
    // constructor.
    plain.generatorData = R"({"colors":[1,2,3,4,5],"tiles":[{"m":40,"t":1}],
        "usuals":{"layouts":[{"p":0,"d":2}],"props":{"w":[0.0000005]}}})";
    PlainRound round(PlainLevelText(plain));
    EXPECT_EQ(round.LoadCode(), LevelLoadingResultCode::ZERO_WEIGHTS_IN_GENERATOR);

    plain.generatorData = R"({"colors":[1],"tiles":[{"m":40,"t":7}],"usuals":{"layouts":[{"p":0,"d":2}],"props":{"w":[1]}}})";
    EXPECT_THROW(PlainRound{PlainLevelText(plain)}, M3Exception) << "a colour the engine does not have";
    // Reading the block accepts 64, as the version 20 test shows. The round then looks for a mech
    // to handle that id and finds none.
    plain.generatorData = R"({"colors":[1],"tiles":[{"m":64,"t":1}],"usuals":{"layouts":[{"p":0,"d":2}],"props":{"w":[1]}}})";
    try {
        PlainRound{PlainLevelText(plain)};
        // Reached only when nothing was thrown. FAIL records the failure and returns, so the catch
        // below cannot swallow it.
        FAIL() << "cookies without a cookie mech";
    } catch (const M3Exception& e) {
        EXPECT_EQ(e.Message(), "Suitable mech is not found for id: 64");
    }
    // The level lists colour 1 alone, and the drop item asks for colour 2.
    plain.generatorData = R"({"colors":[1],"tiles":[{"m":40,"t":1}],
        "usuals":{"layouts":[{"p":0,"d":2}],"props":{"w":[1],"d":{"i":[{"t":{"m":40,"t":2}}]}}}})";
    EXPECT_THROW(PlainRound{PlainLevelText(plain)}, M3Exception) << "a drop item of a variant the level does not list";
}

} // namespace

} // namespace GeneratorLevelDataTests
