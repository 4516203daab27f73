#pragma once

#include "Engines/Match3Core/Models/Levels/BaseLevelImporter.h"

#include <string_view>

namespace Norvellan::Match3Core {

struct LevelData;

// Imports a level file: checks the container, then creates one importer per
// block in file order, the missing-block importers of the always-imported
// mechs in registry order, and the importers' additional importers; hands the
// board area to all; lists the optional mechs the level includes.
//
// Every failure is an M3Exception whose Code() is the loading code:
//   1 "Source JSON is null or empty!"        2 "Source JSON is invalid!"
//   3 "Invalid buildVer!"                    7 "Wrong project (got:X, need:Y)!"
//   4 "CoreVersion N+ required for mech: X!" 5 "Version N+ required for mech: X!"
//   0 "Can't create importer for block: X, for version: N"
//   6 "Can't create importer for missing block: X"
// A block whose data does not hold its record, and a board area or cell index
// out of range, fail with code 2 and a message naming the block or value. A
// failed import leaves nothing behind.
class JsonLevelImporter : public BaseLevelImporter {
public:
    JsonLevelImporter(std::string_view jsonText, std::string fileName, int levelPreprod);

    static void CheckIfOldVersionDetected(std::string_view jsonText);
    static LevelData TryParseJsonData(std::string_view jsonText);
    static void CheckProject(const LevelData& levelData);
    static void CheckIfNewerVersionNeed(const LevelData& levelData);

private:
    void CreateBlockImporters(const LevelData& levelData);
};

} // namespace Norvellan::Match3Core
