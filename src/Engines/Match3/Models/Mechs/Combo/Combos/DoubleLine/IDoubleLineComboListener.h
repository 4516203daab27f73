#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Tile;

// The double line combo's view.
class IDoubleLineComboListener : public Match3Core::IMechListener {
public:
    virtual ~IDoubleLineComboListener() = default;
    // The tiles of the from-cell and the to-cell, before they are killed.
    virtual void OnDoubleLineComboProcessStarted(Tile* fromTile, Tile* toTile) = 0;
};

} // namespace Norvellan::Match3
