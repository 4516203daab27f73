/*
 * Plays a finished round through the headless host from a level file and an encoded replay, and
 * checks that magic time is continued without a player. The replay holds nothing but a debug win,
 * so the continue command has to come from the host. The replay the host returns is then decoded
 * to find that command and played again, which must give the same round. The test engine supplies
 * the versions, the encoder and the decoder.
 */
#include "Core/Log.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgWinAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3/Models/Mechs/StartBonus/BoosterRoundKit.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3/Models/Replays/ReplayTestKit.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Engines/Match3Core/Replays/BaseReplayEncoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace MagicTimeHostTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;

// The booster round's rules with the level data the game's replays read.
RulesTestEngine::DescriptorList HostDescriptors()
{
    auto list = BoosterRoundDescriptors(PLAYABLE_BOARD, false, false);
    // The booster round already has a descriptor for this id. It is taken out before the one with
    // level data is added, so that the list holds a single jet entry.
    std::erase_if(list, [](const auto& descriptor) { return descriptor->Id() == MechId::JET; });
    // The generator, swap and gravity entries return a null mech: they are listed only for the
    // level data they create.
    const auto nothing = [] { return std::unique_ptr<Norvellan::Match3Core::BaseMech>(); };
    list.push_back(std::make_unique<LambdaDescriptor>(
        MechId::JET, "jet", [] { return std::make_unique<RecordingBoostMech>(); }, nullptr,
        [] { return std::make_unique<JetTestData>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::GENERATOR, "generator", nothing, nullptr,
                                                      [] { return std::make_unique<GeneratorTestData>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::SWAP, "swap", nothing, nullptr,
                                                      [] { return std::make_unique<SwapTestData>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::GRAVITY, "gravity", nothing, nullptr,
                                                      [] { return std::make_unique<GravityTestData>(); }));
    return list;
}

// Runs one replay on the level and returns the host's parsed output. A bad exit code is recorded
// with the error text and gives a null JSON value, so callers check is_null before reading fields.
nlohmann::json RunHost(const std::string& levelFile, const std::string& replay)
{
    std::ostringstream out;
    std::ostringstream err;
    Engine::Log::SetEcho(false);
    const int code = M3Host::Run({"run", levelFile, "--replay", replay, "--debug"}, out, err);
    Engine::Log::SetEcho(true);
    EXPECT_EQ(code, M3Host::EXIT_OK) << err.str();
    return code == M3Host::EXIT_OK ? nlohmann::json::parse(out.str()) : nlohmann::json();
}

TEST(MagicTimeHostTest, AHeadlessRoundAnswersTheContinueAsTheViewDoesAndIsWonThroughMagicTime)
{
    RulesTestEngine engine(HostDescriptors);
    const auto levelFile = std::filesystem::temp_directory_path() / "m3-magic-time-host-level.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the host opens it.
    std::ofstream(levelFile) << RulesLevelText(EndOfRoundBlocks({PLAYABLE_BOARD, 3}));

    Replay replay;
    replay.version = engine.Version();
    replay.minorVersion = engine.MinorVersion();
    replay.randomSeed = 5;
    replay.inputActionLogItems = {{100, std::make_shared<DbgWinAction>()}};
    const auto played = RunHost(levelFile.string(), engine.ReplayEncoder().EncodeReplay(replay));
    ASSERT_FALSE(played.is_null());
    EXPECT_EQ(played["result"], "won");
    EXPECT_EQ(played["turns"]["left"], 3) << "the turns became boosters, not spent turns";

    // The host's continue command is in the round's replay, after the win.
    std::unique_ptr<Norvellan::Match3Core::BaseReplay> recorded;
    auto errorType = Norvellan::Match3Core::BaseReplayDecoder::DecodeErrorType::None;
    ASSERT_TRUE(engine.ReplayDecoder().TryCreateReplayFromString(played["replay"].get<std::string>(), recorded, errorType));
    std::vector<int> ids;
    for (const auto& item : recorded->inputActionLogItems)
        ids.push_back(item.action->id);
    EXPECT_EQ(ids, (std::vector<int>{InputActionId::DBG_WIN, InputActionId::CONTINUE_MAGIC_TIME}));

    // Played back, the recorded round takes the same course.
    const auto replayed = RunHost(levelFile.string(), played["replay"].get<std::string>());
    ASSERT_FALSE(replayed.is_null());
    EXPECT_EQ(replayed["result"], "won");
    EXPECT_EQ(replayed["passedTime"], played["passedTime"]);
    EXPECT_EQ(replayed["board"], played["board"]);
    // The recorded replay already holds the continue command. A second one added by the host on
    // playback would make the two texts differ.
    EXPECT_EQ(replayed["replay"], played["replay"]);
    std::filesystem::remove(levelFile);
}

} // namespace

} // namespace MagicTimeHostTests
