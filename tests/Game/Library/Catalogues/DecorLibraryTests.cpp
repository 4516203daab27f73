/*
 * One shared JSON document links bundles, locations, rooms, decors and decor skins, and the tests
 * follow those links through the libraries' lookups. A decor leads to its room and on to a
 * location, while a skin leads to its decor and its bundle; broken links in the data show what
 * comes back when a step fails. Ownership tests add a player save, which has to be set before the
 * skins are queried. Validation tests work on parsed documents without loading them, and errors
 * are checked by counting captured log messages.
 */
#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/LocationLibrary.h"
#include "Game/Library/Catalogues/RoomLibrary.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Support/LibraryDocumentFixture.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace DecorLibraryTests {

namespace {

using namespace Norvellan::Game;

// Decor 1 "Hall/Lamp" (room 1 in location 2), decor 2 "Hall/Sofa" (room 3,
// location not assigned); skin 13 names a decor that does not exist.
constexpr const char* DOCUMENT = R"({
    "bundle":[{"id":40,"title":"lamp_states"},{"id":41,"title":"hall"}],
    "location":[{"id":2,"gameName":"location_hall","bundle":41,"defaultDuringBundle":99}],
    "room":[{"id":1,"roomName":"Hall_1","location":2},{"id":3,"roomName":"hall_2"},
            {"id":5,"roomName":"Garden_1"},{"id":7,"roomName":"Garden_2"}],
    "decor":[{"id":1,"scenePath":"Location/Hall/Lamp","roomId":1,"size":1,
              "texts":[{"npc":4,"type":"stage","before":["a","b"]},{"npc":5,"type":"var","before":["c"]},
                       {"npc":6,"type":"stage","before":["d"]}]},
             {"id":2,"scenePath":"Location/Hall/Sofa","roomId":3}],
    "decorSkins":[{"id":10,"decorId":1,"systemId":"State_1","defaultDecor":true,"bundleId":40},
                  {"id":11,"decorId":1,"systemId":"Var_1","bundleId":40,
                   "paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"coins","data":{"count":50,"bankId":3}}}}},
                  {"id":12,"decorId":1,"systemId":"","defaultDecor":true},
                  {"id":13,"decorId":9,"systemId":"State_1","defaultDecor":true,"bundleId":40},
                  {"id":14,"decorId":2,"systemId":"State_1","bundleId":41,
                   "paidSettings":{"isPaid":false,"paidData":{"paidMethod":{"type":"coins","data":{"count":70,"bankId":4}}}}}]})";

using DecorLibraryTests = TestSupport::LibraryDocumentFixture;

