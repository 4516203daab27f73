/*
 * Plays pairs of identical rounds and checks that M3HostKit::Settle, which skips idle time, ends
 * where plain stepping ends. Both rounds of a pair load the same level with the same seed. In each
 * pass one is settled by the host and the other by the local loop, their JSON is compared, and
 * then both get the same answer or turn. Any difference in timing or random draws would therefore
 * surface at the next comparison. The whole check repeats for several seeds and shipped levels.
 */
#include "Engines/Match3Host/M3HostKit.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"
#include "Engines/Match3Core/Models/BaseM3.h"

#include "Core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace M3HostSettleTests {

namespace {

using namespace Norvellan::Match3;

constexpr int STEP_TIME = 10;
// The budget for one settling, 3,600,000 time units, is added to the round's current time on each
// move and does not cover the whole game.
constexpr int SETTLE_TIME = 60 * 60 * 1000;

std::string LevelText(const std::string& name)
{
    // A file that cannot be opened yields empty text here, so the failure shows only when the
    // level is imported.
    std::ifstream file(std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels" / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The settling loop without crossing steps: one Update of stepTime at a time.
bool SettleStepByStep(LevelRound& round, int endTime, const FailProlongMech* failProlongMech,
                      const MagicTimeMech* magicTimeMech)
{
    while (round.PassedTime() < endTime) {
        // Checked before any update, so a round already at rest does not advance in time.
        if (M3HostKit::IsSettled(round, failProlongMech))
            break;
        // An accepted answer passes no time, so the loop checks again at once. If the answer is
        // refused, control falls through to Update and time still moves on.
        if (magicTimeMech && magicTimeMech->IsWaitingForContinueCommand()
            && M3ViewAnswers::TryAnswerMagicTimeContinue(round, magicTimeMech))
            continue;
        // The last step is cut to land exactly on endTime: with 5 left, the update is 5 and not
        // 10.
        round.Update(std::min(STEP_TIME, endTime - round.PassedTime()));
    }
    // Asked again because the loop may have ended on time alone, or come to rest on its very last
    // step.
    return M3HostKit::IsSettled(round, failProlongMech);
}

// One round of a level with its view answers and the mechs settling reads.
struct PlayedRound {
    PlayedRound(const std::string& levelName, int seed)
        : level(M3HostKit::ImportLevel(LevelText(levelName), levelName)),
          round(std::make_unique<LevelRound>(Norvellan::Match3Core::BaseM3::Get().CreateMechApi()))
    {
        // The seed and the recording mode are set before LoadRound, because the round is loaded
        // from this level and the seed decides its board.
        level->LoadRandomSeed(seed);
        level->Replay().LoadForRecord();
        M3HostKit::LoadRound(*round, *level);
        answers = std::make_unique<M3ViewAnswers>(*round);
        // These pointers are owned by the round and may be null when a level has no such mech, so
        // users check them first.
        finish = round->FindMech<FinishMech>();
        failProlong = round->FindMech<FailProlongMech>();
        magicTime = round->FindMech<MagicTimeMech>();
        searcher.Load(dynamic_cast<MechApi&>(round->GetBaseMechApi()));
    }

    // The round's answer, or false when it refused every turn from the
    // picked one on.
    bool TryTurn(std::size_t pick)
    {
        // Searched afresh on each call, since the turns found before the last move may no longer
        // exist.
        searcher.Search();
        const auto& turns = searcher.Turns();
        // Starts at pick and wraps round, so each turn is tried once: with 5 turns and pick 7 the
        // order is 2, 3, 4, 0, 1. With no turns the body is skipped and the modulo by zero is
        // never reached.
        for (std::size_t i = 0; i < turns.size(); ++i)
            if (round->TryTriggerInputAction(TurnSearcher::TurnToInputAction(turns[(pick + i) % turns.size()])))
                return true;
        return false;
    }

    // Members are destroyed in reverse order, so the searcher and the answers go before the round
    // they work on, and the round before its level.
    std::unique_ptr<Level> level;
    std::unique_ptr<LevelRound> round;
    std::unique_ptr<M3ViewAnswers> answers;
    const FinishMech* finish = nullptr;
    const FailProlongMech* failProlong = nullptr;
    const MagicTimeMech* magicTime = nullptr;
    TurnSearcher searcher;
};

class M3HostSettleTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Engine::Log::SetEcho(false); }
    void TearDown() override { Engine::Log::SetEcho(true); }

    // PlayedRound reaches the engine through BaseM3::Get, so it lives in the fixture and outlasts
    // the rounds made in the test body.
    M3 engine;
};

// Settle crosses the steps before the round's next event in one Update; a
// twin of the round settled one step at a time comes to rest at the same
// times in the same state, move after move, to the round's end.
TEST_P(M3HostSettleTest, CrossingIdleStepsRestsWhereSteppingRests)
{
    for (const int seed : {1, 7, 20261227}) {
        PlayedRound crossing(GetParam(), seed);
        PlayedRound stepping(GetParam(), seed);
        for (std::size_t move = 0; move < 40; ++move) {
            const bool crossed =
                M3HostKit::Settle(*crossing.round, STEP_TIME, crossing.round->PassedTime() + SETTLE_TIME,
                                  crossing.failProlong, crossing.magicTime);
            const bool stepped = SettleStepByStep(*stepping.round, stepping.round->PassedTime() + SETTLE_TIME,
                                                  stepping.failProlong, stepping.magicTime);
            // Without this, two rounds that both ran out of time would count as agreeing.
            ASSERT_TRUE(stepped) << GetParam() << " seed " << seed << " move " << move;
            ASSERT_EQ(crossed, stepped);
            ASSERT_EQ(M3HostKit::RoundJson(*crossing.round), M3HostKit::RoundJson(*stepping.round))
                << GetParam() << " seed " << seed << " move " << move;
            if (crossing.finish && crossing.finish->RoundFinishReason())
                break;
            // A round can come to rest waiting for this answer. Both twins get the same one, and
            // the pass ends without a turn so that they settle again first.
            if (crossing.failProlong && crossing.failProlong->HasPendingRequest()) {
                for (PlayedRound* played : {&crossing, &stepping})
                    ASSERT_TRUE(played->round->TryTriggerInputAction(
                        std::make_shared<AnswerProlongAction>(false, std::vector<StartAndFailBoostsType>{})));
                continue;
            }
            // The factor 7 spreads the picks over the list: on move 3 the pick is 21, which among
            // 10 turns starts at index 1.
            const bool moved = crossing.TryTurn(move * 7);
            ASSERT_EQ(stepping.TryTurn(move * 7), moved);
            if (!moved)
                break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, M3HostSettleTest,
                         ::testing::Values("reference-9x9.json", "water-8x8.json", "mixed-9x9.json", "bubbles-8x8.json",
                                           "foliage-conveyor-9x9.json", "ice-9x9.json"));

} // namespace

} // namespace M3HostSettleTests
