#pragma once

#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <ranges>

namespace Norvellan::Match3Core {
class BaseMech;
}

namespace Norvellan::Match3 {

class MechApi;

// Counts a tile-owning mech's tiles on the active progression page against a
// total, so the owner knows how many more may still appear there. The owner
// forwards its own page hooks (entered, left, page changed) with its tiles.
// A leave notice that would make the count negative means entry and leave
// notices got out of step: an engine fault naming the owner.
class ActivePageTileCountBalanceHelper {
public:
    explicit ActivePageTileCountBalanceHelper(const Match3Core::BaseMech& ownerMech) : _ownerMech(ownerMech) {}

    // Total balanceTotalCount, current 0. The owner passes its own mech API
    // (its api field is not reachable from outside the mech).
    void Load(MechApi& api, int balanceTotalCount);
    // Counts the given tiles fixed in a cell of the active page.
    template <class TTiles>
        requires std::ranges::range<const TTiles&>
    void PostLoad(const TTiles& tiles)
    {
        for (Tile* tile : tiles)
            if (IsFixedOnActivePage(*tile))
                _balance.Increment(1);
    }
    // Recounts from zero: a tile's fixed cell, else the cell at its nearest
    // grid cell, on the active page.
    template <class TTiles>
        requires std::ranges::range<const TTiles&>
    void ReactOnProgressionPageChanged(const TTiles& tiles)
    {
        _balance.ResetCurrentCount(0);
        for (Tile* tile : tiles)
            if (IsNearOnActivePage(*tile))
                _balance.Increment(1);
    }

    bool IsComplete() const { return _balance.IsComplete(); }
    bool IsCompleteWithAddition(int additionalCurrentCount) const
    {
        return _balance.TotalCount == 0 || _balance.CurrentCount + additionalCurrentCount >= _balance.TotalCount;
    }
    int CurrentCount() const { return _balance.CurrentCount; }
    int TotalCount() const { return _balance.TotalCount; }

    // Only the owner's tiles count.
    void OnTileEnteredActivePage(const Tile& enteredTile);
    void OnTileLeftActivePage(const Tile& leftTile);

    void SaveState(Match3Core::M3CountRelationState& state) const { _balance.SaveState(state); }
    void LoadState(const Match3Core::M3CountRelationState& state) { _balance.LoadState(state); }

private:
    bool IsFixedOnActivePage(const Tile& tile) const;
    bool IsNearOnActivePage(const Tile& tile) const;
    MechApi& Api() const;

    const Match3Core::BaseMech& _ownerMech;
    MechApi* _api = nullptr;
    Match3Core::M3CountRelation _balance;
};

} // namespace Norvellan::Match3
