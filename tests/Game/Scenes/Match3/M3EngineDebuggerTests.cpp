/*
 * Feeds key events to M3EngineDebugger and checks what its shortcuts do to a loaded match-3 round,
 * to restarts, to the time scale and to the log. The fixture loads a small level into a
 * Match3Scene and gives the debugger the input, a callback for the cell under the pointer and a
 * callback that collects restart seeds. A debug action is observed by pressing keys, stepping the
 * round and reading the action back from the replay's debug text. A round loaded from a replay
 * goes the same way but must refuse those actions.
 */
#include "Game/Scenes/Match3/M3EngineDebugger.h"

#include "App/App.h"
#include "App/Time.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnSimpleTileAction.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Replays/BaseReplay.h"
#include "Engines/Match3Core/Replays/BaseReplayDecoder.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Input/Input.h"
#include "SceneLevels.h"

#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

namespace M3EngineDebuggerTests {

namespace {

using namespace Norvellan;
using Game::M3EngineDebugger;

// Answers integer draws with a fixed 31337 and keeps the bounds it was asked for, so a test can
// check both the seed that comes out and the range it was drawn from.
class DrawnSeed final : public Engine::IRandomSource {
public:
    int Range(int minInclusive, int maxExclusive) override
    {
        asked = {minInclusive, maxExclusive};
        return 31337;
    }
    float Range(float minInclusive, float) override { return minInclusive; }
    std::pair<int, int> asked;
};

class M3EngineDebuggerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Random::SetSource(&random);
        item.file = "small.json";
        scene = std::make_unique<Game::Match3Scene>(Game::ControlLibraryClient{}, [] { return nullptr; });
        LoadRound(nullptr);
        scene->LevelRound().Update(1000);
        debugger = std::make_unique<M3EngineDebugger>(
            input, [this] { return pointerCell; }, [this](int seed) { restarts.push_back(seed); });
    }
    // A null replay loads a round that records; any other is played back. The importer is set
    // before PrepareLevel, and the round then loads the level prepared there, with 0 meaning that
    // the load succeeded.
    void LoadRound(std::shared_ptr<const Match3Core::BaseReplay> replay)
    {
        scene->SetLevelToPlay(&item, {}, false, std::move(replay));
        scene->SetLevelImporter(Match3Core::LevelImporterFactory::CreateImporterFromFile(
            std::string(QM_SOURCE_DIR) + "/content/levels/small-7x7.json"));
        scene->PrepareLevel();
        ASSERT_EQ(scene->LevelRound().Load(scene->Level()), 0);
    }
    void TearDown() override
    {
        debugger.reset();
        // The round is reached through the scene, so it has to be cleared before the scene is
        // reset.
        scene->LevelRound().Clear();
        scene.reset();
        // The source points at a member of this fixture, so it must be taken out before the
        // fixture is destroyed.
        Engine::Random::SetSource(nullptr);
    }

    // One frame with these keys held, the last one going down in it.
    void Press(const std::vector<const char*>& keys)
    {
        input.BeginFrame();
        for (const char* key : keys)
            input.Feed(Engine::InputEvent::Key(Engine::EInputEventType::KeyDown, key));
        debugger->Update();
        // The keys go up in a frame of their own, on which the debugger is not updated. Without
        // this a modifier would still be held during the next Press and change the meaning of its
        // keys.
        input.BeginFrame();
        for (const char* key : keys)
            input.Feed(Engine::InputEvent::Key(Engine::EInputEventType::KeyUp, key));
    }
    std::string ReplayText() const { return scene->LevelRound().GetReplayDebugInfo(); }
    // The round's recorded actions, stamps left out.
    std::vector<std::string> LoggedActions() const
    {
        // An action line starts with " @" and a stamp, and the text after the first ": " is the
        // action. So " @5: dbg empty turn" gives "dbg empty turn", and tests need not know when an
        // action was performed.
        std::vector<std::string> actions;
        std::istringstream lines(ReplayText());
        for (std::string line; std::getline(lines, line);)
            if (line.rfind(" @", 0) == 0)
                actions.push_back(line.substr(line.find(": ") + 2));
        return actions;
    }

