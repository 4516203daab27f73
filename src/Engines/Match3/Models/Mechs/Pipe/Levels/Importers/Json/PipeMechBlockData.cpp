/*
 * Reads the two stored forms of a pipe block and turns both into grid edges, so that the code
 * behind them need not know the version. The order is ReadJsonText, Check, Edges: the last
 * converts indices without testing them, so it relies on Check having passed for the same board
 * area.
 */
#include "Engines/Match3/Models/Mechs/Pipe/Levels/Importers/Json/PipeMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

void PipeMechBlockDataV22::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "pipes", pipes, [](const nlohmann::json& element, PipeV22Data& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "o", item.o);
    });
}

void PipeMechBlockDataV22::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // Only the cell index can be out of range; o needs no test because each value other than 2
    // means the top edge.
    for (const PipeV22Data& pipe : pipes)
        Match3Core::CheckBlockCellIndex(importerName, "Pipe", pipe.p, boardArea);
}

std::vector<Match3Core::GridEdge> PipeMechBlockDataV22::Edges(const Match3Core::GridRect& boardArea) const
{
    std::vector<Match3Core::GridEdge> edges;
    for (const PipeV22Data& pipe : pipes) {
        const Match3Core::GridCell cell = boardArea.GetCellByIndex(pipe.p);
        // With left and top edges alone, this version cannot name the edges on the right and
        // bottom rim of the board.
        edges.push_back(pipe.o == PipeV22Data::VERTICAL ? cell.LeftEdge() : cell.TopEdge());
    }
    return edges;
}

void PipeMechBlockDataV61::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    Json::Read(Json::ParseObject(text), "pipes", pipes);
}

void PipeMechBlockDataV61::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // Horizontal edges need one row more than the cells, vertical ones one column more. An area of
    // 3 columns and 2 rows has 3 * 3 + 2 * 4 = 17 edges, so indices 0 to 16 pass.
    const int edgeCount =
        boardArea.colCount * (boardArea.rowCount + 1) + boardArea.rowCount * (boardArea.colCount + 1);
    for (const int index : pipes)
        if (index < 0 || index >= edgeCount)
            throw Match3Core::M3Exception(importerName,
                                          "pipe edge index " + std::to_string(index) + " lies outside the board of " +
                                              std::to_string(edgeCount) + " edges!",
                                          {}, 2);
}

std::vector<Match3Core::GridEdge> PipeMechBlockDataV61::Edges(const Match3Core::GridRect& boardArea) const
{
    std::vector<Match3Core::GridEdge> edges;
    for (const int index : pipes)
        edges.push_back(boardArea.GetEdgeByIndex(index));
    return edges;
}

} // namespace Norvellan::Match3