TEST_F(DecorLibraryTests, DecorLookupsAndDerivedValues)
{
    Load(DOCUMENT);
    DecorLibrary& decors = *DecorLibrary::Instance();
    // The whole scenePath is the key and letter case is ignored, unlike in the duplicate check of
    // TestDataValidity, where "A" and "a" are two paths.
    DecorLibItem* lamp = decors.GetItemByScenePath("location/HALL/lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->id, 1);
    EXPECT_EQ(decors.GetItemByScenePath("Location/Hall/Chair"), nullptr);
    EXPECT_EQ(lamp->AssetPath(), "Assets/Artdes/Location/Hall/Lamp");
    // The document stores size as the number 1, which reads back as Big.
    EXPECT_EQ(lamp->size, DecorSize::Big);

    std::vector<std::string> stage;
    // Variants are flattened: every string in "before" becomes its own entry carrying its npc. Npc
    // 4 with ["a","b"] gives 4a and 4b, npc 5 is dropped because its type is "var", and npc 6
    // gives 6d.
    for (const auto& variant : lamp->EnumerateStageVariants())
        stage.push_back(std::to_string(variant.npc) + variant.before);
    EXPECT_EQ(stage, (std::vector<std::string>{"4a", "4b", "6d"}));
    ASSERT_EQ(lamp->EnumerateVarVariants().size(), 1u);
    // Type names are matched by exact case, so "Stage" finds none of the "stage" texts.
    EXPECT_TRUE(lamp->EnumerateVariantsOfType("Stage").empty());

    EXPECT_EQ(lamp->PreviewSpriteName("Var_1", DecorSpriteType::Preview), "Assets/Artdes/Location/Hall/Lamp/Var_1_preview.png");
    EXPECT_EQ(lamp->PreviewSpriteName("Var_1", DecorSpriteType::Card), "Assets/Artdes/Location/Hall/Lamp/Var_1_card.png");
    // A sprite type other than Preview or Card adds neither a suffix nor the .png extension,
    // leaving the bare path.
    EXPECT_EQ(lamp->PreviewSpriteName("Var_1", static_cast<DecorSpriteType>(5)), "Assets/Artdes/Location/Hall/Lamp/Var_1");

    LocationLibItem* hall = LocationLibrary::Instance()->GetItem(2);
    // Decor 1 names room 1, and room 1 names location 2; the same record is reached, not an equal
    // copy.
    EXPECT_EQ(lamp->Location(), hall);
    EXPECT_EQ(hall->AssetBundle(), Norvellan::Core::BundleLibrary::Instance()->GetItem(41));
    // Bundle 99 is not in the document, so the dangling id resolves to null.
    EXPECT_EQ(hall->DuringBundle(), nullptr);

    // A room without a location is reported and gives none.
    TestSupport::LogCapture log;
    // Decor 2 stands in room 3, which has no location. The message names the room, not the decor
    // that was asked.
    EXPECT_EQ(decors.GetItem(2)->Location(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Not assigned location for room id = 3"), 1);
}

TEST_F(DecorLibraryTests, ScenePathMapIsRebuiltAfterANewDocument)
{
    Load(DOCUMENT);
    // This lookup has to come before the second Load: it puts the path map to use with the old
    // document, so a map that outlived the reload would still find the lamp below.
    ASSERT_NE(DecorLibrary::Instance()->GetItemByScenePath("Location/Hall/Lamp"), nullptr);
    Load(R"({"decor":[{"id":5,"scenePath":"Location/Hall/Clock","roomId":1}]})");
    EXPECT_EQ(DecorLibrary::Instance()->GetItemByScenePath("Location/Hall/Lamp"), nullptr);
    EXPECT_EQ(DecorLibrary::Instance()->GetItemByScenePath("location/hall/clock")->id, 5);
}

TEST_F(DecorLibraryTests, SkinQueriesSkipSkinsWithoutTheirDecor)
{
    Load(DOCUMENT);
    DecorSkinLibrary& skins = *DecorSkinLibrary::Instance();
    // The key is the decor id together with the systemId, compared without case.
    EXPECT_EQ(skins.GetItem(1, "var_1")->id, 11);
    EXPECT_EQ(skins.GetItem(1, "State_2"), nullptr);
    // Skin 13 does match decor 9 and "State_1", but decor 9 does not exist, so the skin is hidden
    // from this lookup and from the default and list queries below.
    EXPECT_EQ(skins.GetItem(9, "State_1"), nullptr);
    // Skins 10 and 12 are both marked default; 10 is the one returned.
    EXPECT_EQ(skins.GetDefaultItem(1)->id, 10);
    EXPECT_EQ(skins.GetDefaultItem(9), nullptr);
    EXPECT_TRUE(skins.EnumerateItemsForDecor(9).empty());
    std::vector<std::int32_t> ids;
    // Skin 12 is listed in spite of its empty systemId, since the list depends on the decor alone.
    for (auto* skin : skins.EnumerateItemsForDecor(1))
        ids.push_back(skin->id);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{10, 11, 12}));

    // Lookup by skin id goes through the base class by name, because a GetItem declared in a
    // derived class hides the base's overloads in C++.
    const DecorSkinLibItem& paid = *skins.BaseItemListLibrary::GetItem(11);
    const DecorSkinLibItem& free = *skins.BaseItemListLibrary::GetItem(14);
    EXPECT_EQ(paid.PriceCount(), 50);
    EXPECT_EQ(paid.BankId(), 3);
    // Skin 14 carries a count of 70 and bank 4 but has isPaid false. PriceCount and BankId honour
    // that flag and give 0, while the GetData pair returns the stored numbers regardless.
    EXPECT_EQ(free.PriceCount(), 0);
    EXPECT_EQ(free.BankId(), 0);
    EXPECT_EQ(free.GetDataCount(), 70);
    EXPECT_EQ(free.GetDataBankId(), 4);

    // The systemId selects skin 11 and the default flag selects skin 10; both name bundle 40, so
    // the two searches meet at one record.
    EXPECT_EQ(DecorSkinLibrary::FindBundleById(1, "VAR_1"), Norvellan::Core::BundleLibrary::Instance()->GetItem(40));
    EXPECT_EQ(DecorSkinLibrary::FindDefaultBundleById(1), Norvellan::Core::BundleLibrary::Instance()->GetItem(40));
    TestSupport::LogCapture log;
    EXPECT_EQ(DecorSkinLibrary::FindBundleById(1, "Var_2"), nullptr);
    // Decor 2 does have skin 14, but it is not marked default, so this is null with an error of
    // its own wording.
    EXPECT_EQ(DecorSkinLibrary::FindDefaultBundleById(2), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Для декора id=1 нет скина Var_2"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Для декора id=2 нет дефолтного скина"), 1);
}

