#pragma once

#include "Game/Library/Core/ILibraryServer.h"

namespace Norvellan::Game {

// A build without a game server: never an answer, so the local document stays current.
class NoLibraryServer final : public ILibraryServer {
public:
    void RequestCurrentLibrary(const std::string&, const Done& onDone) override { onDone(std::nullopt); }
};

} // namespace Norvellan::Game
