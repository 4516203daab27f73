#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;

// The bomb view. There is no notice for the end of an explosion; the model
// never waits for the view.
class IBombMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBombMechListener() = default;
    // An explosion has been set up at the cell.
    virtual void OnBombWaveStarted(BoardCell& epicenter) = 0;
    // The explosion is about to hit an enabled cell.
    virtual void OnBombWaveProcessHitCell(BoardCell& cell) = 0;
};

} // namespace Norvellan::Match3
