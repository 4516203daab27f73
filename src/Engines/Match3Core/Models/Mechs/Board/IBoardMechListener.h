#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3Core {

class BaseTile;

// The board's one listener, its view: told when a tile enters or leaves the
// board during play. The board never waits for it.
class IBoardMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBoardMechListener() = default;
    virtual void OnBoardTileAdded(BaseTile& tile) = 0;
    // isSilent: show a plain blow instead of asking the destroying elements' views.
    virtual void OnBoardTileRemoved(BaseTile& tile, bool isSilent) = 0;
};

} // namespace Norvellan::Match3Core
