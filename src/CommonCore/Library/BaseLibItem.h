#pragma once

#include "CommonCore/Library/BaseLibData.h"

#include <cstdint>
#include <string>

namespace Norvellan::Core {

// An item of a list section: the records the libraries look up by id.
class BaseLibItem : public BaseLibData {
public:
    std::int32_t id = 0;
    std::string title;

    // Orders by id ascending: the id of a minus the id of b.
    static std::int64_t CompareById(const BaseLibItem& a, const BaseLibItem& b)
    {
        return static_cast<std::int64_t>(a.id) - b.id;
    }
};

} // namespace Norvellan::Core
