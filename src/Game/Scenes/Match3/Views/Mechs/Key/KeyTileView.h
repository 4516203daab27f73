/*
 * Shows a key tile entirely through the shared guided-tile view, set up with the key looks.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Key/KeyTile.h"
#include "Game/Scenes/Match3/Views/Mechs/GuidedTile/GuidedTileView.h"

namespace Norvellan::Game {

class KeyTileView final : public GuidedTileView<Match3::KeyTile> {
public:
    KeyTileView() : GuidedTileView(KEY_LOOKS) {}
};

} // namespace Norvellan::Game
