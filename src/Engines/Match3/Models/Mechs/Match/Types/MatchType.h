#pragma once

#include "Engines/Match3/Models/Mechs/Match/MatchCellsData.h"

#include <array>
#include <memory>
#include <span>
#include <string_view>

namespace Norvellan::Match3 {

class BoardCell;
class MatchDetectionData;

// A shape of same-coloured cells. A type tests each of its patterns that
// contain the detection's origin, in table order, and adds every pattern
// whose cells all match. Types are stateless; the engine keeps one instance
// of each in its priority list.
class MatchType {
public:
    MatchType(const MatchType&) = delete;
    MatchType& operator=(const MatchType&) = delete;
    virtual ~MatchType() = default;

    virtual void TryDetectAndAddMatchDatas(MatchDetectionData& data) const = 0;

    // A pooled record of this type holding only the origin.
    std::unique_ptr<MatchCellsData> GetMatchCellsData(MatchCellsDataPool& pool, BoardCell* originCell) const;

    // The six types, best first: row5, shape-L, shape-T, row4, square, row3.
    static std::span<const MatchType* const> PriorityList();
    // The type's position in the priority list (lower is better); -1 for none.
    static int IndexOf(const MatchType* type);

    // A pattern: the paths from the origin to its other cells, in record
    // order. A path is a string of links followed from the origin (L, R, U,
    // D); unused entries are empty.
    struct Pattern {
        constexpr Pattern(std::array<std::string_view, 4> cellPaths)
            : paths(cellPaths), neighbourMask(NeighbourMaskOf(cellPaths))
        {
        }

        std::array<std::string_view, 4> paths;
        // The origin's direct neighbours among the cells (NEIGHBOUR_ bits):
        // a detection whose neighbour tests rule one out skips the pattern
        // without walking its paths.
        unsigned neighbourMask;
    };
    static constexpr unsigned NEIGHBOUR_LEFT = 1;
    static constexpr unsigned NEIGHBOUR_RIGHT = 2;
    static constexpr unsigned NEIGHBOUR_UP = 4;
    static constexpr unsigned NEIGHBOUR_DOWN = 8;

    const std::string_view name;

protected:
    explicit MatchType(std::string_view typeName) : name(typeName) {}

    void TryAddPatterns(MatchDetectionData& data, std::span<const Pattern> patterns) const;

private:
    static constexpr unsigned NeighbourMaskOf(const std::array<std::string_view, 4>& paths)
    {
        unsigned mask = 0;
        for (std::string_view path : paths) {
            if (path.empty())
                break;
            if (path.size() != 1)
                continue;
            switch (path[0]) {
            case 'L': mask |= NEIGHBOUR_LEFT; break;
            case 'R': mask |= NEIGHBOUR_RIGHT; break;
            case 'U': mask |= NEIGHBOUR_UP; break;
            default: mask |= NEIGHBOUR_DOWN; break;
            }
        }
        return mask;
    }
};

} // namespace Norvellan::Match3
