#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <string>

namespace Norvellan::Game {

// Bot strengths as the "bots" section names them.
struct ConstBotType {
    static constexpr const char* WEAK = "bot";
    static constexpr const char* MEDIUM = "mid";
    static constexpr const char* STRONG = "top";
    static constexpr const char* VERY_STRONG = "veryStrong";
};

// How a tournament bot of one strength scores.
class BotsLibItem : public Core::BaseLibItem {
public:
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };

    std::string type;
    std::string typeCompetition;
    Range coefStart;
    Range coefLag;
    Range coefAdvance;
    Range botPoints;
    float chanceSendingPoints = 0.0f;
};
QM_JSON_RECORD(BotsLibItem::Range)
QM_JSON_RECORD(BotsLibItem)

} // namespace Norvellan::Game
