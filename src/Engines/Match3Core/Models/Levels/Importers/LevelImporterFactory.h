#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Norvellan::Match3Core {

class IBaseLevelImporter;
struct BackupLevelData;

// Where level importers come from. Every failure is the importer's coded
// M3Exception; the caller gets no importer.
class LevelImporterFactory {
public:
    static std::unique_ptr<IBaseLevelImporter> CreateImporterFromJsonText(std::string_view jsonText,
                                                                          std::string fileName, int levelPreprod);
    // Reads the whole file; a file that cannot be read fails with code 1.
    static std::unique_ptr<IBaseLevelImporter> CreateImporterFromFile(const std::string& fileName);
    // The file's text, as CreateImporterFromFile reads it (and fails).
    static std::string ReadLevelFile(const std::string& fileName);
    static std::unique_ptr<IBaseLevelImporter> CreateImporterFromBackup(const BackupLevelData& backup,
                                                                        std::string fileName, int levelPreprod);
};

} // namespace Norvellan::Match3Core
