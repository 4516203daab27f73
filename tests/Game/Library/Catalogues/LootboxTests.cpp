/*
 * Checks how a lootbox turns its weighted drop records into one reward, and how the library picks
 * a lootbox. Each test loads a small document, scripts the random numbers and then reads both the
 * reward and the bounds the code asked for. A reward takes two draws: the first picks a category
 * by the running sum of its entries' weights, the second picks an entry inside it. What the player
 * owns changes those sums, so the fixture sets up a player with some skins before the first
 * document is loaded. Lootboxes are looked up again by id for each step.
 */
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Core/LibrariesData.h"
#include "Game/Library/Core/LibraryList.h"
#include "Game/Library/Catalogues/LootboxLibrary.h"
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Support/LibraryDocumentFixture.h"
#include "Support/LogCapture.h"
#include "Support/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace LootboxTests {

namespace {

using namespace Norvellan::Game;

// Answers with the type and activity it was built with, so a test decides directly whether a pass
// counts as running.
class FixedBattlePass : public BattlePass {
public:
    FixedBattlePass(BattlePassType type, bool active)
        : _type(type)
        , _active(active)
    {
    }
    BattlePassType Type() const override { return _type; }
    bool IsActive() const override { return _active; }

private:
    BattlePassType _type;
    bool _active;
};

// Lootbox 1: currency {2} and boosts {1, 1}. Lootbox 2: character skins of
// character 3 (skins 30 and 31 owned, 32 not). Lootbox 3: decor skins 10
// (owned) and 11. Lootbox 4: a character-skin record and a decor record.
constexpr const char* DOCUMENT = R"({
    "decor":[{"id":1,"scenePath":"Hall/Lamp","roomId":1}],
    "decorSkins":[{"id":10,"decorId":1,"systemId":"State_1","bundleId":5},{"id":11,"decorId":1,"systemId":"Var_1","bundleId":5}],
    "lootBox":[
      {"id":1,"drop":[{"id":17,"data":{"weight":2,"currencyCategory":[{"weight":2,"currencyID":2,"count":15}]}},
                      {"id":18,"data":{"weight":1,"boostsCategory":[{"weight":1,"boostID":1,"count":1},{"weight":1,"boostID":2,"count":2}]}}]},
      {"id":2,"drop":[{"id":20,"data":{"npcSkinsCategory":[{"weight":4,"npcID":3,"skinID":30},{"weight":6,"npcID":3,"skinID":31}]}}]},
      {"id":3,"drop":[{"id":21,"data":{"decorCategory":[{"weight":2,"decorID":10},{"weight":3,"decorID":11}]}}]},
      {"id":4,"drop":[{"id":20,"data":{"npcSkinsCategory":[{"weight":5,"npcID":3,"skinID":32}]}},
                      {"id":21,"data":{"decorCategory":[{"weight":3,"decorID":11}]}}]}]})";

// Gives every test a player who owns character skins 30 and 31 and the lamp in State_1, which is
// decor skin 10. Tests that need other lootboxes call Load again with their own document; the
// player stays as set up here.
class LootboxTests : public TestSupport::LibraryDocumentFixture {
protected:
    LootboxTests()
    {
        auto data = std::make_unique<PlayerData>();
        NpcData::NpcStateItem npc(3, "Hall/Cat", 30);
        npc.skins = {30, 31};
        data->npcData.npcs.push_back(npc);
        DecorData::DecorItem lamp("Hall/Lamp", "State_1");
        lamp.skins = {"State_1"};
        data->decorData.decorItems.push_back(lamp);
        _player.SetData(std::move(data));
        _player.Npc = std::make_unique<NpcController>();
        // The controller is filled from the player's own data, so SetData has to come before this
        // call.
        _player.Npc->ReloadData(_player.GetData());
        Load(DOCUMENT);
    }
    // The lookup gives null for an unknown id and the result is dereferenced at once, so pass only
    // ids that the loaded document holds.
    static LootboxLibItem& Lootbox(std::int32_t id) { return *LootboxLibrary::Instance()->GetLootboxById(id); }

    Player _player;
    TestSupport::ScriptedRandom _random;
};

