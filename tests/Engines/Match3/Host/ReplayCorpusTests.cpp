#include "Engines/Match3/Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace Norvellan::Match3;
namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The recorded rounds of one level, seed-N.txt in seed order.
std::vector<fs::path> Replays(const fs::path& dir)
{
    std::vector<fs::path> replays;
    if (fs::is_directory(dir))
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().extension() == ".txt" && entry.path().filename().string().rfind("seed-", 0) == 0)
                replays.push_back(entry.path());
    std::sort(replays.begin(), replays.end());
    return replays;
}

// tests/fixtures/replays/LEVEL/ holds the bot's rounds of every shipped level
// (scripts/record-replays rewrites it). Each plays back through the round host
// to its recorded output byte for byte, on whatever compiler and build type
// runs this, and ends as the bot's own line for it says, with the same
// replay text recorded again.
TEST(ReplayCorpusTest, EveryShippedLevelsRecordedRoundsPlayBackExactly)
{
    const M3 engine;
    const fs::path levels = fs::path(QM_SOURCE_DIR) / "content" / "levels";
    int played = 0;
    for (const auto& entry : fs::directory_iterator(levels)) {
        if (entry.path().extension() != ".json")
            continue;
        const fs::path dir = fs::path(QM_FIXTURES_DIR) / "replays" / entry.path().stem();
        const std::vector<fs::path> replays = Replays(dir);
        EXPECT_FALSE(replays.empty()) << "no recorded rounds in " << dir << "; run scripts/record-replays";
        for (const fs::path& replay : replays) {
            SCOPED_TRACE(replay.string());
            fs::path expected = replay;
            expected.replace_extension(".json");
            fs::path bot = replay;
            bot.replace_extension(".bot.json");

            std::ostringstream out;
            std::ostringstream err;
            ASSERT_EQ(M3Host::Run({"run", entry.path().string(), "--replay-file", replay.string()}, out, err),
                      M3Host::EXIT_OK)
                << err.str();
            EXPECT_EQ(out.str(), ReadText(expected));
            ++played;

            const auto run = nlohmann::json::parse(out.str());
            const auto line = nlohmann::json::parse(ReadText(bot));
            // Not passedTime: the bot and the host run the clock to rest in
            // steps of different lengths.
            for (const char* key : {"seed", "result", "goals", "replay"})
                EXPECT_EQ(run[key], line[key]) << key;
            EXPECT_EQ(run["turns"]["total"].get<int>() - run["turns"]["left"].get<int>(), line["turnsUsed"].get<int>());
        }
    }
    EXPECT_GT(played, 0);
}

} // namespace
