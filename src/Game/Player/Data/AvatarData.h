#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

enum class EAvatarType : std::int32_t { Male = 0, Female = 1, Facebook = 2, Image = 3 };

// The player's avatar and nickname ("avatarData" of the save).
class AvatarData {
public:
    // The name shown in tournaments.
    std::string nickname;
    EAvatarType avatarType = EAvatarType::Male;
    std::int32_t avatarLibItemId = 0;
};
QM_ORDERED_RECORD(AvatarData)

} // namespace Norvellan::Game
