#pragma once

#include "Game/Library/Drops/PreviewPicture.h"

#include <cstdint>
#include <optional>

namespace Norvellan::Game {

// What reward and price parts share: a type code, an id and an amount, and
// the picture that shows them.
class AmountItem {
public:
    std::int32_t type;
    std::int32_t id;
    std::int32_t value;

    virtual ~AmountItem() = default;

    // The item's picture, or none.
    virtual std::optional<PreviewPicture> GetPreview() const = 0;

protected:
    AmountItem(std::int32_t type, std::int32_t id, std::int32_t value)
        : type(type)
        , id(id)
        , value(value)
    {
    }
    AmountItem(const AmountItem&) = default;
    AmountItem& operator=(const AmountItem&) = default;
};

} // namespace Norvellan::Game
