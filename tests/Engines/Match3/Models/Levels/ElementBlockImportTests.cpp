#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Levels/LevelTexts.h"
#include "Engines/Match3/Models/M3.h"
#include "Engines/Match3/Models/Mechs/MechTable.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ElementBlockImportTests {

namespace {

using namespace Norvellan::Match3;
using Norvellan::Match3Core::LevelImporterFactory;
using Norvellan::Match3Core::M3Exception;
namespace Texts = Norvellan::Match3::LevelTexts;

// The level file's newest block version: a version above it is refused as too new.
constexpr int BUILD_VERSION = 84;

// A level with the element's block of that version (no keys: every record
// default) imported into a level model; the text of the fault it raised, or
// empty.
std::string ImportFault(const std::string& blockName, int version)
{
    const std::string text = Texts::Level(Texts::WithBoard({{blockName, version, "{}"}}));
    try {
        Level level;
        level.Import(*LevelImporterFactory::CreateImporterFromJsonText(text, "element.json", 0));
    } catch (const M3Exception& fault) {
        return fault.Message();
    }
    return {};
}

// Every element of the three element families, each at every block version
// its registry row lists, imports as a level block; the versions just
// outside the row's list, and one in each gap of it, are refused by name.
TEST(ElementBlockImportTest, EveryElementRowImportsAtItsVersionsAndNoOther)
{
    const M3 engine;
    int rows = 0;
    for (const MechTableRow& row : MechTable::Rows()) {
        const bool element = row.kind == MechKind::Tile || row.kind == MechKind::CellBlocker ||
                             row.kind == MechKind::Cover;
        if (!element || row.blockVersions.count == 0)
            continue;
        ++rows;
        const std::string name(row.blockName);
        SCOPED_TRACE(name);
        std::set<int> unlisted;
        for (int version : row.blockVersions.Values()) {
            EXPECT_EQ(ImportFault(name, version), "") << "version " << version;
            for (int next : {version - 1, version + 1})
                if (next >= 1 && next <= BUILD_VERSION && !row.blockVersions.Contains(next))
                    unlisted.insert(next);
        }
        for (int version : unlisted)
            EXPECT_EQ(ImportFault(name, version),
                      "Can't create importer for block: " + name + ", for version: " + std::to_string(version));
    }
    // Tiles, cell blockers, covers and board pieces: the generator and the
    // simple tiles among them.
    EXPECT_GE(rows, 40);
}

} // namespace

} // namespace ElementBlockImportTests
