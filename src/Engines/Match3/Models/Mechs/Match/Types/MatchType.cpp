#include "Engines/Match3/Models/Mechs/Match/Types/MatchType.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Match/MatchDetectionData.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row3MatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row4MatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/Row5MatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeLMatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/ShapeTMatchType.h"
#include "Engines/Match3/Models/Mechs/Match/Types/SquareMatchType.h"

namespace Norvellan::Match3 {

namespace {

BoardCell* FollowPath(BoardCell* cell, std::string_view path)
{
    for (char link : path) {
        switch (link) {
        case 'L': cell = cell->LeftCell; break;
        case 'R': cell = cell->RightCell; break;
        case 'U': cell = cell->UpCell; break;
        default: cell = cell->DownCell; break;
        }
        if (!cell)
            return nullptr;
    }
    return cell;
}

// The direct neighbours were tested once for the detection; farther cells are
// tested here.
bool PathCellMatches(const MatchDetectionData& data, BoardCell* cell, std::string_view path)
{
    if (path.size() == 1) {
        switch (path[0]) {
        case 'L': return data.leftCellMatches;
        case 'R': return data.rightCellMatches;
        case 'U': return data.upCellMatches;
        default: return data.downCellMatches;
        }
    }
    return data.TestCellMatches(cell);
}

} // namespace

std::unique_ptr<MatchCellsData> MatchType::GetMatchCellsData(MatchCellsDataPool& pool, BoardCell* originCell) const
{
    auto data = MatchCellsData::GetInstance(pool);
    data->SetType(this).AddCell(originCell);
    return data;
}

std::span<const MatchType* const> MatchType::PriorityList()
{
    static const Row5MatchType row5;
    static const ShapeLMatchType shapeL;
    static const ShapeTMatchType shapeT;
    static const Row4MatchType row4;
    static const SquareMatchType square;
    static const Row3MatchType row3;
    static const std::array<const MatchType*, 6> types{&row5, &shapeL, &shapeT, &row4, &square, &row3};
    return types;
}

int MatchType::IndexOf(const MatchType* type)
{
    const auto types = PriorityList();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i] == type)
            return static_cast<int>(i);
    return -1;
}

void MatchType::TryAddPatterns(MatchDetectionData& data, std::span<const Pattern> patterns) const
{
    BoardCell* const origin = data.originCell;
    const unsigned matchingNeighbours = (data.leftCellMatches ? NEIGHBOUR_LEFT : 0U)
                                        | (data.rightCellMatches ? NEIGHBOUR_RIGHT : 0U)
                                        | (data.upCellMatches ? NEIGHBOUR_UP : 0U)
                                        | (data.downCellMatches ? NEIGHBOUR_DOWN : 0U);
    for (const Pattern& pattern : patterns) {
        if ((pattern.neighbourMask & ~matchingNeighbours) != 0)
            continue;
        std::array<BoardCell*, 4> cells{};
        std::size_t count = 0;
        bool matches = true;
        for (std::string_view path : pattern.paths) {
            if (path.empty())
                break;
            BoardCell* cell = FollowPath(origin, path);
            if (!cell || !PathCellMatches(data, cell, path)) {
                matches = false;
                break;
            }
            cells[count++] = cell;
        }
        if (!matches)
            continue;
        if (count == 2)
            data.AddDetectedMatchData(*this, cells[0], cells[1]);
        else if (count == 3)
            data.AddDetectedMatchData(*this, cells[0], cells[1], cells[2]);
        else
            data.AddDetectedMatchData(*this, cells[0], cells[1], cells[2], cells[3]);
    }
}

} // namespace Norvellan::Match3
