/*
 * Supplies the rules test engine with the game's own replay, input action and codec objects, and
 * builds the level text its JSON imports read. Each factory call makes a new object that the
 * caller owns.
 */
#include "RulesTestKit.h"

#include "Engines/Match3/Models/Mechs/Input/InputActionFactory.h"
#include "Engines/Match3/Models/Replays/Replay.h"
#include "Engines/Match3/Models/Replays/ReplayDecoder.h"
#include "Engines/Match3/Models/Replays/ReplayEncoder.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3::Testing {

std::unique_ptr<Match3Core::BaseReplay> RulesTestEngine::CreateReplay() const
{
    return std::make_unique<Replay>();
}

std::unique_ptr<Match3Core::IInputActionFactory> RulesTestEngine::CreateInputActionFactory() const
{
    return std::make_unique<Match3::InputActionFactory>();
}

std::unique_ptr<Match3Core::BaseReplayEncoder> RulesTestEngine::CreateReplayEncoder() const
{
    return std::make_unique<Match3::ReplayEncoder>();
}

std::unique_ptr<Match3Core::BaseReplayDecoder> RulesTestEngine::CreateReplayDecoder() const
{
    return std::make_unique<Match3::ReplayDecoder>();
}

std::string RulesLevelText(const std::vector<JsonBlock>& blocks)
{
    // The project name and build version repeat what RulesTestEngine reports, so a change to one
    // needs the same change in the other.
    nlohmann::json level = {{"project", "rules-test"}, {"buildVer", 84}, {"buildMinorVer", 0}, {"buildCoreVer", 3}};
    nlohmann::json list = nlohmann::json::array();
    // The data goes in as a string, not as nested JSON, so its quotes come out escaped.
    for (const JsonBlock& block : blocks)
        list.push_back({{"id", block.id}, {"reqVer", block.reqVer}, {"data", block.data}});
    level["blocks"] = list;
    return level.dump();
}

} // namespace Norvellan::Match3::Testing
