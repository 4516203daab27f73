#pragma once

#include <cstdint>
#include <optional>

namespace Norvellan::Game {

// A reference to another section's item, resolved on first use and kept;
// null when the section or the item is absent.
template <typename TLibrary>
typename TLibrary::Item* ResolveOnce(std::optional<typename TLibrary::Item*>& cache, std::int32_t id)
{
    if (!cache) {
        TLibrary* library = TLibrary::Instance();
        cache = library ? library->GetItem(id) : nullptr;
    }
    return *cache;
}

// The item with the id in the section as it is now, looked up on each call;
// null when the section or the item is absent.
template <typename TLibrary>
typename TLibrary::Item* LookUpNow(std::int32_t id)
{
    TLibrary* library = TLibrary::Instance();
    return library ? library->GetItem(id) : nullptr;
}

} // namespace Norvellan::Game
