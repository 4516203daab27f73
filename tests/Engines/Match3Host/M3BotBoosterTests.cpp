#include "Core/EventSubscription.h"
#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3Host/M3Bot.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Combo/ComboMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMechListener.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnAction.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"

#include "Core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace M3BotBoosterTests {

namespace {

using namespace Norvellan::Match3;

std::string ReadLevel(const std::string& name)
{
    std::ifstream file(std::filesystem::path(QM_SOURCE_DIR) / "content" / "levels" / name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Watches each round the bot plays from its first settled board on: the
// turns spent on a booster (a double tap or a booster's swap) and the combos
// started.
class BoosterUseWatcher final : public ITurnMechListener {
public:
    void operator()(const LevelRound& round)
    {
        // A new round (possibly at the old one's address) has no listener yet.
        auto* turnMech = round.FindMech<TurnMech>();
        if (!turnMech || turnMechListening.IsSubscribed())
            return;
        turnMechListening = turnMech->listeners.Subscribe(*this);
        if (auto* comboMech = round.FindMech<ComboMech>())
            comboMech->ParquetCarryProcessStartEvent().Add([this](IParquetCarryProcess&) { ++comboStarts; });
    }
    void OnTurnCountChanged() override {}
    void OnTurnSpend(const TurnAction& action) override
    {
        if (action.boostTileId != 0)
            ++boosterTurns;
    }

    int boosterTurns = 0;
    int comboStarts = 0;
    Engine::EventSubscription turnMechListening;
};

// The small shipped level with its middle rows laid with bombs and jets
// from the start: most of the moves on offer are booster moves.
std::string LevelWithBoosterRows()
{
    nlohmann::json level = nlohmann::json::parse(ReadLevel("small-7x7.json"));
    level["blocks"].push_back({{"id", "bomb"}, {"reqVer", 20}, {"data", R"({"tiles":[21,22,23,24,25,26,27]})"}});
    level["blocks"].push_back({{"id", "jet"}, {"reqVer", 20}, {"data", R"({"tiles":[29,31,33]})"}});
    return level.dump();
}

// The bot plays the double taps, booster swaps and combos the turn searcher
// offers among its moves, and the rounds end as rounds do.
TEST(M3BotBoosterTest, TheBotFiresBoostersAndStartsCombos)
{
    Engine::Log::SetEcho(false);
    M3 engine;
    struct Case {
        std::string name;
        std::string text;
        int rounds;
        bool combos;
    };
    // On the plain level the boosters come from matches.
    const Case cases[] = {{"reference-9x9.json", ReadLevel("reference-9x9.json"), 8, false},
                          {"small-7x7.json with boosters", LevelWithBoosterRows(), 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoosterUseWatcher watcher;
        const auto outcomes = M3Bot::PlayRounds(c.text, c.name, 1, c.rounds, 1, std::ref(watcher));
        ASSERT_EQ(outcomes.size(), static_cast<std::size_t>(c.rounds));
        for (const M3Bot::RoundOutcome& outcome : outcomes)
            EXPECT_TRUE(outcome.result == "won" || outcome.result == "lost") << outcome.seed << " " << outcome.result;
        EXPECT_GT(watcher.boosterTurns, 0);
        if (c.combos) {
            EXPECT_GT(watcher.comboStarts, 0);
        }
    }
    Engine::Log::SetEcho(true);
}

} // namespace

} // namespace M3BotBoosterTests
