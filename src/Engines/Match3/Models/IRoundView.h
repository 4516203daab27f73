#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3OrderedSet.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Norvellan::Match3 {

class BoardCell;
class BoardMech;

// What a view may read of a round: queries only, mechs handed out const. A
// view that draws or inspects the round holds this face, never the round or
// its mech API, so nothing it does can change the play.
class IRoundView {
public:
    using CellSet = Match3Core::M3OrderedSet<BoardCell*>;

    virtual ~IRoundView() = default;

    // ---- Board ----
    // The board: its size and cells; null while the round is not loaded.
    virtual const BoardMech* Board() const = 0;
    // The enabled cell at pos, or null (off the board, disabled, no board).
    const BoardCell* GetCell(const Match3Core::GridCell& pos) const;
    // The cells of the board's current page (all of them without pages).
    virtual const CellSet& UnhiddenCells() const = 0;
    bool IsCellUnhidden(const Match3Core::GridCell& pos) const;
    // The cell whose strong hit would complete the last goal one step short,
    // or none.
    virtual std::optional<Match3Core::GridCell> FindGoalCompletingHitCell() const = 0;

    // ---- Mechs ----
    virtual std::size_t MechCount() const = 0;
    // In registry order.
    virtual const Match3Core::BaseMech& MechAt(std::size_t index) const = 0;
    const Match3Core::BaseMech* FindMech(int mechId) const;
    bool HasMech(int mechId) const { return FindMech(mechId) != nullptr; }
    // The first mech that is a T; T may be an interface.
    template <class T>
    const T* FindMech() const
    {
        for (std::size_t index = 0; index < MechCount(); ++index)
            if (const auto* typed = dynamic_cast<const T*>(&MechAt(index)))
                return typed;
        return nullptr;
    }

    // ---- Time and phase ----
    virtual int PassedTime() const = 0;
    // At rest: every stabilizable mech stable, no task on the timeline.
    virtual bool AreAllMechIsStable() const = 0;
    virtual bool IsReplayPlaybackMode() const = 0;
    virtual std::string GetEncodedReplay() const = 0;
    virtual std::string GetReplayDebugInfo() const = 0;
};

} // namespace Norvellan::Match3
