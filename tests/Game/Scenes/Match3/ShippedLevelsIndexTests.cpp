/*
 * Compares the index of shipped levels with one rebuilt from the shipped library and level folder,
 * and checks the building rules on a small folder of its own. Build keeps the library's levels
 * whose file is present, Write turns the result into text, and the second test parses that text
 * back to look at the entries.
 */
#include "Game/Scenes/Match3/ShippedLevelsIndex.h"

#include "CommonCore/Storage/UniversalFile.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Support/TempDir.h"
#include "Json/Json.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace ShippedLevelsIndexTests {

namespace {

using namespace Norvellan;
using Game::ShippedLevelsIndex;

Game::LevelLibItem Level(int order, std::string file)
{
    Game::LevelLibItem item;
    item.order = order;
    item.file = std::move(file);
    return item;
}

TEST(ShippedLevelsIndexTest, TheShippedIndexIsWhatTheShippedLibraryAndLevelsGive)
{
    const std::string source = std::string(QM_SOURCE_DIR);
    const auto library
        = Game::LibrariesData::FromJson(Core::UniversalFile::LoadText(source + "/content/library/src/Library_en.json"));
    const Helpers::LevelsCacheInfo index = ShippedLevelsIndex::Build(*library, source + "/content/levels");
    ASSERT_FALSE(index.levels.empty());
    // The whole text is compared, so a change of order or spacing fails as well as a changed
    // level.
    EXPECT_EQ(Core::UniversalFile::LoadText(source + "/content/levels/" + Helpers::LevelsCacheInfo::FILE_NAME),
              ShippedLevelsIndex::Write(index))
        << "regenerate it: qm-data levels-index content/library/src/Library_en.json > content/levels/"
        << Helpers::LevelsCacheInfo::FILE_NAME;
}

TEST(ShippedLevelsIndexTest, ListsOnlyLevelsWhoseFlatFileTheFolderHoldsAndReadsBack)
{
    TestSupport::TempDir folder;
    for (const char* name : {"level_3_a.json", "b.json", "event.json"})
        std::ofstream(folder.Path() / name) << "{}";
    Game::LibrariesData library;
    // Slashes become underscores in the flat name: level/3/a.json is found as level_3_a.json.
    // Order 5 is dropped although b.json exists, since its path is ../b.json; order 7 names the
    // same file plainly and stays.
    library.level = {Level(3, "level/3/a.json"), Level(4, "missing.json"), Level(5, "../b.json"), Level(6, ""),
                     Level(7, "b.json")};
    library.eventLevel = {Level(0, "event.json")};

    const Helpers::LevelsCacheInfo index = ShippedLevelsIndex::Build(library, folder.Path());
    auto read = Engine::Json::FromJson<Helpers::LevelsCacheInfo>(ShippedLevelsIndex::Write(index));
    read.Init();
    ASSERT_EQ(read.levels.size(), 2u);
    EXPECT_EQ(read.levels[0].level, 3);
    EXPECT_EQ(read.levels[0].fileName, "level/3/a.json");
    EXPECT_EQ(read.levels[1].level, 7);
    ASSERT_EQ(read.eventLevels.size(), 1u);
    EXPECT_TRUE(read.eventLevelsFilesHash.count("event.json"));
    EXPECT_FALSE(read.levelsFilesHash.count("missing.json"));

    const Helpers::LevelsCacheInfo empty = ShippedLevelsIndex::Build(Game::LibrariesData{}, folder.Path());
    // An empty library still writes both arrays, even with files in the folder.
    EXPECT_EQ(ShippedLevelsIndex::Write(empty), "{\n  \"levels\": [],\n  \"eventLevels\": []\n}\n");
}

} // namespace

} // namespace ShippedLevelsIndexTests
