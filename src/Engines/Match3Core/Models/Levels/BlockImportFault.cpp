/*
 * Ties a fault raised while a block is read to the block's name and the last cell that passed its
 * check, then words it for a reader. Reading opens a scope, the index checks note cells in it, and
 * the catch handler copies the cell before the scope ends.
 */
#include "Engines/Match3Core/Models/Levels/BlockImportFault.h"

#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"

#include <cctype>

namespace Norvellan::Match3Core {

namespace {

// The depth counts nested Reading calls, but they share one cell.
struct CellScope {
    int depth = 0;
    std::optional<GridCell> cell;
};

CellScope& Scope()
{
    thread_local CellScope scope;
    return scope;
}

} // namespace

BlockImportFault::BlockImportFault(const M3Exception& fault, std::string blockName, std::string reason,
                                   std::optional<GridCell> cell)
    : M3Exception(fault), _blockName(std::move(blockName)), _reason(std::move(reason)), _cell(cell)
{
}

std::string BlockImportFault::Describe() const
{
    std::string text = _blockName;
    if (_cell)
        text += " at (" + std::to_string(_cell->row) + ", " + std::to_string(_cell->col) + ")";
    return text + ": " + Sentence(_reason);
}

std::string BlockImportFault::Sentence(std::string_view message)
{
    std::string text(message);
    // Strips the whole run of closing marks, so "Bad tile!!." ends as "bad tile".
    while (!text.empty() && (text.back() == '!' || text.back() == '.'))
        text.pop_back();
    // "Tile level" reads "tile level"; a word of capitals ("JSON") stays.
    const auto upper = [&text](std::size_t i) {
        return i < text.size() && std::isupper(static_cast<unsigned char>(text[i]));
    };
    if (upper(0) && !upper(1))
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

void BlockImportFault::BeginBlock()
{
    CellScope& scope = Scope();
    ++scope.depth;
    scope.cell.reset();
}

void BlockImportFault::EndBlock()
{
    CellScope& scope = Scope();
    if (scope.depth > 0)
        --scope.depth;
    // Ending an inner scope drops the cell for the outer one too, which then has none until its
    // next index check.
    scope.cell.reset();
}

std::optional<GridCell> BlockImportFault::CheckedCell()
{
    return Scope().cell;
}

void BlockImportFault::NoteCheckedCell(std::optional<GridCell> cell)
{
    CellScope& scope = Scope();
    // Outside a Reading call the cell is ignored, so it cannot linger.
    if (scope.depth > 0)
        scope.cell = cell;
}

std::string DescribeLevelImportFault(const M3Exception& fault)
{
    // Tested first because a block fault carries the original code, and the branches below would
    // lose its block name and cell.
    if (const auto* block = dynamic_cast<const BlockImportFault*>(&fault))
        return block->Describe();
    if (fault.Code() == LevelImportResultCode::EMPTY_SOURCE)
        return "the file is empty";
    // The text as a whole is not a level: the reason is in the details.
    if (fault.Code() == LevelImportResultCode::INVALID_SOURCE && !fault.Details().empty())
        return BlockImportFault::Sentence(fault.Details());
    return BlockImportFault::Sentence(fault.Message());
}

} // namespace Norvellan::Match3Core
