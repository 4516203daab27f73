/*
 * Small JSON documents are parsed and run through the avatar, dialogue, NPC and NPC skin libraries
 * to pin down their lookups, the links between their records and their validation. The libraries
 * are shared singletons, so the fixture loads one document into all the libraries on the list and
 * empties them when a test ends. Validation tests skip that load: they hand a parsed document
 * straight to TestDataValidity and count what it wrote to a captured log.
 */
#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Catalogues/AvatarsLibrary.h"
#include "Game/Library/Catalogues/DialogLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/NpcLibrary.h"
#include "Game/Library/Catalogues/NpcSkinLibrary.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <string>

namespace CharacterLibraryTests {

namespace {

using namespace Norvellan::Game;

class CharacterLibraryTests : public ::testing::Test {
protected:
    // The result is dropped; the call makes sure the list exists before a test body asks for a
    // library.
    CharacterLibraryTests() { LibraryList::Instance(); }
    // The libraries outlive the test, so records left here would show up in the next one.
    ~CharacterLibraryTests() override { LibraryList::Instance().ClearData(); }

    LibrariesData& Load(const std::string& text)
    {
        _document = LibrariesData::FromJson(text);
        // Loading the whole list from one document lets links across sections resolve, such as a
        // skin to its bundle and to its NPC.
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*_document);
        return *_document;
    }

    // Keeps the last document alive. The next Load replaces it, so a reference returned by an
    // earlier Load must not be used afterwards.
    std::shared_ptr<LibrariesData> _document;
};

TEST_F(CharacterLibraryTests, RepeatedScenePathsAreEachReportedAgainstTheFirst)
{
    TestSupport::LogCapture log;
    auto document = LibrariesData::FromJson(R"({"npc":[{"id":1,"scenePath":"Room/Cat"},{"id":2,"scenePath":""},
        {"id":3,"scenePath":"Room/Cat"},{"id":4,"scenePath":""},{"id":5,"scenePath":"Room/Cat"},{"id":6,"scenePath":"room/cat"}]})");
    // Ids 3 and 5 are both paired with id 1, the first holder, so 5 is not reported against 3.
    // Empty paths never clash, and "room/cat" counts as a different path here although
    // GetItemByPath ignores case.
    EXPECT_FALSE(NpcLibrary::Instance()->TestDataValidity(*document));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Дублируется scenePath в npcId=3 и npcId=1"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Дублируется scenePath в npcId=5 и npcId=1"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Дублируется scenePath"), 2);
    // A missing scenePath behaves like an empty one: ids 2 and 3 do not clash.
    auto distinct = LibrariesData::FromJson(R"({"npc":[{"id":1,"scenePath":"a"},{"id":2},{"id":3}]})");
    EXPECT_TRUE(NpcLibrary::Instance()->TestDataValidity(*distinct));
}

TEST_F(CharacterLibraryTests, CharacterAndSkinLookups)
{
    Load(R"({"bundle":[{"id":40,"title":"npc_cat_winter"}],
        "npc":[{"id":1,"scenePath":"Room/Cat","quest":7},{"id":2,"quest":7},{"id":3,"scenePath":"Room/Dog","quest":8}],
        "npcSkins":[{"id":9,"npc":1,"defaultSkin":true},{"id":4,"npc":1,"systemId":"cat_winter","bundle":40},
                    {"id":6,"npc":1,"defaultSkin":true},{"id":5,"npc":3},
                    {"id":8,"npc":3,"price":[{"id":1,"data":{"currency":[{"currencyID":2,"count":15}]}}]}]})");
    NpcLibrary& npcs = *NpcLibrary::Instance();
    EXPECT_EQ(npcs.GetItemByPath("room/CAT")->id, 1);
    // NPC 2 has no path, yet an empty path finds nobody.
    EXPECT_EQ(npcs.GetItemByPath(""), nullptr);
    EXPECT_EQ(npcs.GetItemByPath("Room/Bird"), nullptr);
    const auto byQuest = npcs.EnumerateItemsByQuest(7);
    ASSERT_EQ(byQuest.size(), 2u);
    EXPECT_EQ(byQuest[1]->id, 2);

    NpcSkinLibrary& skins = *NpcSkinLibrary::Instance();
    std::vector<std::int32_t> ids;
    // Document order is 9, 4, 6; the skins come back by ascending id.
    for (auto* skin : skins.EnumerateItemsForNpc(1))
        ids.push_back(skin->id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{4, 6, 9}));
    ids.clear();
    for (auto* skin : skins.EnumerateDefaultItemsForNpc(1))
        ids.push_back(skin->id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{6, 9}));
    auto* package = Norvellan::Core::BundleLibrary::Instance()->GetItem(40);
    ASSERT_NE(package, nullptr);
    EXPECT_EQ(skins.GetItemByBundle(*package)->id, 4);
    EXPECT_EQ(skins.GetItem(4)->AssetBundle(), package);
    EXPECT_EQ(skins.GetItem(8)->GetNpcLibItem(), npcs.GetItem(3));
    EXPECT_EQ(skins.GetItem(8)->GetPrice().GetHard(), 15);

    // A skin reward names the small preview of its package.
    NpcSkinDropItem reward(1, 4);
    // The flag is read right after SetSprite, so the callback has to run before that call returns.
    bool done = false;
    reward.SetSprite([&done] { done = true; });
    EXPECT_TRUE(done);
    // The sprite name is "preview_small_" plus the skin's systemId, and the package name is the
    // title of bundle 40.
    EXPECT_EQ(*reward.GetPreview(), (PreviewPicture{EPreviewSource::Package, "preview_small_cat_winter", "npc_cat_winter"}));
    // No skin 77 exists: an empty callback is accepted and the preview stays unset.
    NpcSkinDropItem unknown(1, 77);
    unknown.SetSprite({});
    EXPECT_FALSE(unknown.GetPreview());
}

TEST_F(CharacterLibraryTests, EmptyDialogueLinesAreReported)
{
    TestSupport::LogCapture log;
    auto document = LibrariesData::FromJson(R"({"dialog":[
        {"id":1,"phrases":[{"text":["hi"]},{"text":["", "there"]},{"text":["bye"]}]},{"id":2,"phrases":[{"text":["ok"]}]}]})");
    // One empty line among several is enough to fail a phrase: ["", "there"] gives a single report
    // for dialogue 1.
    EXPECT_FALSE(DialogLibrary::Instance()->TestDataValidity(*document));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Диалог id: 1 - пустая фраза!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "пустая фраза"), 1);
}

TEST_F(CharacterLibraryTests, RandomAvatar)
{
    TestSupport::ScriptedRandom random;
    Load(R"({"avatars":[{"id":1},{"id":2},{"id":3,"paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"bank","data":{"count":1,"bankId":12}}}}}]})");
    // The scripted draw of 2 is used as an index, giving the third avatar. The recorded bounds are
    // 0 and the list size 3, so the upper bound is exclusive.
    random.ints = {2};
    AvatarsLibItem* avatar = AvatarsLibrary::Instance()->GetRandomAvatar();
    EXPECT_EQ(avatar->id, 3);
    EXPECT_EQ(random.intBounds.back(), std::make_pair(0, 3));
    EXPECT_EQ(avatar->paidSettings.paidData.paidMethod.data.bankId, 12);

    // With nothing to draw from, the call throws instead of returning null; reaching ADD_FAILURE
    // means it returned.
    LibraryList::Instance().ClearData();
    Load(R"({"avatars":[]})");
    try {
        AvatarsLibrary::Instance()->GetRandomAvatar();
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Avatars list is empty!");
    }
}

} // namespace

} // namespace CharacterLibraryTests
