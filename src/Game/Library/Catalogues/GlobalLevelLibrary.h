#pragma once

#include "Game/Library/Items/LevelLibItem.h"

namespace Norvellan::Game {

// Finds a level in the section its reference names.
class GlobalLevelLibrary {
public:
    GlobalLevelLibrary() = delete;

    // Fails with "unknown library type: {0}" for a type that names no section.
    static LevelLibItem* GetItem(std::int32_t id, LevelLibraryType libraryType);
};

} // namespace Norvellan::Game
