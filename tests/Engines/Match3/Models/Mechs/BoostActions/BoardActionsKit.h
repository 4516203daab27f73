#pragma once

// Helpers for rounds that test the player's booster actions and the
// tutorial's restrictions on them: extra level blocks, a level without tile
// generators (so cells that start empty stay empty), and exact steps of
// round time.

#include "Engines/Match3/Models/Mechs/ElementRoundKit.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/PlainRoundKit.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Norvellan::Match3::Testing {

// The level text with one more block.
inline std::string WithBlock(const std::string& levelText, const std::string& id, int reqVer, const std::string& data)
{
    nlohmann::json level = nlohmann::json::parse(levelText);
    level["blocks"].push_back({{"id", id}, {"reqVer", reqVer}, {"data", data}});
    return level.dump();
}

// A generator block that drops nothing in.
inline std::string NoGeneratorData(const PlainLevel& level)
{
    nlohmann::json tiles = nlohmann::json::array();
    nlohmann::json weights = nlohmann::json::array();
    for (const int color : level.colors) {
        tiles.push_back({{"m", 40}, {"t", color}});
        weights.push_back(1.0);
    }
    return nlohmann::json{{"colors", level.colors},
                          {"tiles", tiles},
                          {"usuals", {{"layouts", nlohmann::json::array()}, {"props", {{"w", weights}}}}}}
        .dump();
}

// Round time moves on to the given moment.
inline void RunUntil(PlainRound& round, int time)
{
    if (time > round.Round().PassedTime())
        round.Round().Update(time - round.Round().PassedTime());
}

} // namespace Norvellan::Match3::Testing
