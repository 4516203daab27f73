/*
 * Checks how package marks are set on a library document from the player's progress, and how
 * packages are looked up and compared between documents. A generated JSON document gives each
 * chapter, quest, character and decor its own number range, so a marked package id tells which
 * record caused it. The fixture starts a player world and empties its progress; a test then sets
 * the chapter order, quests or decor choices, parses the document and asks for the marked
 * packages. The last two tests need no player and use small hand-written documents.
 */
#include "Game/Library/Core/LibrariesDataUtil.h"

#include "Game/Library/Core/LibrariesData.h"
#include "Game/Player/Data/PlayerData.h"
#include "Support/PlayerWorld.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace LibrariesDataUtilTests {

namespace {

using Norvellan::Core::BundleLibItem;
using Norvellan::Game::LibrariesData;
using Norvellan::Game::LibrariesDataUtil;
using Norvellan::Game::PlayerData;
using nlohmann::json;

// Eight chapters, listed out of id order; chapter k has the package 100+k,
// the location k (package 200+k) and one quest 300+k (package 400+k), whose
// character 500+k has a default skin (600+k) and another (700+k), and whose
// decor 800+k has a default skin (900+k, "Var_1") and another (1000+k).
// Package 1 ships in the build, package 2 does not; packages are listed by id.
json ChaptersDocument(int lastChapter)
{
    json bundles = json::array();
    // Captures the array by reference, so it has to be called before the array is copied into the
    // returned document.
    auto bundle = [&bundles](int id, bool inBuild = false) {
        bundles.push_back({{"id", id},
                           {"title", "b" + std::to_string(id)},
                           {"inBuild", inBuild},
                           {"file", {{"binary", "b" + std::to_string(id) + ".bundle"}, {"crc", "ab"}}}});
    };
    bundle(1, true);
    bundle(2);
    json chapters = json::array(), locations = json::array(), quests = json::array(), npcs = json::array(),
         npcSkins = json::array(), decors = json::array(), decorSkins = json::array();
    // After sorting by id, chapter k sits at position k - 1, but in this raw list chapter 3 comes
    // first. Tests that edit the JSON before parsing rely on that index 0.
    for (int k : {3, 1, 8, 5, 2, 7, 4, 6}) {
        chapters.push_back({{"id", k},
                            {"bundle", 100 + k},
                            {"location", k},
                            {"quests", json::array({{{"list", json::array({{{"questId", 300 + k}}})}}})}});
    }
    for (int k = 1; k <= 8; ++k) {
        locations.push_back({{"id", k}, {"bundle", 200 + k}});
        quests.push_back({{"id", 300 + k}, {"bundle", 400 + k}, {"decor", 800 + k}});
        npcs.push_back({{"id", 500 + k}, {"quest", 300 + k}});
        npcSkins.push_back({{"id", 600 + k}, {"npc", 500 + k}, {"defaultSkin", true}, {"bundle", 600 + k}});
        npcSkins.push_back({{"id", 700 + k}, {"npc", 500 + k}, {"defaultSkin", false}, {"bundle", 700 + k}});
        decors.push_back({{"id", 800 + k}, {"scenePath", "Room/Decor" + std::to_string(k)}});
        decorSkins.push_back(
            {{"id", 900 + k}, {"decorId", 800 + k}, {"systemId", "Var_1"}, {"defaultDecor", true}, {"bundleId", 900 + k}});
        decorSkins.push_back({{"id", 1000 + k},
                              {"decorId", 800 + k},
                              {"systemId", "Var_2"},
                              {"defaultDecor", false},
                              {"bundleId", 1000 + k}});
        // The ranges 300, 500 and 800 are left out because they number quests, characters and
        // decors, not packages. With packages 1 and 2 this makes 2 + 8 * 7 = 58 packages.
        for (int base : {100, 200, 400, 600, 700, 900, 1000})
            bundle(base + k);
    }
    // Packages were added chapter by chapter (101, 201, 401 and so on). Sorting them by id lets
    // tests compare results with an ascending list, and keeps package 1 at index 0.
    std::sort(bundles.begin(), bundles.end(), [](const json& a, const json& b) { return a["id"] < b["id"]; });
    return {{"version", "t1"},
            {"bundle", bundles},
            {"control", {{"client", {{"lastChapter", lastChapter}}}}},
            {"questChapter", chapters},
            {"location", locations},
            {"quest", quests},
            {"npc", npcs},
            {"npcSkins", npcSkins},
            {"decor", decors},
            {"decorSkins", decorSkins}};
}

// Keeps the order of the result, so comparisons with it also check the order in which packages are
// returned.
std::vector<int> Ids(const std::vector<BundleLibItem*>& bundles)
{
    std::vector<int> ids;
    for (const BundleLibItem* bundle : bundles)
        ids.push_back(bundle->id);
    return ids;
}

// Takes its own copy, so expected ids can be written grouped by chapter and still be compared with
// results in document order.
std::vector<int> Sorted(std::vector<int> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

class LibrariesDataUtilTests : public TestSupport::PlayerWorld {
protected:
    // The base set-up and the start must come first, because the player's record is read from the
    // running world. Clearing quests, chapter order and decor choices afterwards leaves the
    // shipped package as the one thing a start would mark, so each test adds exactly the progress
    // it is about.
    void SetUp() override
    {
        PlayerWorld::SetUp();
        Start();
        record = player->GetData();
        record->quests.currentQuests.clear();
        record->quests.currentChapterOrder = -1;
        record->decorData.decorItems.clear();
    }

    // Points into the player's own data and is not owned here; changes made through it are what
    // the library code sees.
    PlayerData* record = nullptr;
};

// The look-ahead begins at the position equal to the current order. Order 4 with a count of 3
// covers positions 4, 5 and 6, that is chapters 5, 6 and 7, and chapter 7 is dropped because
// lastChapter is 6.
TEST_F(LibrariesDataUtilTests, NextChaptersStopAtLastChapterAndMarkEachChaptersPackages)
{
    auto document = LibrariesData::FromJson(ChaptersDocument(6).dump());
    record->quests.currentChapterOrder = 4;
    // Progress of the current quest is not part of the look-ahead.
    record->quests.currentQuests.push_back({301, Norvellan::Game::QuestData::QuestState::During});

    const auto marked = LibrariesDataUtil::GetBundlesForStartPlusNextChapters(*document, 3);

    // Positions 4 and 5 after sorting by id are chapters 5 and 6.
    EXPECT_EQ(Ids(marked), Sorted({1, 105, 205, 405, 605, 905, 106, 206, 406, 606, 906}));
    // The call sorts the document's own chapter list and records that in a flag, so positions mean
    // the same thing afterwards. Before it, the first chapter in the list was 3.
    EXPECT_TRUE(document->internalQuestChapterIsSortedById);
    EXPECT_EQ(document->questChapter.front().id, 1);
}

TEST_F(LibrariesDataUtilTests, ChapterLookAheadCountsAndBounds)
{
    // Each case gives the chapters expected for one combination of limit, order and count; an
    // empty list means that package 1 stands alone.
    struct Case {
        int lastChapter;
        int currentOrder;
        int count;
        std::vector<int> chapters;
    } cases[] = {
        {6, -1, 2, {1, 2}},   // before the first chapter: from the start
        {6, 2, 0, {}},        // no look-ahead: the shipped package only
        {20, 6, 5, {7, 8}},   // lastChapter past the list stops at its end
        {6, 6, 3, {}},        // already at lastChapter
    };
    for (const Case& c : cases) {
        // A fresh document for each case keeps marks and sorting from carrying over into the next
        // one.
        auto document = LibrariesData::FromJson(ChaptersDocument(c.lastChapter).dump());
        record->quests.currentChapterOrder = c.currentOrder;
        // Package 1 belongs in each expectation because it ships in the build. The bases 700 and
        // 1000 are missing below, since skins that are not default ones are not marked in the
        // look-ahead.
        std::vector<int> expected = {1};
        for (int k : c.chapters)
            for (int base : {100, 200, 400, 600, 900})
                expected.push_back(base + k);
        EXPECT_EQ(Ids(LibrariesDataUtil::GetBundlesForStartPlusNextChapters(*document, c.count)), Sorted(expected))
            << "order " << c.currentOrder << " count " << c.count;
    }
}

TEST_F(LibrariesDataUtilTests, MissingLocationsAndQuestsAreLoggedAndSkipped)
{
    json text = ChaptersDocument(6);
    // The edits go to index 0 of the unsorted JSON, which is chapter 3. Once sorted, the same
    // chapter is at position 2, which is why the call below starts there.
    text["questChapter"][0]["location"] = 77;                                   // chapter 3
    text["questChapter"][0]["quests"][0]["list"].push_back({{"questId", 9999}}); // and a quest nobody has
    auto document = LibrariesData::FromJson(text.dump());

    LibrariesDataUtil::MarkChaptersBundles(*document, 2, 1);

    EXPECT_TRUE(log.Mentions("MarkChapterBundles, location with id 77 not found in chapter id 3"));
    EXPECT_TRUE(log.Mentions("MarkChapterBundles, quest with id 9999 not found"));
    // This call is checked through the flags on the packages themselves, in document order, which
    // is ascending by id.
    std::vector<int> marked;
    for (const BundleLibItem& bundle : document->bundle)
        if (bundle.isMarked)
            marked.push_back(bundle.id);
    // Package 203 is absent because the chapter no longer points to location 3, yet quest 303 is
    // still followed to its packages. Package 1 is absent too: marking chapters alone does not add
    // what ships in the build.
    EXPECT_EQ(marked, Sorted({103, 403, 603, 903}));
}

TEST_F(LibrariesDataUtilTests, StartMarksShippedCurrentQuestsChapterAndChosenVariants)
{
    auto document = LibrariesData::FromJson(ChaptersDocument(6).dump());
    // Quest 302 brings its own package 402 and the default character skin 602, but not its decor's
    // default skin 902. The unknown quest 4242 adds nothing and does not stop the rest.
    record->quests.currentQuests.push_back({302, Norvellan::Game::QuestData::QuestState::During});
    record->quests.currentQuests.push_back({4242, Norvellan::Game::QuestData::QuestState::During}); // not in the document
    // Position 0 is chapter 1. Here the current chapter adds its own package 101 and not its
    // location or quests, unlike the look-ahead.
    record->quests.currentChapterOrder = 0;
    // Decor choices are matched by scene path and variant name. Only the second entry leads to a
    // package: decor 804 with "Var_1" gives 904. "Var_2" of decor 5 exists as package 1005 but is
    // not marked.
    record->decorData.decorItems = {
        {"Room/Decor3", "State_1"},   // a stage: nothing
        {"room/decor4", "var_1"},     // the variant, letter case aside
        {"Room/Decor5", "Var_2"},     // a variant whose skin is not a default one
        {"Room/Decor6", ""},          // nothing chosen
        {"Room/Missing", "Var_1"},    // a decor the document lacks
    };

    const auto marked = LibrariesDataUtil::GetBundlesForStart(*document);

    // 1 shipped; quest 302 and its character's default skin; chapter 1 (position 0); decor 4's "Var_1".
    EXPECT_EQ(Ids(marked), Sorted({1, 402, 602, 101, 904}));
}

TEST_F(LibrariesDataUtilTests, StartWithNothingShippedAndNoProgressIsEmptyAndClearsOldMarks)
{
    json text = ChaptersDocument(6);
    // Index 0 is package 1 because the packages are sorted by id; it is the single one flagged as
    // shipped.
    text["bundle"][0]["inBuild"] = false;
    auto document = LibrariesData::FromJson(text.dump());
    // Marks left from earlier work must not survive, so each package starts out marked and the
    // call has to reset them before it selects.
    for (BundleLibItem& bundle : document->bundle)
        bundle.isMarked = true;

    EXPECT_TRUE(LibrariesDataUtil::GetBundlesForStart(*document).empty());
    EXPECT_TRUE(std::none_of(document->bundle.begin(), document->bundle.end(),
                             [](const BundleLibItem& bundle) { return bundle.isMarked; }));
}

TEST(LibrariesDataUtilDocumentTests, LookupsByIdFindTheLaterOfTwoPackages)
{
    auto document = LibrariesData::FromJson(
        R"({"bundle":[{"id":5,"title":"first"},{"id":6,"title":"other"},{"id":5,"title":"second"}]})");
    // Stops the test on a null result, because the next line reads through the pointer.
    ASSERT_NE(LibrariesDataUtil::GetBundleById(*document, 5), nullptr);
    EXPECT_EQ(LibrariesDataUtil::GetBundleById(*document, 5)->title, "second");
    EXPECT_EQ(LibrariesDataUtil::GetBundleById(*document, 7), nullptr);
}

// The result lists packages of the first document whose checksum differs in the second or which
// the second lacks.
TEST(LibrariesDataUtilDocumentTests, DifferentBundlesCompareCrcTextsExactly)
{
    auto older = LibrariesData::FromJson(R"({"bundle":[
        {"id":1,"file":{"crc":"AB12"}},{"id":2,"file":{"crc":"ab12"}},{"id":3,"file":{"crc":"ff"}},
        {"id":4,"file":{"crc":"10"}}]})");
    auto newer = LibrariesData::FromJson(R"({"bundle":[
        {"id":1,"file":{"crc":"AB12"}},{"id":2,"file":{"crc":"AB12"}},{"id":4,"file":{"crc":"11"}},
        {"id":9,"file":{"crc":"1"}}]})");

    // 2 differs only in letter case, 3 is gone, 4 changed; 1 is the same.
    EXPECT_EQ(Ids(LibrariesDataUtil::GetDifferentBundles(*older, *newer)), (std::vector<int>{2, 3, 4}));
    // With the arguments swapped, package 9 appears because the older document lacks it, and 3
    // disappears because it is not in the first argument.
    EXPECT_EQ(Ids(LibrariesDataUtil::GetDifferentBundles(*newer, *older)), (std::vector<int>{2, 4, 9}));
    EXPECT_TRUE(LibrariesDataUtil::GetDifferentBundles(*older, *older).empty());
}

} // namespace

} // namespace LibrariesDataUtilTests
