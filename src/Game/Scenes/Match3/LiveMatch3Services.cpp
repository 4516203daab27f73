/*
 * Holds the scene's live services together, so that they come and go as one.
 */
#include "Game/Scenes/Match3/LiveMatch3Services.h"

#include "Game/Library/Catalogues/LiveLevelLibrary.h"
#include "Game/Scenes/Match3/LiveBoostSpending.h"
#include "Game/Scenes/Match3/LivePlayer.h"

namespace Norvellan::Game {

struct LiveMatch3Services::Parts {
    LivePlayer player;
    LiveLevelLibrary levels;
    LiveBoostSpending boosts;
};

LiveMatch3Services::LiveMatch3Services() : _parts(std::make_unique<Parts>()) {}

// Defaulted here because unique_ptr needs the complete Parts to delete it.
LiveMatch3Services::~LiveMatch3Services() = default;

} // namespace Norvellan::Game