    // Declared first, so it is built before the scene and the debugger and destroyed after them.
    Match3::M3 engine;
    DrawnSeed random;
    Game::LevelLibItem item = TestSupport::UsualLevel();
    std::unique_ptr<Game::Match3Scene> scene;
    Engine::Input input;
    // Read anew whenever the debugger asks for the cell, so a test can empty it after SetUp.
    std::optional<Match3Core::GridCell> pointerCell = Match3Core::GridCell(2, 3);
    std::vector<int> restarts;
    std::unique_ptr<M3EngineDebugger> debugger;
};

TEST_F(M3EngineDebuggerTest, RRestartsWithTheRoundsSeedAndCtrlRWithADrawnOne)
{
    Press({"R"});
    Press({"Left Ctrl", "R"});
    Press({"Right Ctrl", "R"});
    ASSERT_EQ(restarts.size(), 3u);
    EXPECT_EQ(restarts[0], scene->CurrentRandomSeed());
    EXPECT_EQ(restarts[1], 31337);
    // The upper bound is exclusive, so the + 1 makes MAX_RANDOM_SEED itself a possible draw, while
    // the lower bound of 1 keeps 0 out.
    EXPECT_EQ(random.asked, (std::pair<int, int>(1, M3EngineDebugger::MAX_RANDOM_SEED + 1)));
}

TEST_F(M3EngineDebuggerTest, KeysUnderThePointerBecomeTheRoundsDebugActions)
{
    const Match3Core::GridCell at(2, 3);
    // Digits count the engine's colours from 1, so key 2 stands for index 1. The id is looked up
    // because it need not equal the digit.
    const int secondColor = Match3Core::BaseM3::Get().ColorIds()[1];
    struct Case {
        std::vector<const char*> keys;
        std::string action;
    };
    const std::vector<Case> cases = {
        {{"T"}, "dbg empty turn"},
        {{"H"}, "dbg hit at (2,3)"},
        {{"Left Alt", "1"}, "dbg spawn line tile (hor) at (2,3)"},
        {{"Right Alt", "2"}, "dbg spawn line tile (ver) at (2,3)"},
        {{"Left Alt", "3"}, Match3::DbgSpawnBoostTileAction(at, Match3::MechId::JET).PerformToString()},
        // Alt wins over Shift for the same digit.
        {{"Left Shift", "Left Alt", "4"}, Match3::DbgSpawnBoostTileAction(at, Match3::MechId::BOMB).PerformToString()},
        {{"Right Alt", "5"}, Match3::DbgSpawnBoostTileAction(at, Match3::MechId::COLOR_BOMB).PerformToString()},
        {{"Left Shift", "2"}, Match3::DbgSpawnSimpleTileAction(at, secondColor).PerformToString()},
    };
    std::size_t logged = 0;
    for (const Case& c : cases) {
        Press(c.keys);
        // The round is stepped before its log is read, so that the action has been performed. The
        // log keeps growing over the cases: its size must rise by exactly one per press, and just
        // the last entry is compared.
        scene->LevelRound().Update(2000);
        const std::vector<std::string> actions = LoggedActions();
        ASSERT_EQ(actions.size(), ++logged) << c.action;
        EXPECT_EQ(actions.back(), c.action);
    }
}

TEST_F(M3EngineDebuggerTest, NothingIsTriggeredWithoutACellOrAModifier)
{
    // Comparing the whole text catches a logged action as well as any other change to the replay.
    const std::string before = ReplayText();
    Press({"1"}); // a digit without Alt or Shift
    Press({"Left Shift", "9"}); // beyond the engine's colours
    // From here the modifiers and keys are valid ones, so the missing cell alone is what stops the
    // hit and the boost tile.
    pointerCell.reset();
    Press({"H"});
    Press({"Left Alt", "3"});
    scene->LevelRound().Update(2000);
    EXPECT_EQ(ReplayText(), before);
    EXPECT_FALSE(M3EngineDebugger::GetPosAtMouseCursor());
}

