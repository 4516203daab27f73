/*
 * Reads the JSON descriptions of cached levels and bundles and checks what happens to missing,
 * unknown and repeated entries. For levels, reading fills only the lists, and Init then builds the
 * sets of file names from them.
 */
#include "CommonCore/Assets/BundlesCacheInfo.h"
#include "CommonCore/Json/JsonUtility.h"
#include "Helpers/LevelsCacheInfo.h"

#include <gtest/gtest.h>

namespace CacheInfoTests {

namespace {

using Norvellan::Core::JsonUtility;
using Norvellan::Core::BundlesCacheInfo;
using Norvellan::Helpers::LevelsCacheInfo;

TEST(CacheInfoTests, LevelsDescriptionReadsAndInitFillsTheNameSets)
{
    // Two levels share one file, so the set built later has one name for two entries; the unknown
    // "extra" field is skipped.
    auto info = JsonUtility::FromJson<LevelsCacheInfo>(
        R"({"levels":[{"level":1,"fileName":"main/1.json"},{"level":2,"fileName":"main/1.json"}],
            "eventLevels":[{"level":5,"fileName":"ev/5.json","extra":true}]})");
    ASSERT_EQ(info.levels.size(), 2u);
    EXPECT_EQ(info.levels[1].level, 2);
    EXPECT_TRUE(info.levelsFilesHash.empty());
    info.Init();
    EXPECT_EQ(info.levelsFilesHash, (std::unordered_set<std::string>{"main/1.json"}));
    EXPECT_EQ(info.eventLevelsFilesHash, (std::unordered_set<std::string>{"ev/5.json"}));
    info.levels.push_back({3, "main/3.json"});
    // The sets are a snapshot: a level added after Init is not in them until Init runs again.
    EXPECT_FALSE(info.levelsFilesHash.contains("main/3.json"));

    auto partial = JsonUtility::FromJson<LevelsCacheInfo>(R"({"eventLevels":[]})");
    EXPECT_TRUE(partial.levels.empty());
    // The sets are not part of the file.
    EXPECT_EQ(Engine::Json::ToJson(info).find("Hash"), std::string::npos);
}

TEST(CacheInfoTests, BundlesDescriptionReads)
{
    auto info = JsonUtility::FromJson<BundlesCacheInfo>(R"({"bundles":[{"id":7,"fileName":"ui_common"},{"id":8}]})");
    ASSERT_EQ(info.bundles.size(), 2u);
    EXPECT_EQ(info.bundles[0].id, 7);
    EXPECT_EQ(info.bundles[0].fileName, "ui_common");
    // An entry without a file name is kept and reads as an empty string.
    EXPECT_EQ(info.bundles[1].fileName, "");
    EXPECT_TRUE(JsonUtility::FromJson<BundlesCacheInfo>("{}").bundles.empty());
}

} // namespace

} // namespace CacheInfoTests
