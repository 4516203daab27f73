#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Norvellan::Match3Core {

class IBaseLevelImporter;
class IBlockData;
struct GridRect;

// The importer of one level block: it holds the block's record and answers
// its mech's importer interface, through which the mech's level data reads it.
class IBlockImporter {
public:
    virtual ~IBlockImporter() = default;
    virtual int RelatedMechId() const = 0;
    // Parses the block's data text; a text that does not hold the record
    // raises LevelFormatError.
    virtual void LoadSourceJsonText(std::string_view sourceJsonText) = 0;
    // Takes a copy of an in-memory record (null keeps none); a record of
    // another class is a fault.
    virtual void LoadSourceBackup(const IBlockData* sourceBackup) = 0;
    // The level's board area, handed to every importer once the board is known.
    virtual void LoadBoardArea(const GridRect& boardArea) = 0;
    virtual std::vector<std::unique_ptr<IBlockImporter>> EnumerateAdditionalImporters(IBaseLevelImporter& levelImporter) = 0;
    virtual void Dispose() = 0;
};

} // namespace Norvellan::Match3Core
