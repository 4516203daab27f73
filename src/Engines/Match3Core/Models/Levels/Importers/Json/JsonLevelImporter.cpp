/*
 * Builds a level from its JSON text inside the constructor, as a fixed run of checks followed by
 * construction. The text is parsed twice, first for buildVer alone and then for the whole
 * container, and the project and versions are compared with the running engine before a block's
 * own record is read. The importers then go into one growing list, which the creators of missing
 * and additional importers can consult through the level importer they are given. A failed step
 * throws, so later steps rely on the earlier ones.
 */
#include "Engines/Match3Core/Models/Levels/Importers/Json/JsonLevelImporter.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Levels/BlockImportFault.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/BaseBlockImporterFactory.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelFileData.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

namespace {

// A plain name, because the static checks have no importer object to give as the sender.
constexpr std::string_view SENDER = "JsonLevelImporter";

[[noreturn]] void Fail(int code, const std::string& message, std::string_view details = {})
{
    throw M3Exception(SENDER, message, details, code);
}

} // namespace

JsonLevelImporter::JsonLevelImporter(std::string_view jsonText, std::string fileName, int levelPreprod)
    : BaseLevelImporter(std::move(fileName), levelPreprod, SENDER)
{
    if (jsonText.empty())
        Fail(LevelImportResultCode::EMPTY_SOURCE, "Source JSON is null or empty!");
    // Comes before the full parse, so a file with buildVer 0 is refused with code 3 even if
    // another key has a wrong type, which would give code 2.
    CheckIfOldVersionDetected(jsonText);
    const LevelData levelData = TryParseJsonData(jsonText);
    // A file of another project that also needs a newer engine is reported with code 7, not 4 or
    // 5.
    CheckProject(levelData);
    CheckIfNewerVersionNeed(levelData);
    CreateBlockImporters(levelData);
    // Needs the finished list, as the area is handed to the added importers too.
    InitBoardArea();
    DefineExtraMechIds();
}

void JsonLevelImporter::CheckIfOldVersionDetected(std::string_view jsonText)
{
    LevelPreviewData preview;
    std::string error;
    if (!LevelPreviewData::TryParseJsonData(jsonText, preview, error))
        Fail(LevelImportResultCode::INVALID_SOURCE, "Source JSON is invalid!", error);
    // An absent or null buildVer keeps its default 0 and ends here as well.
    if (preview.buildVer == 0)
        Fail(LevelImportResultCode::INVALID_BUILD_VERSION, "Invalid buildVer!");
}

LevelData JsonLevelImporter::TryParseJsonData(std::string_view jsonText)
{
    LevelData levelData;
    std::string error;
    if (!LevelData::TryParseJsonData(jsonText, levelData, error))
        Fail(LevelImportResultCode::INVALID_SOURCE, "Source JSON is invalid!", error);
    return levelData;
}

void JsonLevelImporter::CheckProject(const LevelData& levelData)
{
    const std::string_view projectName = BaseM3::Get().ProjectName();
    if (levelData.project != projectName) {
        std::string message = "Wrong project (got:" + levelData.project + ", need:";
        message += projectName;
        message += ")!";
        Fail(LevelImportResultCode::WRONG_PROJECT, message);
    }
}

void JsonLevelImporter::CheckIfNewerVersionNeed(const LevelData& levelData)
{
    const BaseM3& engine = BaseM3::Get();
    // In files of the older layout the board block carries a legacy version, which cannot be
    // measured against CoreVersion, so the core check is left out.
    if (levelData.buildCoreVer > 0) {
        const LevelData::Block* block = levelData.FindBlockWithMaxRequiredVersion(true);
        // Testing the greatest reqVer covers the rest: with core blocks at 3 and 7 and CoreVersion
        // 5, the 7 refuses the level. An equal version passes, and null means there is no core
        // block.
        if (block != nullptr && block->reqVer > engine.CoreVersion())
            Fail(LevelImportResultCode::CORE_VERSION_REQUIRED, "CoreVersion " + std::to_string(block->reqVer) + "+ required for mech: " + block->id + "!");
    }
    // Blocks of unknown ids take part here, so a mech added in a newer engine is reported as code
    // 5 before the factory could answer with code 0.
    const LevelData::Block* block = levelData.FindBlockWithMaxRequiredVersion(false);
    if (block != nullptr && block->reqVer > engine.Version())
        Fail(LevelImportResultCode::VERSION_REQUIRED, "Version " + std::to_string(block->reqVer) + "+ required for mech: " + block->id + "!");
}

void JsonLevelImporter::CreateBlockImporters(const LevelData& levelData)
{
    const bool legacyBoardMode = levelData.buildCoreVer == 0;
    for (const LevelData::Block& block : levelData.blocks) {
        auto importer = BaseBlockImporterFactory::CreateBlockImporter(block.id, block.reqVer, legacyBoardMode);
        BlockImportFault::Reading(block.id, [&] {
            try {
                importer->LoadSourceJsonText(block.data);
            } catch (const M3Exception&) {
                // Rethrown unchanged; the handler below would otherwise replace its code with
                // INVALID_SOURCE.
                throw;
            } catch (const std::exception& e) {
                // The record's reader refused the text (LevelFormatError, or a
                // JSON library error from a record that reads with it).
                const M3Exception fault(SENDER, "Source JSON is invalid for block: " + block.id + " (" + e.what() + ")!",
                                        {}, LevelImportResultCode::INVALID_SOURCE);
                throw BlockImportFault(fault, block.id, e.what(), std::nullopt);
            }
        });
        // Joins the list only after its record has loaded.
        AppendBlockImporter(std::move(importer));
    }

    // Runs after the file's own blocks, so HasMech can tell which mechs still lack an importer.
    for (const BaseMechDescriptor* descriptor : BaseM3::Get().Mechs()) {
        if (descriptor->InLevelIncludingPolicy() != InLevelIncludingPolicy::Always
            || descriptor->LevelDataImportingPolicy() != LevelDataImportingPolicy::Always || HasMech(descriptor->Id()))
            continue;
        std::unique_ptr<IBlockImporter> importer;
        try {
            importer = descriptor->CreateMissingDataBlockImporter(*this);
        } catch (const MechNotImplementedException&) {
            // A mech with no way to do without its block (the board, turns...):
            // the file lacks a block it must have.
        }
        // Covers both a creator that returned null and one that threw above.
        if (!importer) {
            std::string message = "Can't create importer for missing block: ";
            message += descriptor->Name();
            Fail(LevelImportResultCode::MISSING_BLOCK_IMPORTER, message);
        }
        AppendBlockImporter(std::move(importer));
    }

    // The count is taken before the loop, so importers added here are not asked in turn: with 5
    // importers at the start, one appended at index 5 is not visited. The list is fetched again on
    // each round because appending can move its storage.
    const std::size_t count = BlockImporters().size();
    for (std::size_t i = 0; i < count; ++i)
        for (auto& additional : BlockImporters()[i]->EnumerateAdditionalImporters(*this))
            if (additional)
                AppendBlockImporter(std::move(additional));
}

} // namespace Norvellan::Match3Core
