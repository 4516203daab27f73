#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

struct DialogMember {
    std::int32_t npc = 0;
    std::string side; // "rightFirst", "leftFirst", "rightSecond" or "leftSecond"
};
QM_JSON_RECORD(DialogMember)

struct DialogPhrase {
    std::vector<std::string> text;
    std::int32_t npc = 0;
    std::int32_t emotion = 0;
};
QM_JSON_RECORD(DialogPhrase)

// A dialogue a quest plays.
class DialogLibItem : public Core::BaseLibItem {
public:
    std::string type; // "common", "sms" or "remote"
    std::vector<DialogMember> members;
    std::vector<DialogPhrase> phrases;
};
QM_JSON_RECORD(DialogLibItem)

} // namespace Norvellan::Game
