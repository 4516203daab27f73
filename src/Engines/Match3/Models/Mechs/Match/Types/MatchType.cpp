#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Match/KeptMatchColour.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row3MatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row4MatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row5MatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeLMatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeTMatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/SquareMatchType.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

MatchType::MatchType(std::string_view typeName, std::span<const Pattern> patterns) : name(typeName), _patterns(patterns)
{
    if (patterns.size() > static_cast<std::size_t>(MAX_PATTERN_COUNT))
        throw Match3Core::M3Exception("MatchType", "too many patterns");
    for (std::size_t i = 0; i < patterns.size(); ++i)
        _compiled[i] = {patterns[i].cells, patterns[i].cellCount};
    for (unsigned neighbours = 0; neighbours < _candidates.size(); ++neighbours) {
        Candidates& candidates = _candidates[neighbours];
        for (std::size_t i = 0; i < patterns.size(); ++i)
            if ((patterns[i].neighbourMask & ~neighbours) == 0) {
                const auto c = static_cast<std::size_t>(candidates.count++);
                candidates.indexes[c] = static_cast<std::uint8_t>(i);
                candidates.cellMasks[c] = patterns[i].cellMask;
            }
    }
}

std::unique_ptr<MatchCellsData> MatchType::GetMatchCellsData(MatchCellsDataPool& pool, BoardCell* originCell) const
{
    auto data = MatchCellsData::GetInstance(pool);
    data->SetType(this).AddCell(originCell);
    return data;
}

namespace {

struct Types {
    Row5MatchType row5;
    ShapeLMatchType shapeL;
    ShapeTMatchType shapeT;
    Row4MatchType row4;
    SquareMatchType square;
    Row3MatchType row3;
    std::array<const MatchType*, 6> priorityList{&row5, &shapeL, &shapeT, &row4, &square, &row3};
};

const Types& AllTypes()
{
    static const Types types;
    return types;
}

} // namespace

std::span<const MatchType* const> MatchType::PriorityList()
{
    return AllTypes().priorityList;
}

bool MatchType::AnyTypeCanMatch(MatchDetectionData& data)
{
    if (!data.leftCellMatches && !data.rightCellMatches && !data.upCellMatches && !data.downCellMatches)
        return false;
    const Types& types = AllTypes();
    return types.row3.HasMatchingPattern(data) || types.square.HasMatchingPattern(data);
}

namespace {

// The cell's kept colour, not its tile: the neighbours' tiles are mostly out
// of cache when a tile comes to rest.
bool HasColour(const BoardCell* cell, int colorId)
{
    return cell && KeptMatchColorId(*cell) == colorId;
}

} // namespace

bool MatchType::ColourCanMatchAt(const BoardCell& origin, int colorId)
{
    // Asked for nearly every resting tile. Every pattern of every type holds
    // a row3 or a square pattern through the origin, so their shapes decide,
    // written out here: the board's links give each cell at once, where a
    // walk of the pattern tables would look for each path's start.
    const BoardCell* left = origin.LeftCell;
    const BoardCell* right = origin.RightCell;
    const bool l = HasColour(left, colorId);
    const bool r = HasColour(right, colorId);
    if (l && r)
        return true;
    const BoardCell* up = origin.UpCell;
    const BoardCell* down = origin.DownCell;
    const bool u = HasColour(up, colorId);
    const bool d = HasColour(down, colorId);
    if (u && d)
        return true;
    // A coloured side neighbour: a line with the cell beyond it, or a square
    // with a coloured up or down neighbour and the cell diagonal to the origin.
    const auto sideCanMatch = [&](const BoardCell& side, const BoardCell* beyond) {
        return HasColour(beyond, colorId) || (u && HasColour(side.UpCell, colorId))
            || (d && HasColour(side.DownCell, colorId));
    };
    if ((l && sideCanMatch(*left, left->LeftCell)) || (r && sideCanMatch(*right, right->RightCell)))
        return true;
    return (u && HasColour(up->UpCell, colorId)) || (d && HasColour(down->DownCell, colorId));
}

int MatchType::IndexOf(const MatchType* type)
{
    const auto types = PriorityList();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] == type)
            return static_cast<int>(i);
    return -1;
}

namespace {

unsigned MatchingNeighbours(const MatchDetectionData& data)
{
    return (data.leftCellMatches ? MatchType::NEIGHBOUR_LEFT : 0U)
           | (data.rightCellMatches ? MatchType::NEIGHBOUR_RIGHT : 0U)
           | (data.upCellMatches ? MatchType::NEIGHBOUR_UP : 0U)
           | (data.downCellMatches ? MatchType::NEIGHBOUR_DOWN : 0U);
}

// Run for every candidate pattern of every detection: worth joining into its
// callers. The pattern's paths are read only where its cell set leaves it open.
inline bool PatternMatches(MatchDetectionData& data, const MatchDetectionData::WindowMask& cellMask,
                           const MatchType::CompiledPattern& pattern)
{
    if (data.WindowRulesOut(cellMask))
        return false;
    if (data.WindowAllMatch(cellMask))
        return true;
    for (int i = 0; i < pattern.cellCount; ++i)
        if (!data.TestWindowCell(pattern.cells[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

} // namespace

void MatchType::TryDetectAndAddMatchDatas(MatchDetectionData& data) const
{
    const Candidates& candidates = CandidatesFor(MatchingNeighbours(data));
    for (int c = 0; c < candidates.count; ++c) {
        const auto candidate = static_cast<std::size_t>(c);
        const CompiledPattern& pattern = _compiled[candidates.indexes[candidate]];
        if (!PatternMatches(data, candidates.cellMasks[candidate], pattern))
            continue;
        std::array<BoardCell*, 4> cells{};
        for (int i = 0; i < pattern.cellCount; ++i)
            cells[static_cast<std::size_t>(i)] = data.WindowCell(pattern.cells[static_cast<std::size_t>(i)].index);
        if (pattern.cellCount == 2)
            data.AddDetectedMatchData(*this, cells[0], cells[1]);
        else if (pattern.cellCount == 3)
            data.AddDetectedMatchData(*this, cells[0], cells[1], cells[2]);
        else
            data.AddDetectedMatchData(*this, cells[0], cells[1], cells[2], cells[3]);
    }
}

bool MatchType::HasMatchingPattern(MatchDetectionData& data) const
{
    const Candidates& candidates = CandidatesFor(MatchingNeighbours(data));
    for (int c = 0; c < candidates.count; ++c) {
        const auto candidate = static_cast<std::size_t>(c);
        if (PatternMatches(data, candidates.cellMasks[candidate], _compiled[candidates.indexes[candidate]]))
            return true;
    }
    return false;
}

} // namespace Norvellan::Match3