TEST_F(DecorLibraryTests, SkinOwnershipReadsTheSaveIgnoringCase)
{
    Load(DOCUMENT);
    Player player;
    auto data = std::make_unique<PlayerData>();
    // Both the path and the skin names differ in case from the document, so the ownership checks
    // succeed only if both comparisons ignore case.
    DecorData::DecorItem lamp("location/hall/LAMP", "Var_1");
    lamp.skins = {"state_1", "VAR_1"};
    data->decorData.decorItems.push_back(lamp);
    // A second entry for the same decor, without Var_1. Skin 11 must still count as owned, so a
    // later entry may not override an earlier one.
    DecorData::DecorItem later("Location/Hall/Lamp", "State_1");
    later.skins = {"State_1"};
    data->decorData.decorItems.push_back(later);
    // The save moves into the player here, so data is empty afterwards. The queries below take
    // just a skin id and find the save without being handed the player.
    player.SetData(std::move(data));

    DecorSkinLibrary& skins = *DecorSkinLibrary::Instance();
    EXPECT_TRUE(skins.IsUserHasSkin(10));
    EXPECT_TRUE(skins.IsUserHasSkin(11));
    EXPECT_FALSE(skins.IsUserHasSkin(14)); // its decor has no entry
    EXPECT_FALSE(skins.IsUserHasSkin(13)); // its decor does not exist
    TestSupport::LogCapture log;
    // An id with no skin behind it counts as owned and is logged. That differs from skin 13, which
    // exists but lacks its decor and counts as not owned.
    EXPECT_TRUE(skins.IsUserHasSkin(77));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Decor skin id is null 77"), 1);
}

TEST_F(DecorLibraryTests, PaidMethodNames)
{
    // The platforms flag decides what "ads" means, so a document has to be loaded before the names
    // are translated.
    Load(R"({"control":{"client":{"adConversion":{"platforms":false}}}})");
    using Type = DecorSkinLibItem::ESkinType;
    EXPECT_EQ(DecorSkinLibItem::GetSkinTypeByName("none"), Type::None);
    EXPECT_EQ(DecorSkinLibItem::GetSkinTypeByName("ads"), Type::Ads);
    EXPECT_EQ(DecorSkinLibItem::GetSkinTypeByName("coins"), Type::Coins);
    EXPECT_EQ(DecorSkinLibItem::GetSkinTypeByName("inapp"), Type::InApp);
    // Names must match exactly: a capital letter, an empty name and an unlisted word all throw,
    // with the name repeated in the message.
    for (const std::string name : {"Ads", "", "bank"}) {
        try {
            DecorSkinLibItem::GetSkinTypeByName(name);
            ADD_FAILURE() << name;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), "unknown paid method type name: " + name);
        }
    }
    // The same name now yields another type, so the flag is consulted at the time of the call and
    // not fixed by the first one.
    Load(R"({"control":{"client":{"adConversion":{"platforms":true}}}})");
    EXPECT_EQ(DecorSkinLibItem::GetSkinTypeByName("ads"), Type::AdsToCoins);
    // This skin belongs to no library; its state follows from the type name alone, through the
    // same ads rule.
    DecorSkinLibItem skin;
    skin.paidSettings.paidData.paidMethod.type = "ads";
    EXPECT_EQ(skin.GetStateByPaidMethodType(), Type::AdsToCoins);
}

