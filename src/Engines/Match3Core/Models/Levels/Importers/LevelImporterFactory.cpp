/*
 * Builds level importers from JSON text, a file or a backup record. The file route reads the text
 * into a string and then joins the JSON text route, so the two behave alike from there on. No
 * state is kept between calls, and the caller owns the importer it gets.
 */
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"

#include "Engines/Match3Core/Models/Levels/Importers/Backup/BackupLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/JsonLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImportResultCode.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <fstream>
#include <sstream>

namespace Norvellan::Match3Core {

std::unique_ptr<IBaseLevelImporter> LevelImporterFactory::CreateImporterFromJsonText(std::string_view jsonText,
                                                                                     std::string fileName,
                                                                                     int levelPreprod)
{
    return std::make_unique<JsonLevelImporter>(jsonText, std::move(fileName), levelPreprod);
}

std::unique_ptr<IBaseLevelImporter> LevelImporterFactory::CreateImporterFromFile(const std::string& fileName)
{
    // The text is a temporary that dies when this statement ends, so the view handed on is good
    // only while the importer is being built.
    return CreateImporterFromJsonText(ReadLevelFile(fileName), fileName, 0);
}

std::string LevelImporterFactory::ReadLevelFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on file, so it passes the check below and comes
    // back as an empty string.
    if (file)
        text << file.rdbuf();
    if (!file || file.bad())
        throw M3Exception("LevelImporterFactory", "Can't read level file: " + fileName + "!", {},
                          LevelImportResultCode::EMPTY_SOURCE);
    return text.str();
}

std::unique_ptr<IBaseLevelImporter> LevelImporterFactory::CreateImporterFromBackup(const BackupLevelData& backup,
                                                                                   std::string fileName,
                                                                                   int levelPreprod)
{
    return std::make_unique<BackupLevelImporter>(backup, std::move(fileName), levelPreprod);
}

} // namespace Norvellan::Match3Core
