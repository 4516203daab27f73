/*
 * Runs the command-line host on replays with at most two logged actions and checks the result word
 * in the JSON it prints. One engine, built from the descriptors gathered here, encodes the replay
 * text for each case; the host then gets that text together with the path of a level file in the
 * temp directory. The level file is written once before the loop and removed after it, since the
 * cases differ only in their actions.
 */
#include "Core/Log.h"
#include "Engines/Match3Host/M3Host.h"
#include "Engines/Match3/Models/Mechs/Finish/EndOfRoundKit.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgLoseAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ExitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipAction.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3/Models/Replays/ReplayTestKit.h"
#include "Engines/Match3Core/Replays/BaseReplayEncoder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace FinishHostTests {

namespace {

using namespace Norvellan::Match3;
using namespace Norvellan::Match3::Testing;
using Norvellan::Match3Core::BaseInputActionLogItem;

const std::vector<std::string>& PLAYABLE = PLAYABLE_BOARD;

// The round rules plus the level data the game's replays read.
RulesTestEngine::DescriptorList HostDescriptors()
{
    auto list = EndOfRoundDescriptors(PLAYABLE);
    // A null mech factory: the descriptors below add level data under their ids and bring no mech
    // of their own into the round.
    const auto nothing = [] { return std::unique_ptr<Norvellan::Match3Core::BaseMech>(); };
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::START_BONUS, "start-bonus", nothing, nullptr,
                                                      [] { return std::make_unique<StartBonusTestData>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::GENERATOR, "generator", nothing, nullptr,
                                                      [] { return std::make_unique<GeneratorTestData>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::SWAP, "swap", nothing, nullptr,
                                                      [] { return std::make_unique<SwapTestData>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::GRAVITY, "gravity", nothing, nullptr,
                                                      [] { return std::make_unique<GravityTestData>(); }));
    list.push_back(std::make_unique<LambdaDescriptor>(MechId::JET, "jet", nothing, nullptr,
                                                      [] { return std::make_unique<JetTestData>(); }));
    return list;
}

TEST(FinishHostTest, RunReportsHowTheRoundEnded)
{
    RulesTestEngine engine(HostDescriptors);
    const auto levelFile = std::filesystem::temp_directory_path() / "m3-finish-host-level.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the host opens it.
    std::ofstream(levelFile) << RulesLevelText(EndOfRoundBlocks({PLAYABLE, 3}));

    struct Case {
        const char* result;
        std::vector<BaseInputActionLogItem> actions;
    };
    // Losing takes two actions: the first opens the offer and the answer false turns it down. The
    // last case stops after the first action.
    const std::vector<Case> cases = {
        {"playing", {}},
        {"quit", {{100, std::make_shared<ExitAction>()}}},
        {"won", {{100, std::make_shared<SkipAction>()}}},
        {"lost",
         {{100, std::make_shared<DbgLoseAction>()},
          {200, std::make_shared<AnswerProlongAction>(false, std::vector<StartAndFailBoostsType>{})}}},
        // The offer is still open: the round waits for the player, at rest.
        {"playing", {{100, std::make_shared<DbgLoseAction>()}}},
    };
    for (const Case& c : cases) {
        Replay replay;
        replay.version = engine.Version();
        replay.minorVersion = engine.MinorVersion();
        replay.randomSeed = 5;
        replay.inputActionLogItems = c.actions;
        const std::string text = engine.ReplayEncoder().EncodeReplay(replay);

        std::ostringstream out;
        std::ostringstream err;
        Engine::Log::SetEcho(false);
        const int code = M3Host::Run({"run", levelFile.string(), "--replay", text, "--debug"}, out, err);
        // Echo comes back before the assertion, which leaves the test at once on failure and would
        // otherwise keep the log silent for later tests.
        Engine::Log::SetEcho(true);
        ASSERT_EQ(code, M3Host::EXIT_OK) << c.result << ": " << err.str();
        // Parsed only once the exit code is known to be good, because a failed run may print no
        // JSON and the parser would throw.
        const auto json = nlohmann::json::parse(out.str());
        EXPECT_EQ(json["result"], c.result) << text;
    }
    std::filesystem::remove(levelFile);
}

} // namespace

} // namespace FinishHostTests