// A macro rather than a function, so that a failure can print the text of the call that should
// have thrown. Exceptions of other types are not caught here and fail the test through the
// framework.
#define EXPECT_EMPTY_LIST_ERROR(call)                                                  \
    try {                                                                           \
        call;                                                                       \
        ADD_FAILURE() << #call;                                                     \
    } catch (const std::runtime_error& error) {                                     \
        EXPECT_EQ(std::string(error.what()), "Lootboxes list is empty!") << #call;  \
    }

// A lootbox with nothing left to offer is expected to throw instead of returning an empty reward.
// The message is compared letter by letter.
void ExpectNoDraw(LootboxLibItem& lootbox)
{
    try {
        lootbox.GetReward();
        ADD_FAILURE() << "drew from lootbox " << lootbox.id;
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Random value grater than all categories weight!");
    }
}

TEST_F(LootboxTests, CategoryIsDrawnByRunningWeightUpToTheLastUnit)
{
    // r, then the draw inside the category.
    for (const auto& [r, currency] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, false}, {4, false}}) {
        // The second number is 2, which in the boosts category (weights 1 and 1) falls on the
        // second entry, boost 2. In the currency category it is the last unit of the single entry.
        _random.ints = {r, 2};
        // The bounds pile up over calls, so without this index 0 would still show the first pass.
        _random.intBounds.clear();
        Drops reward = Lootbox(1).GetReward();
        ASSERT_GE(_random.intBounds.size(), 1u);
        // The entries weigh 2 and 1 + 1, so the total is 4 and the upper bound 5 is exclusive. The
        // weights 2 and 1 on the records themselves would give 3 and play no part in this draw.
        // Rolls 1 and 2 reach the currency, 3 and 4 the boosts.
        EXPECT_EQ(_random.intBounds[0], (std::pair<int, int>{1, 5})) << r;
        if (currency) {
            ASSERT_EQ(reward.money.size(), 1u) << r;
            EXPECT_EQ(reward.money[0]->value, 15);
            EXPECT_TRUE(reward.boosts.empty());
        } else {
            ASSERT_EQ(reward.boosts.size(), 1u) << r;
            EXPECT_EQ(reward.boosts[0]->id, 2);
            EXPECT_TRUE(reward.money.empty());
        }
    }
}

// Weights that add up past an int are drawn from what an int holds, and the
// walk still reaches the category they belong to.
TEST_F(LootboxTests, WeightsPastAnIntStillDrawACategory)
{
    Load(R"({"lootBox":[{"id":1,"drop":[
        {"id":17,"data":{"currencyCategory":[{"weight":5,"currencyID":2,"count":15}]}},
        {"id":18,"data":{"boostsCategory":[{"weight":2147483647,"boostID":2,"count":1}]}}]}]})");
    // The true sum is 5 + 2147483647 = 2147483652, too large for an int. With the exclusive bound
    // held at INT32_MAX the highest roll is INT32_MAX - 1, which still lands in the boosts, while
    // 5 is the last unit of the currency.
    for (const auto& [r, currency] : std::vector<std::pair<int, bool>>{{5, true}, {6, false}, {INT32_MAX - 1, false}}) {
        _random.ints = {r, 1};
        _random.intBounds.clear();
        Drops reward = Lootbox(1).GetReward();
        ASSERT_GE(_random.intBounds.size(), 1u);
        EXPECT_EQ(_random.intBounds[0], (std::pair<int, int>{1, INT32_MAX})) << r;
        EXPECT_EQ(reward.money.size(), currency ? 1u : 0u) << r;
        EXPECT_EQ(reward.boosts.size(), currency ? 0u : 1u) << r;
    }
}

