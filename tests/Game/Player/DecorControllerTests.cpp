/*
 * Checks how the decor controller keeps decor records, owned skins, advert counts and the pending
 * list in the player's save. The fixture loads one small JSON document into the libraries, points
 * the controller at a PlayerData of its own and counts the controller's change events, so a test
 * can compare the saved data as well as the number of notifications. Tests act through the
 * controller and then read its getters or the raw decorData. The library list is shared by the
 * whole process, so TearDown empties it again.
 */
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Data/PlayerData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace DecorControllerTests {

namespace {

using namespace Norvellan::Game;

// Decor 7 (skins 101, 102, 103, and 301 for three adverts) and decor 9 (skin 201).
constexpr const char* DECOR_CONTROLLER_DOCUMENT = R"({
    "decor":[{"id":7,"scenePath":"Location/Hall/Lamp","roomId":1},{"id":9,"scenePath":"Location/Hall/Sofa","roomId":1}],
    "decorSkins":[
      {"id":101,"decorId":7,"systemId":"Var_1","bundleId":1},
      {"id":102,"decorId":7,"systemId":"Var_2","bundleId":1},
      {"id":103,"decorId":7,"systemId":"Var_3","bundleId":1},
      {"id":201,"decorId":9,"systemId":"Var_1","bundleId":1},
      {"id":301,"decorId":7,"systemId":"Var_4","bundleId":1,
       "paidSettings":{"isPaid":true,"paidData":{"paidMethod":{"type":"ads","data":{"count":3}}}}}]})";

class DecorControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        document = LibrariesData::FromJson(DECOR_CONTROLLER_DOCUMENT);
        for (const auto& library : LibraryList::Instance().Items())
            library->Load(*document);
        // ReloadData hands over the save before Init runs, and the handler is added last, so
        // events raised during the set-up do not count in dataChanges.
        decor.ReloadData(&data);
        decor.Init();
        handle = decor.AddOnInternalDataChanged([this] { ++dataChanges; });
    }
    void TearDown() override
    {
        // The handler captures the fixture, so it comes off while the fixture is still whole.
        decor.RemoveOnInternalDataChanged(handle);
        LibraryList::Instance().ClearData();
    }
    // The ids keep the order of the saved list, so comparing them checks order as well as content.
    std::vector<std::int32_t> PendingIds() const
    {
        std::vector<std::int32_t> ids;
        for (const DecorData::PendingItem& item : data.decorData.pendingDecors)
            ids.push_back(item.id);
        return ids;
    }

    std::shared_ptr<LibrariesData> document;
    PlayerData data;
    DecorController decor;
    int dataChanges = 0;
    Engine::EventHandle handle = 0;
};

TEST_F(DecorControllerTest, StatesMatchPathsIgnoringCaseButRoomsCountTheirLetters)
{
    decor.SetState("Location/HALL/Lamp", "State_1");
    decor.SetState("location/hall/lamp", "State_2");
    EXPECT_EQ(data.decorData.decorItems.size(), 1u) << "one record, found again in another case";
    EXPECT_EQ(dataChanges, 2);
    const struct {
        const char* path;
        const char* state; // none: no record
    } states[] = {{"Location/HALL/Lamp", "State_2"}, {"LOCATION/hall/LAMP", "State_2"}, {"Location/Hall/Sofa", nullptr}};
    for (const auto& c : states) {
        const std::string* state = decor.GetState(c.path);
        ASSERT_EQ(state != nullptr, c.state != nullptr) << c.path;
        if (state) {
            EXPECT_EQ(*state, c.state) << c.path;
        }
    }
    // The record keeps the path it was first written with, "Location/HALL/Lamp", so only that
    // spelling of the room finds it. An empty room name finds it as well.
    const struct {
        const char* room;
        std::size_t found;
    } rooms[] = {{"Location/HALL", 1}, {"Location/Hall", 0}, {"location/hall", 0}, {"", 1}};
    for (const auto& c : rooms)
        EXPECT_EQ(decor.GetDecorsByRoom(c.room).size(), c.found) << c.room;
}

