#pragma once

#include <memory>

namespace Norvellan::Game {

// The live player and level library the match-3 scene asks (LivePlayer,
// LiveLevelLibrary) while it lives, for the shell that plays levels; its
// header names neither, so the shell's unit need not see the scene's types.
class LiveMatch3Services {
public:
    LiveMatch3Services();
    ~LiveMatch3Services();
    LiveMatch3Services(const LiveMatch3Services&) = delete;
    LiveMatch3Services& operator=(const LiveMatch3Services&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Norvellan::Game
