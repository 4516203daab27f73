#pragma once

#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/RawValue.h"

#include <optional>
#include <vector>

namespace Norvellan::Game {

// A library record's audience rules: the member keeps its text, so the record
// writes back as it was read, and the rules are read from it on first use and
// kept, so the targeting cache sees one list object per record.
class LazyTargeting {
public:
    // Throws Engine::Json::JsonException when the text is not a rule list.
    const std::vector<Server::ResponseTargeting>& Get(const Engine::Json::RawValue& raw) const;

private:
    mutable std::optional<std::vector<Server::ResponseTargeting>> _rules;
};

} // namespace Norvellan::Game
