/*
 * Parses a record's audience rules on the first request and returns the stored list afterwards.
 */
#include "Game/Library/Core/LazyTargeting.h"

#include "Json/Json.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Norvellan::Game {

const std::vector<Server::ResponseTargeting>& LazyTargeting::Get(const Engine::Json::RawValue& raw) const
{
    if (!_rules) {
        // Parsing fills a local first, so a throw caches nothing; empty or "null" text caches an
        // empty list.
        std::vector<Server::ResponseTargeting> rules;
        if (!raw.Empty() && raw.text != "null")
            Engine::Json::Read(raw.text, [&rules](const nlohmann::json& tree) { tree.get_to(rules); });
        _rules = std::move(rules);
    }
    return *_rules;
}

} // namespace Norvellan::Game