TEST_F(LootboxTests, OwnedCharacterSkinsAddNoWeight)
{
    // Both skins in lootbox 2 are owned, so their weights 4 and 6 drop out and the total is zero.
    ExpectNoDraw(Lootbox(2));

    // Lootbox 4: the unowned skin weighs 5, then the unowned decor skin 3.
    _random.intBounds.clear();
    _random.ints = {5, 1};
    Drops skin = Lootbox(4).GetReward();
    // 5 + 3 = 8, plus one for the exclusive bound. The roll of 5 is the last unit of the character
    // skin, and the roll of 6 below is the first unit of the decor skin.
    EXPECT_EQ(_random.intBounds[0], (std::pair<int, int>{1, 9}));
    ASSERT_EQ(skin.npcSkins.size(), 1u);
    EXPECT_EQ(skin.npcSkins[0]->npc, 3);
    EXPECT_EQ(skin.npcSkins[0]->skin, 32);
    EXPECT_TRUE(skin.decorSkins.empty());

    // Each skin record draws from its own kind.
    _random.ints = {6, 1};
    Drops decor = Lootbox(4).GetReward();
    EXPECT_EQ(decor.decorSkins, (std::vector<std::int32_t>{11}));
    EXPECT_TRUE(decor.npcSkins.empty());
}

TEST_F(LootboxTests, ADecorDrawKeepsOnlyTheUnownedSkins)
{
    _random.ints = {3, 3};
    Drops reward = Lootbox(3).GetReward();
    // Skin 10 is owned and its weight 2 is left out, so only the 3 of skin 11 remains. Counting
    // both would give an upper bound of 6.
    EXPECT_EQ(_random.intBounds[0], (std::pair<int, int>{1, 4}));
    EXPECT_EQ(reward.decorSkins, (std::vector<std::int32_t>{11}));
    // The draw also narrows the list stored in the record: the owned skin is gone from it
    // afterwards, not merely skipped.
    const auto& kept = Lootbox(3).drop[0].GetLootboxDecor();
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->size(), 1u);
    EXPECT_EQ((*kept)[0].decorID, 11);

    // Once 11 is owned too, nothing is left to draw.
    _player.GetData()->decorData.decorItems[0].skins.push_back("var_1");
    ExpectNoDraw(Lootbox(3));
}

// A skin listed twice in a category is offered once and weighs once: the
// draw's total is what the walk can reach, up to its last unit.
TEST_F(LootboxTests, ASkinListedTwiceWeighsOnce)
{
    Load(R"({"decor":[{"id":1,"scenePath":"Hall/Lamp","roomId":1}],
        "decorSkins":[{"id":11,"decorId":1,"systemId":"Var_1","bundleId":5}],
        "lootBox":[
          {"id":1,"drop":[{"id":17,"data":{"currencyCategory":[{"weight":2,"currencyID":2,"count":15}]}},
                          {"id":21,"data":{"decorCategory":[{"weight":3,"decorID":11},{"weight":3,"decorID":11}]}}]},
          {"id":2,"drop":[{"id":17,"data":{"currencyCategory":[{"weight":2,"currencyID":2,"count":15}]}},
                          {"id":20,"data":{"npcSkinsCategory":[{"weight":4,"npcID":3,"skinID":32},
                                                               {"weight":4,"npcID":3,"skinID":32}]}}]}]})");
    struct Case {
        std::int32_t lootbox;
        int total;
    };
    // Each total counts the doubled skin once: 2 + 3 = 5 and 2 + 4 = 6. Counted twice they would
    // be 8 and 10, and rolls above the real total would reach no category. Rolling the total
    // itself tests the last unit.
    for (const Case& c : {Case{1, 5}, Case{2, 6}}) {
        _random.ints = {c.total, 1};
        _random.intBounds.clear();
        Drops reward = Lootbox(c.lootbox).GetReward();
        ASSERT_GE(_random.intBounds.size(), 1u);
        EXPECT_EQ(_random.intBounds[0], (std::pair<int, int>{1, c.total + 1})) << c.lootbox;
        EXPECT_EQ(reward.decorSkins.size() + reward.npcSkins.size(), 1u) << c.lootbox;
        EXPECT_TRUE(reward.money.empty()) << c.lootbox;
    }
}

