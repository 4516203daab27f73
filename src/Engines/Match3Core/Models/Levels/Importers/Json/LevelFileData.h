#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Norvellan::Match3Core {

class BaseMechDescriptor;

// The level file's container: the project and engine build that wrote it and
// its blocks in file order, each holding its own record as a JSON text.
struct LevelData {
    // Old files name a block "mech:" + the mech's name.
    static constexpr std::string_view LEGACY_MECH_BLOCK_ID_PREFIX = "mech:";

    struct Block {
        std::string id;
        // The block's format version: it picks the importer and is the
        // lowest engine version able to read the block.
        int reqVer = 0;
        std::string data;
    };

    std::string project;
    // 0 (or absent) marks a file from before versioned levels.
    int buildVer = 0;
    int buildMinorVer = 0;
    // 0 (or absent) marks the older layout whose board block uses legacy versions.
    int buildCoreVer = 0;
    std::vector<Block> blocks;

    // Reads the container record: absent keys keep their defaults, unknown
    // keys are ignored. False, with the reason, when the text is not a
    // container (not JSON, not an object, a key of the wrong type).
    static bool TryParseJsonData(std::string_view jsonText, LevelData& out, std::string& error);

    // The registered descriptor whose name is the id without the "mech:" prefix, or null.
    static const BaseMechDescriptor* TryFindMechDescriptorByBlockId(std::string_view blockId);
    // The block id of a registered mech; an unregistered id is a fault.
    static std::string GetBlockId(int mechId);

    // Among the core (or the non-core) blocks, the one with the greatest
    // reqVer, the earlier on a tie; blocks of unknown ids count as non-core.
    const Block* FindBlockWithMaxRequiredVersion(bool forCore) const;
    // Empties the blocks and the versions; the project and the minor version stay.
    void Clear();
};

// The first look at a level text: only its buildVer, to refuse old files
// before the whole record is read.
struct LevelPreviewData {
    int buildVer = 0;

    static bool TryParseJsonData(std::string_view jsonText, LevelPreviewData& out, std::string& error);
};

} // namespace Norvellan::Match3Core