TEST_F(M3EngineDebuggerTest, APlayedBackRoundTakesNoDebugActions)
{
    // Records a round with a single empty turn in it, then encodes and decodes that round to get
    // the replay to play back.
    scene->LevelRound().Update(1000);
    Press({"T"});
    scene->LevelRound().Update(1000);
    std::unique_ptr<Match3Core::BaseReplay> replay;
    Match3Core::BaseReplayDecoder::DecodeErrorType error{};
    ASSERT_TRUE(Match3Core::BaseM3::Get().ReplayDecoder().TryCreateReplayFromString(
        scene->LevelRound().GetEncodedReplay(), replay, error));
    // Comes after GetEncodedReplay, since the replay has to be taken while the round still holds
    // it.
    scene->LevelRound().Clear();
    LoadRound(std::move(replay));
    ASSERT_TRUE(M3EngineDebugger::IsReplayMode());
    // These are shortcuts of the kinds that log an action in a recording round. They are pressed
    // while the playback is running, with the round stepped after each one.
    for (const std::vector<const char*>& keys :
         std::vector<std::vector<const char*>>{{"T"}, {"H"}, {"Left Alt", "3"}, {"Left Shift", "1"}}) {
        Press(keys);
        scene->LevelRound().Update(300);
    }
    scene->LevelRound().Update(2000);
    // Only the recorded action came back.
    EXPECT_EQ(LoggedActions(), std::vector<std::string>{"dbg empty turn"});
    // A restart goes through the callback and not into the round as an action, so R still works
    // during playback.
    Press({"R"});
    EXPECT_EQ(restarts.size(), 1u);
}

TEST_F(M3EngineDebuggerTest, SpaceSlowsOrSpeedsTimeAndTogglesBack)
{
    // The time scale belongs to the App, so one is kept alive for the whole test.
    Engine::App app;
    Press({"Space"});
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.2f);
    Press({"Space"});
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    Press({"Left Shift", "Space"});
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 4.0f);
    // Space without Shift leaves the fast mode for normal speed; it does not switch from 4 to the
    // slow 0.2. Any changed scale is therefore first toggled back to 1.
    Press({"Space"});
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(M3EngineDebuggerTest, ShiftPLogsTheReplayCode)
{
    std::vector<std::string> lines;
    const auto handle = Engine::Log::MessageReceived().Add(
        [&](const std::string& message, const std::string&, Engine::LogType) { lines.push_back(message); });
    // P alone must log nothing, so the single line expected below belongs to the second press.
    Press({"P"});
    Press({"Left Shift", "P"});
    // Removed before the ASSERT, which may leave the test early: the handler refers to the local
    // lines and must not outlive it.
    Engine::Log::MessageReceived().Remove(handle);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "[REPLAY INFO]\n" + scene->LevelRound().GetReplayDebugInfo()
                            + "\nCODE: " + scene->LevelRound().GetEncodedReplay());
}

TEST_F(M3EngineDebuggerTest, StaticQueriesFollowTheLiveDebuggerAndTheScene)
{
    // The keys are fed without updating the debugger, because the static queries read the input's
    // current state. One key from each side of the keyboard shows that left and right modifiers
    // both count.
    input.BeginFrame();
    input.Feed(Engine::InputEvent::Key(Engine::EInputEventType::KeyDown, "Right Shift"));
    input.Feed(Engine::InputEvent::Key(Engine::EInputEventType::KeyDown, "Left Alt"));
    EXPECT_TRUE(M3EngineDebugger::IsShiftPressed());
    EXPECT_TRUE(M3EngineDebugger::IsAltPressed());
    EXPECT_FALSE(M3EngineDebugger::IsCtrlPressed());
    EXPECT_FALSE(M3EngineDebugger::IsReplayMode());
    EXPECT_EQ(M3EngineDebugger::GetPosAtMouseCursor(), Match3Core::GridCell(2, 3));
    // The keys are still down and pointerCell is still set, so the answers change only because no
    // debugger is alive any more.
    debugger.reset();
    EXPECT_FALSE(M3EngineDebugger::IsShiftPressed());
    EXPECT_FALSE(M3EngineDebugger::GetPosAtMouseCursor());
}

} // namespace

} // namespace M3EngineDebuggerTests
