#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/GuidableTile/GuidableRoundKit.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace M3HostPagesTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// The host plays a level of two pages as a windowed round would: the key on
// the rows left behind falls into its exit, the board moves to the second
// page after the try and the switch, and the outcome replays to itself.
TEST(M3HostPagesTest, ATwoPageLevelSwitchesPagesHeadlessly)
{
    M3 engine;
    PlainLevel plain;
    plain.board.assign(12, ".....");
    for (int row = 1; row <= 8; ++row)
        plain.board[static_cast<std::size_t>(row)] = "..-..";
    plain.progressionData = R"({"single":0,"pages":[{"row":0,"col":0},{"row":3,"col":0}]})";
    GuidableBlock keys;
    keys.maxTotal = 1;
    keys.tiles = {{0, 2}};
    keys.receivers = {{8, 2}};
    const auto dir = std::filesystem::temp_directory_path() / "m3-host-pages";
    std::filesystem::create_directories(dir);
    const std::string levelFile = (dir / "level.json").string();
    std::ofstream(levelFile, std::ios::binary)
        << GuidableLevelText(plain, {keys}, {{MechId::KEY, 0, 1}, {MechId::SIMPLE_TILE, 1, 500}});

    const auto run = [](const std::vector<std::string>& args, std::string& out) {
        std::ostringstream outStream;
        std::ostringstream errStream;
        const int code = M3Host::Run(args, outStream, errStream);
        out = outStream.str();
        return code == M3Host::EXIT_OK ? std::string() : errStream.str() + " (exit " + std::to_string(code) + ")";
    };
    std::string out;
    ASSERT_EQ(run({"run", levelFile}, out), "");
    const auto json = nlohmann::ordered_json::parse(out);
    EXPECT_EQ(json["result"], "playing");
    EXPECT_GE(json["passedTime"].get<int>(),
              ProgressionMech::MIN_TIME_BEFORE_PAGE_LEAVING + ProgressionMech::PAGE_SWITCHING_TIME);
    ASSERT_EQ(json["goals"].size(), 2u);
    EXPECT_EQ(json["goals"][0]["left"], 0);
    ASSERT_EQ(json["board"].size(), 12u);
    for (const auto& row : json["board"])
        for (const auto& cell : row)
            EXPECT_NE(cell["tile"]["name"], "key");

    std::string replayed;
    ASSERT_EQ(run({"run", levelFile, "--replay", json["replay"].get<std::string>()}, replayed), "");
    EXPECT_EQ(replayed, out);

    // A bot plays the same level through its page switch to the end.
    std::string botOut;
    ASSERT_EQ(run({"bot", levelFile, "--seed", "3"}, botOut), "");
    const auto botLine = nlohmann::ordered_json::parse(botOut.substr(0, botOut.find('\n')));
    EXPECT_TRUE(botLine["result"] == "won" || botLine["result"] == "lost") << botOut;
    std::filesystem::remove_all(dir);
}

} // namespace

} // namespace M3HostPagesTests
