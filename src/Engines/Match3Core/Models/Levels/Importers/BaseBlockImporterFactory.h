#pragma once

#include <memory>
#include <string_view>

namespace Norvellan::Match3Core {

class IBlockImporter;

// Chooses a block's importer through the registry. A block id (without a
// "mech:" prefix) that names a registered mech is decided by that mech's
// CreateDataBlockImporter alone; any other id, and "board" in legacy board
// mode, is offered as written to every descriptor's legacy hook in registry
// order, the first importer winning.
class BaseBlockImporterFactory {
public:
    // Never null: no importer is the fault "Can't create importer for block: ..." (code 0).
    static std::unique_ptr<IBlockImporter> CreateBlockImporter(std::string_view blockId, int blockVersion,
                                                               bool legacyBoardMode);
    // Null when no descriptor reads the block. A mech without block importers
    // at all answers null here too, so a file naming it gets the coded fault.
    static std::unique_ptr<IBlockImporter> TryCreateBlockImporter(std::string_view blockId, int blockVersion,
                                                                  bool legacyBoardMode);
};

} // namespace Norvellan::Match3Core
