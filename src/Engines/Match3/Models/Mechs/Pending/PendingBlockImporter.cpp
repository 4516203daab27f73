/*
 * Keeps a block's JSON text whole together with its version, so that level data can take it later.
 * The text comes either from source JSON, which is checked first, or from a backup, which replaces
 * the whole record.
 */
#include "Engines/Match3/Models/Mechs/Pending/PendingBlockImporter.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

PendingBlockImporter::PendingBlockImporter(int relatedMechId, int blockVersion) : _relatedMechId(relatedMechId)
{
    _data.version = blockVersion;
}

void PendingBlockImporter::LoadSourceJsonText(std::string_view sourceJsonText)
{
    // The parsed result is dropped; the call is made for the exception it raises, before the
    // stored text is touched.
    Match3Core::LevelJsonFields::ParseObject(sourceJsonText);
    _data.jsonText = std::string(sourceJsonText);
}

void PendingBlockImporter::LoadSourceBackup(const Match3Core::IBlockData* sourceBackup)
{
    // Without a backup the text is emptied but the version given at construction stays.
    if (sourceBackup == nullptr) {
        _data.jsonText.clear();
        return;
    }
    const auto* data = dynamic_cast<const PendingBlockData*>(sourceBackup);
    if (data == nullptr)
        throw Match3Core::M3Exception(*this, "backup record is not a pending block record");
    // This copies the version as well, so BlockVersion() may differ afterwards from the
    // constructor's value.
    _data = *data;
}

std::vector<std::unique_ptr<Match3Core::IBlockImporter>> PendingBlockImporter::EnumerateAdditionalImporters(
    Match3Core::IBaseLevelImporter& /*levelImporter*/)
{
    return {};
}

void PendingBlockImporter::Dispose()
{
    _data.jsonText.clear();
    _boardArea = Match3Core::GridRect::ZERO;
}

std::string PendingBlockImporter::GetM3SenderTitle() const
{
    return "PendingBlockImporter(" + std::to_string(_relatedMechId) + "," + std::to_string(_data.version) + ")";
}

} // namespace Norvellan::Match3
