#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class Tv;
class TvTileTransferringProcess;

// The TV element's view.
class ITvMechListener : public Match3Core::IMechListener {
public:
    virtual ~ITvMechListener() = default;
    // The flight has started; the TV already shows its new count and next tile.
    virtual void OnTvTileTransferringProcessStart(TvTileTransferringProcess& process) = 0;
    // Before the tile lands and the process goes back to its pool.
    virtual void OnTvTileTransferringProcessDone(TvTileTransferringProcess& process) = 0;
    // Out of the list, cells free; right after the start of its last flight.
    virtual void OnTvRemoved(Tv& tv) = 0;
};

} // namespace Norvellan::Match3
