/*
 * Reads a level file's container into plain records and answers questions about its blocks. Both
 * parsers turn a LevelFormatError into false plus its text, which leaves the choice of loading
 * code to the caller. Block ids are matched by name against the registered mechs, and that match
 * also decides whether a block counts as core.
 */
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelFileData.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3Core {

namespace Fields = LevelJsonFields;

bool LevelData::TryParseJsonData(std::string_view jsonText, LevelData& out, std::string& error)
{
    try {
        const nlohmann::json root = Fields::ParseObject(jsonText);
        // Filled apart from out and moved there at the end, so a failure halfway leaves the
        // caller's object as it was.
        LevelData data;
        Fields::Read(root, "project", data.project);
        Fields::Read(root, "buildVer", data.buildVer);
        Fields::Read(root, "buildMinorVer", data.buildMinorVer);
        Fields::Read(root, "buildCoreVer", data.buildCoreVer);
        for (const auto& item : Fields::ReadArray(root, "blocks")) {
            if (!item.is_object())
                throw LevelFormatError("a block is not a JSON object");
            Block block;
            Fields::Read(item, "id", block.id);
            Fields::Read(item, "reqVer", block.reqVer);
            // The record is JSON text held in a JSON string; it stays unparsed here and is read
            // later by the block's importer.
            Fields::Read(item, "data", block.data);
            data.blocks.push_back(std::move(block));
        }
        out = std::move(data);
        return true;
    } catch (const LevelFormatError& e) {
        error = e.what();
        return false;
    }
}

bool LevelPreviewData::TryParseJsonData(std::string_view jsonText, LevelPreviewData& out, std::string& error)
{
    try {
        const nlohmann::json root = Fields::ParseObject(jsonText);
        LevelPreviewData data;
        Fields::Read(root, "buildVer", data.buildVer);
        out = data;
        return true;
    } catch (const LevelFormatError& e) {
        error = e.what();
        return false;
    }
}

const BaseMechDescriptor* LevelData::TryFindMechDescriptorByBlockId(std::string_view blockId)
{
    // Both "mech:board" and "board" therefore look for the name "board". Only one prefix is
    // removed, and the match is case-sensitive.
    if (blockId.starts_with(LEGACY_MECH_BLOCK_ID_PREFIX))
        blockId.remove_prefix(LEGACY_MECH_BLOCK_ID_PREFIX.size());
    for (const BaseMechDescriptor* descriptor : BaseM3::Get().Mechs())
        if (descriptor->Name() == blockId)
            return descriptor;
    return nullptr;
}

std::string LevelData::GetBlockId(int mechId)
{
    const BaseMechDescriptor* descriptor = BaseM3::Get().FindMechById(mechId);
    if (descriptor == nullptr)
        throw M3Exception("LevelData", "mech is not registered: " + std::to_string(mechId));
    // The bare name, without the prefix of old files.
    return std::string(descriptor->Name());
}

const LevelData::Block* LevelData::FindBlockWithMaxRequiredVersion(bool forCore) const
{
    const Block* found = nullptr;
    for (const Block& block : blocks) {
        const BaseMechDescriptor* descriptor = TryFindMechDescriptorByBlockId(block.id);
        const bool isCore = descriptor != nullptr && descriptor->IsCore();
        if (isCore != forCore)
            continue;
        // The strict comparison keeps the earlier block: reqVer 2, 5, 5 gives the second one.
        if (found == nullptr || block.reqVer > found->reqVer)
            found = &block;
    }
    // Null when there is no block of the asked kind. The pointer leads into blocks, so it must not
    // be used after that vector changes.
    return found;
}

void LevelData::Clear()
{
    buildVer = 0;
    buildCoreVer = 0;
    blocks.clear();
}

} // namespace Norvellan::Match3Core
