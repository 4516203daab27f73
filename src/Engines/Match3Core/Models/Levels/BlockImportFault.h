#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvellan::Match3Core {

// A level block that does not import: the fault with the block's name and,
// when it came while the block's cells were checked, the cell it is at. Its
// sender, message and code are the fault's own; Describe is what a person
// reads.
class BlockImportFault : public M3Exception {
public:
    BlockImportFault(const M3Exception& fault, std::string blockName, std::string reason,
                     std::optional<GridCell> cell);

    const std::string& BlockName() const noexcept { return _blockName; }
    const std::optional<GridCell>& Cell() const noexcept { return _cell; }
    // "coffee at (3, 4): tile level 4 is not from 1 to 3".
    std::string Describe() const;

    // Runs the step that reads or checks the named block; an M3Exception it
    // raises leaves as a BlockImportFault. A fault raised after
    // CheckBlockCellIndex passed a cell, while the step runs, is that cell's:
    // checks go cell by cell, the cell's index first.
    template <class TStep>
    static void Reading(std::string_view blockName, const TStep& step);

    // A fault's reason as a line of its own: the trailing "!" dropped and
    // the first letter small ("Tile level 4 ..." -> "tile level 4 ...").
    static std::string Sentence(std::string_view message);

    // The cell scope of Reading, kept per thread (rounds load on worker threads).
    static void BeginBlock();
    static void EndBlock();
    static std::optional<GridCell> CheckedCell();
    // The cell a check passed; none when the check refuses an index (its
    // message names the index, and no earlier cell is at fault).
    static void NoteCheckedCell(std::optional<GridCell> cell);

private:
    std::string _blockName;
    std::string _reason;
    std::optional<GridCell> _cell;
};

template <class TStep>
void BlockImportFault::Reading(std::string_view blockName, const TStep& step)
{
    // Ends the scope whatever leaves the step.
    struct Scope {
        Scope() { BeginBlock(); }
        ~Scope() { EndBlock(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    } scope;
    try {
        step();
    } catch (const BlockImportFault&) {
        throw;
    } catch (const M3Exception& fault) {
        throw BlockImportFault(fault, std::string(blockName), fault.Message(), CheckedCell());
    }
}

// What a person reads of a fault that stopped a level import, after the
// file's name: "the file is empty", "JSON syntax error at line 3, column 1",
// "coffee at (3, 4): tile level 4 is not from 1 to 3".
std::string DescribeLevelImportFault(const M3Exception& fault);

} // namespace Norvellan::Match3Core