TEST_F(LootboxTests, CategoriesByAscendingWeight)
{
    Load(R"({"lootBox":[{"id":1,"drop":[{"id":21,"data":{"weight":3,"decorCategory":[{"weight":1,"decorID":1}]}},
        {"id":17,"data":{"weight":1,"currencyCategory":[{"weight":1,"currencyID":2,"count":1}]}},
        {"id":22,"data":{"weight":2,"ticketsCategory":[{"weight":1,"count":1}]}}]},
        {"id":2,"drop":[{"id":18,"data":{"weight":1,"boostsCategory":[{"weight":1,"boostID":1,"count":1}]}},
        {"id":20,"data":{"weight":1,"npcSkinsCategory":[{"weight":1,"npcID":1,"skinID":1}]}}]}]})");
    // Here the weight on the record decides, not those of its entries: currency 1, tickets 2,
    // decor 3.
    EXPECT_EQ(Lootbox(1).GetDropCategories(),
              (std::array<DropCategory, 3>{DropCategory::Money, DropCategory::Tickets, DropCategory::Decor}));
    // Equal weights keep the order of the document. The list has a fixed length of three, and with
    // only two records its last place reads Money.
    EXPECT_EQ(Lootbox(2).GetDropCategories(),
              (std::array<DropCategory, 3>{DropCategory::Boosts, DropCategory::NpcSkins, DropCategory::Money}));
}

TEST_F(LootboxTests, TicketsAreOfferedOnlyWhileTheRegularPassIsActive)
{
    Load(R"({"lootBox":[{"id":1,"drop":[{"id":0,"data":{}},{"id":22,"data":{"ticketsCategory":[{"weight":1,"count":3}]}},
                                        {"id":17,"data":{"currencyCategory":[{"weight":1,"currencyID":1,"count":1}]}}]},
                        {"id":2,"drop":[{"id":17,"data":{"currencyCategory":[{"weight":1,"currencyID":1,"count":1}]}}]},
                        {"id":3,"drop":[{"id":0,"data":{"currencyCategory":[]}}]}]})");
    // One record that cannot be had blocks the whole lootbox, even though the currency beside it
    // could be drawn. The record with id 0 and no data does not block it, as the true result
    // further down shows.
    EXPECT_FALSE(Lootbox(1).CanGetItem());
    _player.BattlePassController = std::make_unique<BattlePassController>();
    _player.BattlePassController->AddBattlePass(std::make_unique<FixedBattlePass>(BattlePassType::Short, true));
    EXPECT_FALSE(Lootbox(1).CanGetItem());
    _player.BattlePassController->AddBattlePass(std::make_unique<FixedBattlePass>(BattlePassType::Base, false));
    EXPECT_FALSE(Lootbox(1).CanGetItem());
    // An inactive Base pass was added just before; the active one must count all the same.
    _player.BattlePassController->AddBattlePass(std::make_unique<FixedBattlePass>(BattlePassType::Base, true));
    EXPECT_TRUE(Lootbox(1).CanGetItem());
    EXPECT_TRUE(Lootbox(2).CanGetItem());
    // A lootbox whose only record has id 0 offers nothing, whatever the pass.
    EXPECT_FALSE(Lootbox(3).CanGetItem());
}

TEST_F(LootboxTests, LootboxChoice)
{
    // The first number is an index into all four lootboxes, so 2 gives id 3. The second is an
    // index into the three that remain without lootbox 1, so 0 gives id 2. The bounds checked
    // below show the two list sizes.
    _random.ints = {2, 0};
    EXPECT_EQ(LootboxLibrary::Instance()->GetRandomLootbox()->id, 3);
    EXPECT_EQ(LootboxLibrary::Instance()->GetOtherRandomLootbox(&Lootbox(1))->id, 2);
    EXPECT_EQ(_random.intBounds, (std::vector<std::pair<int, int>>{{0, 4}, {0, 3}}));

    TestSupport::LogCapture log;
    EXPECT_EQ(LootboxLibrary::Instance()->GetLootboxById(9), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error, "No lootbox with id: 9"), 1);

    Load(R"({"lootBox":[{"id":5}]})");
    // Leaving out the only lootbox empties the list, which must end in the same error as a
    // document without lootboxes.
    EXPECT_EMPTY_LIST_ERROR(LootboxLibrary::Instance()->GetOtherRandomLootbox(&Lootbox(5)));
    Load(R"({"lootBox":[]})");
    EXPECT_EMPTY_LIST_ERROR(LootboxLibrary::Instance()->GetRandomLootbox());
}

} // namespace

} // namespace LootboxTests
