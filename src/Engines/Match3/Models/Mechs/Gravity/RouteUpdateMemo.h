#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Norvellan::Match3 {

class GravityCell;

// What a forced route update at a cell last did when every cell it reached
// kept its links in place by its kept plan and went no further: the cells it
// renewed, in order. While the registry's plan input version stands, nobody
// hears link changes and the route tests cannot change, the same walk renews
// the same cells again; only the order of the cell's diagonal ways out,
// which a renewal elsewhere may turn without a new version, is kept to be
// compared. A load that lays the same routes as the last one takes over
// what that one kept while its routes stood as laid.
struct RouteUpdateMemo {
    // The cell, its straight way out and its passage, four diagonal ways out,
    // the two cells beside the front cell.
    static constexpr std::size_t MAX_RENEWED = 9;
    static constexpr std::size_t MAX_DIAGONAL_DESTS = 4;

    void Forget()
    {
        version = 0;
        carriedVersion = 0;
    }
    // A new load of the round: nothing stands until the routes are laid and
    // found to be the ones the last load laid.
    void Suspend()
    {
        carriedVersion = version;
        version = 0;
    }
    void Start()
    {
        version = 0;
        renewedCount = 0;
        isValid = true;
        walkStarted = false;
    }
    void AddRenewed(GravityCell& cell)
    {
        if (renewedCount == MAX_RENEWED) {
            isValid = false;
            return;
        }
        renewed[renewedCount++] = &cell;
    }
    bool SameAs(const RouteUpdateMemo& other) const
    {
        if (renewedCount != other.renewedCount || diagonalDestCount != other.diagonalDestCount)
            return false;
        for (std::size_t i = 0; i < renewedCount; ++i)
            if (renewed[i] != other.renewed[i])
                return false;
        for (std::size_t i = 0; i < diagonalDestCount; ++i)
            if (diagonalDests[i] != other.diagonalDests[i])
                return false;
        return true;
    }

    // 0: nothing kept (the registry's versions start at 1).
    std::uint64_t version = 0;
    // The version it had when its load ended.
    std::uint64_t carriedVersion = 0;
    // While recording: no step of the walk went beyond a renewal in place,
    // and no other update started inside it.
    bool isValid = false;
    bool walkStarted = false;
    std::size_t renewedCount = 0;
    std::array<GravityCell*, MAX_RENEWED> renewed{};
    std::size_t diagonalDestCount = 0;
    std::array<GravityCell*, MAX_DIAGONAL_DESTS> diagonalDests{};
};

} // namespace Norvellan::Match3