TEST_F(DecorLibraryTests, RoomByName)
{
    Load(DOCUMENT);
    RoomLibrary& rooms = *RoomLibrary::Instance();
    // The exact spelling "Garden_1" leads to room 7, whose own name is Garden_2. Any change to the
    // lookup must keep this case ahead of the caseless search, which finds room 5 for "garden_1".
    EXPECT_EQ(rooms.GetItemByName("Garden_1")->id, 7);
    EXPECT_EQ(rooms.GetItemByName("garden_1")->id, 5);
    EXPECT_EQ(rooms.GetItemByName("HALL_2")->id, 3);
    EXPECT_EQ(rooms.GetItemByName("Hall_9"), nullptr);
    EXPECT_EQ(rooms.GetItem(1)->GetInitialBundle(), nullptr);
}

TEST_F(DecorLibraryTests, DecorValidation)
{
    TestSupport::LogCapture log;
    auto repeated = LibrariesData::FromJson(R"({"decor":[{"id":1,"scenePath":"A","roomId":1},{"id":2,"scenePath":"","roomId":1},
        {"id":3,"scenePath":"A","roomId":0},{"id":4,"scenePath":"","roomId":1},{"id":5,"scenePath":"a","roomId":1}]})");
    // Decor 3 has two faults, a repeated path and room 0, and both are logged, so the check does
    // not stop at the first. The empty paths of 2 and 4 do not clash, nor does "a" with "A".
    EXPECT_FALSE(DecorLibrary::Instance()->TestDataValidity(*repeated));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Дублируется scenePath в decorId=3 и decorId=1"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Дублируется scenePath"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Декор id: 3 - комната не заполнена!"), 1);

    // Missing paths alone do not fail a document as long as the rooms are filled in.
    auto emptyPaths = LibrariesData::FromJson(R"({"decor":[{"id":1,"roomId":1},{"id":2,"roomId":2}]})");
    EXPECT_TRUE(DecorLibrary::Instance()->TestDataValidity(*emptyPaths));
    auto noRoom = LibrariesData::FromJson(R"({"decor":[{"id":1,"roomId":0},{"id":2,"roomId":0}]})");
    EXPECT_FALSE(DecorLibrary::Instance()->TestDataValidity(*noRoom));
    // The log has been collecting since the top of the test. Decor 2 of the first document had a
    // room, so this one message can come only from noRoom.
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Декор id: 2 - комната не заполнена!"), 1);

    // A skin without bundleId is reported for each such id, and one of them is enough to fail the
    // document.
    auto skins = LibrariesData::FromJson(R"({"decorSkins":[{"id":1,"bundleId":4},{"id":2},{"id":3}]})");
    EXPECT_FALSE(DecorSkinLibrary::Instance()->TestDataValidity(*skins));
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Скин декора id: 2 - нет бандла!"), 1);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "Скин декора id: 3 - нет бандла!"), 1);
}

TEST_F(DecorLibraryTests, PreviewOfAStateWithoutASkinCallsBackWithNone)
{
    Load(DOCUMENT);
    TestSupport::LogCapture log;
    int calls = 0;
    // Starts as true so that the false expected below proves the callback was handed a null
    // sprite.
    bool gotSprite = true;
    // No skin of decor 1 has the systemId Var_7. The failure still reaches the caller through the
    // callback, once and before the call returns, so code waiting for a sprite is not left
    // hanging.
    DecorLibrary::Instance()->GetItem(1)->GetSpriteForPreview(
        "Var_7", DecorSpriteType::Preview,
        [&](Norvellan::Core::IAssetFactory::SpritePtr sprite) {
            ++calls;
            gotSprite = sprite != nullptr;
        },
        false);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gotSprite);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "No bundle found for object with systemId: Var_7"), 1);
}

} // namespace

} // namespace DecorLibraryTests
