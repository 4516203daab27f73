#pragma once

#include "Engines/Match3/Models/Mechs/Book/Bookcase.h"
#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BookTile;

// The bookcase element's view. Durations are round milliseconds.
class IBookMechListener : public Match3Core::IMechListener {
public:
    virtual ~IBookMechListener() = default;
    // A hit book sets off to its slot (already receiving); the tile is
    // killed right after, so the view takes over its visual now.
    virtual void OnBookTransferringStarted(BookTile& book, Bookcase::Slot& targetSlot, int duration) = 0;
    // It has landed: the slot is filled; the goal steps next.
    virtual void OnBookTransferringFinished(Bookcase::Slot& slot) = 0;
    // A full bookcase begins to leave; it is removed REMOVAL_DELAY later.
    virtual void OnBookcaseRemovalStarted(Bookcase& bookcase) = 0;
    // Out of the list, its cells no longer claimed; forced for a removal by
    // the progression.
    virtual void OnBookcaseRemoved(Bookcase& bookcase, bool forced) = 0;
};

} // namespace Norvellan::Match3
