/*
 * Draws one random item from the enumerated avatars.
 */
#include "Game/Library/Catalogues/AvatarsLibrary.h"

#include "Core/Random.h"

namespace Norvellan::Game {

AvatarsLibItem* AvatarsLibrary::GetRandomAvatar() const
{
    const std::vector<AvatarsLibItem*> avatars = EnumerateItems();
    // Checked before the draw, because an empty list has no index that could be returned.
    if (avatars.empty())
        throw Core::LibraryException("Avatars list is empty!");
    const int index = Engine::Random::Range(0, static_cast<int>(avatars.size()));
    return avatars[static_cast<std::size_t>(index)];
}

} // namespace Norvellan::Game
