/*
 * Damages level texts at random and requires each import to end in success or in an M3Exception.
 * ImportSurvives takes a text through the factory and into a Level and counts the successes, while
 * Mutate does the damage. The tests work from the outside in: whole fixture files, then block data
 * inside an intact level, then raw bytes and extreme nesting. The seeds are fixed and std::mt19937
 * yields the same sequence everywhere, so a failing run can be repeated.
 */
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Levels/LevelTexts.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace LevelImportFuzzTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3Core;
namespace Texts = Norvellan::Match3::LevelTexts;

// Level files come from outside: whatever the text, an import either succeeds
// or fails with a coded engine fault, and never touches memory it must not
// (the sanitizers watch the loop).
class LevelImportFuzzTest : public ::testing::Test {
protected:
    // False when something other than an engine fault escaped.
    static bool ImportSurvives(const std::string& text, int& imported)
    {
        try {
            const auto importer = LevelImporterFactory::CreateImporterFromJsonText(text, "fuzz.json", 0);
            // A new level for each text, because importing into a used one appends to what is
            // there.
            Level level;
            level.Import(*importer);
            // Reached when both the factory and the level accept the text, so the count shows
            // whether the damaged inputs still get past the parser.
            ++imported;
            return true;
        } catch (const M3Exception&) {
            return true;
        } catch (const std::exception& e) {
            // Prints the text along with the error, so the failing input can be tried again alone.
            ADD_FAILURE() << "uncoded failure: " << e.what() << "\n" << text;
            return false;
        }
    }

    // One of: flip a byte, drop a range, insert a byte that matters to JSON,
    // repeat a range, or cut the text short.
    static void Mutate(std::string& text, std::mt19937& random)
    {
        static const char INTERESTING[] = "{}[]\",:-0123456789eE.\\ntf";
        // An earlier mutation may have emptied the text; a bound of 0 then gives position 0 and
        // not a division by zero.
        const auto pick = [&random](std::size_t bound) { return bound == 0 ? 0 : random() % bound; };
        const std::size_t at = pick(text.size());
        switch (random() % 5) {
        case 0:
            // On an empty string text[0] is the terminator, which must not be overwritten. The
            // other cases accept position 0 of an empty string, and erase and substr clip a length
            // that runs past the end.
            if (!text.empty())
                text[at] = static_cast<char>(random() & 0xFF);
            break;
        case 1:
            text.erase(at, 1 + pick(8));
            break;
        case 2:
            // The - 1 leaves out the literal's closing null character.
            text.insert(at, 1, INTERESTING[pick(sizeof(INTERESTING) - 1)]);
            break;
        case 3:
            text.insert(at, text.substr(at, 1 + pick(16)));
            break;
        default:
            text.resize(at);
            break;
        }
    }

    M3 engine;
};

TEST_F(LevelImportFuzzTest, MutatedAndTruncatedLevelFilesNeverCrash)
{
    std::mt19937 random(20240611u);
    int imported = 0;
    for (const char* fixture : {"board-v1.json", "board-v2.json", "board-v3.json"}) {
        const std::string original = Texts::Fixture(fixture);
        // Cuts the file at 0, 7, 14 and so on, which ends it inside keys, numbers and strings
        // alike.
        for (std::size_t length = 0; length < original.size(); length += 7)
            ASSERT_TRUE(ImportSurvives(original.substr(0, length), imported));
        for (int round = 0; round < 600; ++round) {
            std::string text = original;
            const int mutations = 1 + static_cast<int>(random() % 4);
            for (int i = 0; i < mutations; ++i)
                Mutate(text, random);
            ASSERT_TRUE(ImportSurvives(text, imported));
        }
    }
    // The loop also reaches files that still import.
    EXPECT_GT(imported, 0);
}

TEST_F(LevelImportFuzzTest, MutatedBlockDataNeverCrashes)
{
    std::mt19937 random(77u);
    int imported = 0;
    // Each list ends with the last valid index: 98 for the fixed 9 x 11 of version 1, 197 for 18 x
    // 11 and 41 for 7 x 6. A small change to a count or an index therefore easily steps outside
    // the area.
    const std::string boards[] = {R"({"rowCount":5,"colCount":5,"cells":[0,12,98]})",
                                  R"({"isMultiPage":true,"deltaRow":0,"deltaCol":0,"rowCount":18,"colCount":11,"cells":[0,197]})",
                                  R"({"deltaRow":1,"deltaCol":2,"rowCount":7,"colCount":6,"cells":[5,6,41]})"};
    const int versions[] = {1, 2, 3};
    for (int round = 0; round < 900; ++round) {
        const std::size_t kind = random() % 3;
        std::string data = boards[kind];
        Mutate(data, random);
        // The same damaged data is tried twice, first as a water block behind a good board and
        // then as the board itself, in the version that fits its layout.
        ASSERT_TRUE(ImportSurvives(Texts::Level(Texts::WithBoard({{"water", 55, data}})), imported));
        std::vector<Texts::Block> blocks = Texts::RequiredBlocks();
        blocks.insert(blocks.begin(), {"board", versions[kind], data});
        ASSERT_TRUE(ImportSurvives(Texts::Level(blocks), imported));
    }
    EXPECT_GT(imported, 0);
}

TEST_F(LevelImportFuzzTest, RandomBytesAndDeepNestingNeverCrash)
{
    std::mt19937 random(5u);
    int imported = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text(1 + random() % 200, '\0');
        for (char& c : text)
            c = static_cast<char>(random() & 0xFF);
        ASSERT_TRUE(ImportSurvives(text, imported));
    }
    // A reader that calls itself once per bracket without a limit would run out of stack at this
    // depth.
    ASSERT_TRUE(ImportSurvives(std::string(200000, '[') + std::string(200000, ']'), imported));
    const std::string deepData = std::string(100000, '[') + std::string(100000, ']');
    // The nesting now sits in a block's data inside a well-formed level, so it reaches the reading
    // of that block.
    ASSERT_TRUE(ImportSurvives(Texts::Level(Texts::WithBoard({{"water", 55, deepData}})), imported));
    EXPECT_EQ(imported, 0);
}

} // namespace

} // namespace LevelImportFuzzTests
