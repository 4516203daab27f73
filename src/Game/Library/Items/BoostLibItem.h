#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A boost and its tuning properties.
class BoostLibItem : public Core::BaseLibItem {
public:
    struct Property {
        std::int32_t value = 0;
        std::string field;
    };

    std::string description;
    std::vector<Property> properties;

    // The "turns" property; 0 without one.
    std::int32_t GetTurns() const;
    // "boost_0" and the id: id 37 gives "boost_037", the UI package's sprite.
    static std::string SpriteName(std::int32_t id) { return "boost_0" + std::to_string(id); }
    // The sprite's picture file: "boost_037.png".
    std::string ImagePath() const { return SpriteName(id) + ".png"; }
};
QM_JSON_RECORD(BoostLibItem::Property)
QM_JSON_RECORD(BoostLibItem)

} // namespace Norvellan::Game
