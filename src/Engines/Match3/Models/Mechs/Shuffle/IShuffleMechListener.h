#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

#include <vector>

namespace Norvellan::Match3 {

class Tile;

// The shuffle view. The model never waits for it: the shuffle lasts its
// fixed round time whether a view plays it or not.
class IShuffleMechListener : public Match3Core::IMechListener {
public:
    virtual ~IShuffleMechListener() = default;
    // The shuffled tiles, already in their new colours.
    virtual void OnShuffleStarted(const std::vector<Tile*>& tiles) = 0;
    virtual void OnShuffleFinished() = 0;
};

} // namespace Norvellan::Match3
