#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Norvellan::Core {

// Appends to a record of what was asked (kept for tests and for services this
// platform lacks), dropping its older half once it holds limit entries: such a
// record grows with play, and a long session would otherwise fill memory with it.
template <typename T, typename... Args>
void AppendBounded(std::vector<T>& record, std::size_t limit, Args&&... args)
{
    if (record.size() >= limit)
        record.erase(record.begin(), record.begin() + static_cast<std::ptrdiff_t>(limit / 2));
    record.emplace_back(std::forward<Args>(args)...);
}

} // namespace Norvellan::Core
