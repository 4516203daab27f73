#pragma once

#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/Json.h"

#include <vector>

namespace Norvellan::Game {

// Whether the current player is in the audience of the rules; false without
// a player.
bool AudienceMatch(const std::vector<Server::ResponseTargeting>& targeting);

// Writes the error of rules that do not read to the log.
void LogUnreadAudienceRules(const Engine::Json::JsonException& error);

// Whether the current player is in the audience of a library record's rules
// (its Targeting(), read from the record's text on first use). Rules whose
// text does not read are for nobody, with an error in the log: one such
// record must not fail its section's lookup.
template <typename TRecord>
bool RecordAudienceMatch(const TRecord& record)
{
    try {
        return AudienceMatch(record.Targeting());
    } catch (const Engine::Json::JsonException& error) {
        LogUnreadAudienceRules(error);
        return false;
    }
}

} // namespace Norvellan::Game
