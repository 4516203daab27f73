#pragma once

#include "CommonCore/Library/BaseLibraryList.h"

namespace Norvellan::Game {

// The forty libraries of the game's document, in the order loading, clearing
// and validation walk them. Created on first use and kept for the process.
class LibraryList : public Core::BaseLibraryList {
public:
    static LibraryList& Instance();

private:
    LibraryList();
    static std::vector<std::unique_ptr<Core::BaseLibrary>> CreateLibraries();
};

} // namespace Norvellan::Game
