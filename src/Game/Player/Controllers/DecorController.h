#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The room decor: "decorData" of the save.
class DecorController : public SliceSubcontroller<DecorData, &PlayerData::decorData> {
public:
    // Whether the save lists the variant among the owned skins of the decor
    // at that scene path (both ignoring case).
    bool IsSkinExist(const std::string& scenePath, const std::string& variant) const;
    static bool ListsSkin(const DecorData& data, const std::string& scenePath, const std::string& variant);
    // Adverts already watched towards the skin; 0 when none.
    std::int32_t GetAdsShowCounter(std::int32_t skinId) const;
};

} // namespace Norvellan::Game
