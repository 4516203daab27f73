#pragma once

#include "Engines/Match3/Models/Mechs/Book/Bookcase.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechState.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

// A bookcase's slots by slot index.
struct BookcaseState {
    std::vector<Bookcase::SlotSaveState> slotStates;
};

// The bookcase element's snapshot: its counts, its books, the bookcases
// still standing in target order and every bookcase's slots by idx.
class BookMechState final : public Match3Core::BaseMechState {
public:
    Match3Core::M3CountRelationState activePageTileCountBalanceHelper;
    Match3Core::M3CountRelationState tileCreationProgress;
    std::vector<Match3Core::BaseTileState*> books;
    std::vector<Bookcase*> bookcases;
    std::vector<BookcaseState> bookcaseStatesByIdx;
};

} // namespace Norvellan::Match3
