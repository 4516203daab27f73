#pragma once

#include "Engines/Match3/Models/Mechs/Match/MatchCellsData.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace Norvellan::Match3 {

class BoardCell;

// A shape of same-coloured cells. A type tests each of its patterns that
// contain the detection's origin, in table order, and adds every pattern
// whose cells all match. Types are stateless; the engine keeps one instance
// of each in its priority list.
class MatchType {
public:
    // A pattern: the paths from the origin to its other cells, in record
    // order. A path is a string of links followed from the origin (L, R, U,
    // D); unused entries are empty. The paths are turned into the cells'
    // places in the detection's window when the table is compiled.
    struct Pattern {
        constexpr Pattern(std::array<std::string_view, 4> cellPaths)
            : paths(cellPaths), cellCount(CellCountOf(cellPaths)), neighbourMask(NeighbourMaskOf(cellPaths))
        {
            for (std::size_t i = 0; i < static_cast<std::size_t>(cellCount); ++i) {
                cells[i] = WindowStepOf(cellPaths, i);
                MatchDetectionData::AddToWindowMask(cellMask, cells[i].index);
            }
        }

        std::array<std::string_view, 4> paths;
        int cellCount;
        // The cells as steps through the detection's window, in path order:
        // each path goes on from an earlier one of the pattern.
        std::array<MatchDetectionData::WindowStep, 4> cells{};
        // The same cells as a set: the cells a detection has tested already
        // settle most patterns at once.
        MatchDetectionData::WindowMask cellMask{};
        // The origin's direct neighbours among the cells (NEIGHBOUR_ bits):
        // a detection whose neighbour tests rule one out skips the pattern
        // without testing its other cells.
        unsigned neighbourMask;
    };
    // What a detection reads of a pattern's cells, without the paths (their
    // set rides with the candidates): four patterns to a cache line.
    struct CompiledPattern {
        std::array<MatchDetectionData::WindowStep, 4> cells{};
        int cellCount = 0;
    };
    static constexpr unsigned NEIGHBOUR_LEFT = 1;
    static constexpr unsigned NEIGHBOUR_RIGHT = 2;
    static constexpr unsigned NEIGHBOUR_UP = 4;
    static constexpr unsigned NEIGHBOUR_DOWN = 8;

    MatchType(const MatchType&) = delete;
    MatchType& operator=(const MatchType&) = delete;
    virtual ~MatchType() = default;

    void TryDetectAndAddMatchDatas(MatchDetectionData& data) const;
    // Some pattern of the type matches; nothing is added.
    bool HasMatchingPattern(MatchDetectionData& data) const;
    // Whether any type could find a pattern: each shape holds a line of three
    // or a square through the origin.
    static bool AnyTypeCanMatch(MatchDetectionData& data);
    // The same by the tiles' colours alone (no locks, no available set):
    // false only where no detection at the origin can find a pattern, and far
    // cheaper than loading one.
    static bool ColourCanMatchAt(const BoardCell& origin, int colorId);

    // A pooled record of this type holding only the origin.
    std::unique_ptr<MatchCellsData> GetMatchCellsData(MatchCellsDataPool& pool, BoardCell* originCell) const;

    // The six types, best first: row5, shape-L, shape-T, row4, square, row3.
    static std::span<const MatchType* const> PriorityList();
    // The type's position in the priority list (lower is better); -1 for none.
    static int IndexOf(const MatchType* type);

    std::span<const Pattern> Patterns() const { return _patterns; }

    const std::string_view name;

    // The most patterns a type may have.
    static constexpr int MAX_PATTERN_COUNT = 24;

protected:
    MatchType(std::string_view typeName, std::span<const Pattern> patterns);

private:
    static constexpr int CellCountOf(const std::array<std::string_view, 4>& paths)
    {
        int count = 0;
        while (count < 4 && !paths[static_cast<std::size_t>(count)].empty())
            ++count;
        return count;
    }

    static constexpr int WindowIndexOf(std::string_view path)
    {
        int row = 0;
        int col = 0;
        for (char link : path) {
            switch (link) {
            case 'L':
                --col;
                break;
            case 'R':
                ++col;
                break;
            case 'U':
                --row;
                break;
            default:
                ++row;
                break;
            }
        }
        return MatchDetectionData::WindowIndex(row, col);
    }

    // The path's cell, reached from the cell of its path less the last link;
    // a table whose path does not go on from an earlier one does not compile.
    static constexpr MatchDetectionData::WindowStep WindowStepOf(const std::array<std::string_view, 4>& paths,
                                                                 std::size_t cell)
    {
        const std::string_view path = paths[cell];
        const std::string_view from = path.substr(0, path.size() - 1);
        bool fromIsEarlier = from.empty();
        for (std::size_t i = 0; i < cell; ++i)
            fromIsEarlier = fromIsEarlier || paths[i] == from;
        if (!fromIsEarlier)
            throw "a pattern path must go on from an earlier path of the pattern";
        return {static_cast<std::uint8_t>(WindowIndexOf(path)), static_cast<std::uint8_t>(WindowIndexOf(from)),
                MatchDetectionData::LinkIndex(path.back())};
    }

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

    // The patterns whose neighbours are among the matching ones, in table
    // order, for each set of matching neighbours (NEIGHBOUR_ bits): a
    // detection tests only these instead of ruling the others out one by one.
    // Their cell sets ride along, in a line or two: the window's tests settle
    // most candidates by the sets alone, and a detection reads no pattern's
    // paths for them (the tables are mostly out of cache by the next detection).
    struct alignas(64) Candidates {
        int count = 0;
        std::array<std::uint8_t, MAX_PATTERN_COUNT> indexes{};
        std::array<MatchDetectionData::WindowMask, MAX_PATTERN_COUNT> cellMasks{};
    };
    const Candidates& CandidatesFor(unsigned matchingNeighbours) const
    {
        return _candidates[matchingNeighbours];
    }

    std::span<const Pattern> _patterns;
    std::array<Candidates, 16> _candidates{};
    // The patterns as the table orders them.
    alignas(64) std::array<CompiledPattern, MAX_PATTERN_COUNT> _compiled{};
};

} // namespace Norvellan::Match3
