#include "CommonCore/Utils/HierarchyExtensions/HierarchyPath/Extensions.h"

namespace Norvellan::Core {

std::string Extensions::After(std::string_view value, std::string_view a)
{
    std::size_t position = value.rfind(a);
    if (position == std::string_view::npos)
        return {};
    std::size_t start = position + a.size();
    return start >= value.size() ? std::string() : std::string(value.substr(start));
}

} // namespace Norvellan::Core
