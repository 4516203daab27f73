#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include "../../Support/FileCase.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ReplayCorpusTests {

namespace {

using namespace Norvellan::Match3;
namespace fs = std::filesystem;

const fs::path LEVELS = fs::path(QM_SOURCE_DIR) / "content" / "levels";
const fs::path CORPUS = fs::path(QM_FIXTURES_DIR) / "replays";

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<fs::path> ShippedLevels()
{
    std::vector<fs::path> levels;
    for (const auto& entry : fs::directory_iterator(LEVELS))
        if (entry.path().extension() == ".json")
            levels.push_back(entry.path());
    std::sort(levels.begin(), levels.end());
    return levels;
}

// The recorded rounds of one level, seed-N.txt.
std::vector<fs::path> Replays(const fs::path& level)
{
    std::vector<fs::path> replays;
    const fs::path dir = CORPUS / level.stem();
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".txt" && entry.path().filename().string().rfind("seed-", 0) == 0)
                replays.push_back(entry.path());
    std::sort(replays.begin(), replays.end());
    return replays;
}

// Every recorded round, grouped by its level.
std::vector<TestSupport::FileCase> RecordedRounds()
{
    std::vector<TestSupport::FileCase> rounds;
    for (const fs::path& level : ShippedLevels())
        for (const fs::path& replay : Replays(level))
            rounds.push_back({level.stem().string(), replay});
    return rounds;
}

// tests/fixtures/replays/LEVEL/ holds the bot's rounds of every shipped level
// (scripts/record-replays rewrites it): seed-N.txt the replay, seed-N.json
// what the round host prints for it, seed-N.bot.json the bot's own line.
class ReplayCorpusTest : public ::testing::TestWithParam<TestSupport::FileCase> {
protected:
    const M3 engine;
};

// A recorded round plays back through the round host to its recorded output
// byte for byte, on whatever compiler and build type runs this, and ends as
// the bot's line for it says, with the same replay text recorded again.
TEST_P(ReplayCorpusTest, PlaysBackExactly)
{
    const fs::path& replay = GetParam().path;
    const fs::path level = LEVELS / (GetParam().group + ".json");
    fs::path expected = replay;
    expected.replace_extension(".json");
    fs::path bot = replay;
    bot.replace_extension(".bot.json");

    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(M3Host::Run({"run", level.string(), "--replay-file", replay.string()}, out, err), M3Host::EXIT_OK)
        << err.str();
    EXPECT_EQ(out.str(), ReadText(expected));

    const auto run = nlohmann::json::parse(out.str());
    const auto line = nlohmann::json::parse(ReadText(bot));
    // Not passedTime: the bot and the host run the clock to rest in steps of
    // different lengths.
    for (const char* key : {"seed", "result", "goals", "replay"})
        EXPECT_EQ(run[key], line[key]) << key;
    EXPECT_EQ(run["turns"]["total"].get<int>() - run["turns"]["left"].get<int>(), line["turnsUsed"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(Corpus, ReplayCorpusTest, ::testing::ValuesIn(RecordedRounds()), TestSupport::FileCaseName);

TEST(ReplayCorpusLevelsTest, EveryShippedLevelHasRecordedRounds)
{
    const std::vector<fs::path> levels = ShippedLevels();
    EXPECT_FALSE(levels.empty());
    for (const fs::path& level : levels)
        EXPECT_FALSE(Replays(level).empty()) << "no recorded rounds for " << level << "; run scripts/record-replays";
}

} // namespace

} // namespace ReplayCorpusTests