TEST_F(DecorControllerTest, ASkinIsOwnedOnceWhateverItsCaseAndANewPathStartsLocked)
{
    decor.AddSkin("Location/Hall/Lamp", "Var_1");
    decor.AddSkin("LOCATION/HALL/LAMP", "VAR_1");
    const std::vector<std::string>* skins = decor.GetSkins("location/hall/lamp");
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(*skins, (std::vector<std::string>{"Var_1"})) << "kept as first written";
    EXPECT_TRUE(decor.IsSkinExist("location/hall/lamp", "Var_1"));
    EXPECT_FALSE(decor.IsSkinExist("Location/Hall/Lamp", "VAR_1")) << "skin names count their letters here";
    EXPECT_EQ(*decor.GetState("Location/Hall/Lamp"), "");
    EXPECT_EQ(dataChanges, 0) << "its callers mark the save";

    // Only Var_2 and var_3 unlock the decor: they name library skins the player does not own.
    // VAR_1 matches the owned Var_1 in another case, while the empty state and State_2 name no
    // skin in the document.
    const struct {
        const char* state;
        bool locked;
    } cases[] = {{"", true}, {"State_2", true}, {"Var_2", false}, {"var_3", false}, {"VAR_1", true}};
    for (const auto& c : cases) {
        decor.SetState("Location/Hall/Lamp", c.state);
        EXPECT_EQ(decor.IsLocked("Location/Hall/Lamp"), c.locked) << c.state;
    }
    // A save repair removes the record only while it shows that skin.
    decor.RemoveDecorFromItems("Location/Hall/Lamp", "Var_1");
    // The loop left the state at VAR_1, so asking for Var_1 removes nothing: the skin must match
    // letter for letter. The next call spells the skin exactly and succeeds although its path
    // differs in case.
    EXPECT_EQ(data.decorData.decorItems.size(), 1u);
    decor.RemoveDecorFromItems("location/hall/lamp", "VAR_1");
    EXPECT_TRUE(data.decorData.decorItems.empty());
}

TEST_F(DecorControllerTest, AdvertsCountUpToTheSkinsPrice)
{
    EXPECT_TRUE(decor.IsAdsShowMaxReached(301)) << "no record yet";
    std::vector<bool> reached;
    // Skin 301 costs three adverts, so the fourth leaves the count at 3. It still raises a change
    // event, hence four events for a count of three.
    for (int i = 0; i < 4; ++i) {
        decor.OnShowAds(301);
        reached.push_back(decor.IsAdsShowMaxReached(301));
    }
    EXPECT_EQ(decor.GetAdsShowCounter(301), 3);
    EXPECT_EQ(reached, (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(dataChanges, 4);

    // A skin the library lacks keeps its count, unmarked, and counts as at its maximum.
    decor.OnShowAds(999);
    decor.OnShowAds(999);
    EXPECT_EQ(decor.GetAdsShowCounter(999), 2);
    EXPECT_EQ(dataChanges, 4);
    EXPECT_TRUE(decor.IsAdsShowMaxReached(999));
}

// A damaged save may hold a skin's advert count at the int limit: the next
// advert leaves it there, and a known skin's count comes back to its price.
TEST_F(DecorControllerTest, AnAdvertCountSavedAtTheIntLimitStaysWithinAnInt)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    data.decorData.adsProgress = {{301, MAX}, {999, MAX}};
    decor.OnShowAds(301);
    decor.OnShowAds(999);
    EXPECT_EQ(decor.GetAdsShowCounter(301), 3);
    EXPECT_EQ(decor.GetAdsShowCounter(999), MAX);
}

TEST_F(DecorControllerTest, RemovingAPendingDecorLeavesTheEarliestSkinOfEachDecor)
{
    // Skins 101, 102 and 103 belong to decor 7. Removing 101 from 101, 102, 201, 103 makes 102 the
    // earliest of that decor, so 103 goes too. Removing 555, which is not in the list, still thins
    // it to 201, 101. Of two equal ids only one is removed, and ids unknown to the library, 777
    // and 778, are not grouped.
    const struct {
        std::vector<std::int32_t> pending;
        std::int32_t removed;
        std::vector<std::int32_t> left;
    } cases[] = {
        {{101, 102, 201, 103}, 101, {102, 201}},
        {{201, 101, 102}, 555, {201, 101}},
        {{101, 101, 201}, 101, {101, 201}},
        {{777, 101, 778}, 101, {777, 778}},
    };
    for (const auto& c : cases) {
        data.decorData.pendingDecors.clear();
        for (const std::int32_t id : c.pending)
            data.decorData.pendingDecors.emplace_back(id, false, false);
        dataChanges = 0;
        decor.RemovePendingDecor(c.removed);
        EXPECT_EQ(PendingIds(), c.left) << c.removed;
        // One event per call, even for 555, which matched no entry.
        EXPECT_EQ(dataChanges, 1);
    }

    // Works on the list the last case left, 777 and 778. The argument is a position, not an id, so
    // 1 marks the second entry.
    decor.SetPendingItemShowed(1);
    ASSERT_EQ(data.decorData.pendingDecors.size(), 2u);
    EXPECT_EQ(PendingIds(), (std::vector<std::int32_t>{777, 778}));
    EXPECT_FALSE(data.decorData.pendingDecors[0].isShowed);
    EXPECT_TRUE(data.decorData.pendingDecors[1].isShowed);
}

} // namespace

} // namespace DecorControllerTests
