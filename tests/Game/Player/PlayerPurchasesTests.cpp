/*
 * Checks how the player records purchases, pending payments, offer show counts and cooldown slots,
 * and when these reach the stored save. The fixture puts a recording store into the purchasing
 * service before the player starts, then runs one save window so that the tests begin after the
 * start's own write. A pending payment lives both in the player's record and in the service, so
 * the tests look at both. Stored state is parsed afresh from the saved text, while the other
 * checks read the live record.
 */
#include "CommonCore/Purchasing/PurchasingService.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Support/PlayerWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PlayerPurchasesTests {

namespace {

using Norvellan::Core::EPaymentState;
using Norvellan::Core::PendingPayment;
using Norvellan::Core::PurchasingService;
using Norvellan::Game::BankLibItem;
using Norvellan::Game::CooldownSlotItem;
using Norvellan::Game::Player;
using Norvellan::Game::PlayerData;

class RecordingStore final : public Norvellan::Core::IPurchaseStore {
public:
    // Keeps a reference to the caller's list, which must outlive the store.
    explicit RecordingStore(std::vector<std::string>& confirmed)
        : _confirmed(confirmed)
    {
    }
    void ConfirmPendingPurchase(const std::string& storeId) override { _confirmed.push_back(storeId); }
    bool IsInitialized() const override { return true; }

private:
    std::vector<std::string>& _confirmed;
};

class PlayerPurchasesTests : public TestSupport::PlayerWorld {
protected:
    void SetUp() override
    {
        PlayerWorld::SetUp();
        PurchasingService::ResetForTests(std::make_unique<RecordingStore>(confirmed));
        Start();
        app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
        bank.id = 12;
        // Both prices test the cut to two decimals: 4.994 is recorded as 4.99. 5.125 is exact in
        // binary and so a true tie; 5.12 is expected, where rounding half up would give 5.13.
        bank.usdPrice = 4.994;
        bank.priceTargeting = 5.125;
        bank.identificator = "com.example.gems";
    }
    void TearDown() override
    {
        // Drops the store while the list it refers to still exists.
        PurchasingService::ResetForTests(nullptr);
        PlayerWorld::TearDown();
    }
    // Dereferences the stored text without a check, so a save must have been written before.
    PlayerData Stored() { return PlayerData::FromJson(*StoredSave()); }
    void AtLevel(std::uint32_t level) { player->GetData()->levels.currentLevelOrder = level; }
    BankLibItem Ranged(std::vector<BankLibItem::LevelShowRange> ranges)
    {
        BankLibItem item;
        item.id = 30;
        item.showRanges = std::move(ranges);
        return item;
    }

    std::vector<std::string> confirmed;
    BankLibItem bank;
};

TEST_F(PlayerPurchasesTests, ACompletedPurchaseIsRecordedOnceAndWrittenAtOnce)
{
    PendingPayment payment;
    payment.bankId = 12;
    payment.storeId = bank.identificator;
    player->SetPendingPayment(payment);
    ASSERT_TRUE(Stored().billing.pendingPayment.has_value()) << "written in the same call";
    EXPECT_EQ(Stored().billing.pendingPayment->bankId, 12);
    ASSERT_TRUE(PurchasingService::Instance().GetPendingPayment().has_value());

    player->SetPendingPaymentState(EPaymentState::Success);
    player->NotifyCompleteBilling(bank, {});
    // The same receipt again: the stamp and bank id are the same.
    player->NotifyCompleteBilling(bank, {});

    const PlayerData stored = Stored();
    ASSERT_EQ(stored.billing.items.size(), 1u) << "written without waiting for the save check";
    const auto& item = stored.billing.items.front();
    // The clock stands still between the two receipts, which gives them the same stamp and lets
    // the second be recognised as a duplicate.
    EXPECT_EQ(item.timestamp, clock.nowMs);
    EXPECT_EQ(item.bankId, 12);
    EXPECT_EQ(item.platform, "n/a");
    EXPECT_DOUBLE_EQ(item.price, 4.99);
    EXPECT_DOUBLE_EQ(item.priceTargeting, 5.12);
    // A save read back always holds the object, empty as bank id 0.
    EXPECT_EQ(stored.billing.pendingPayment ? stored.billing.pendingPayment->bankId : 0, 0);
    EXPECT_FALSE(PurchasingService::Instance().GetPendingPayment().has_value());
    // Two confirmations stand against one recorded item: skipping a duplicate must not skip
    // telling the store.
    EXPECT_EQ(confirmed, (std::vector<std::string>{"com.example.gems", "com.example.gems"}));
}

TEST_F(PlayerPurchasesTests, AnotherBankIdLeavesThePendingPayment)
{
    PendingPayment payment;
    payment.bankId = 7;
    player->SetPendingPayment(payment);
    // The id does not match the pending 7, so neither the record nor the service may lose the
    // payment; the matching call below clears both.
    player->ClearPendingPayment(8);
    EXPECT_TRUE(player->GetData()->billing.pendingPayment.has_value());
    EXPECT_TRUE(PurchasingService::Instance().GetPendingPayment().has_value());
    player->ClearPendingPayment(7);
    EXPECT_FALSE(player->GetData()->billing.pendingPayment.has_value());
    EXPECT_FALSE(PurchasingService::Instance().GetPendingPayment().has_value());
}

TEST_F(PlayerPurchasesTests, ShowRangesFollowTheLevelAndMarkTheSave)
{
    const BankLibItem item = Ranged({{10, 20}, {30, 40}});
    // Level 25 lies in the gap between 10-20 and 30-40, so nothing is shown and no entry is made,
    // which the limit query reports as -1.
    AtLevel(25);
    EXPECT_FALSE(player->CheckAndUpdateLevelShowRange(item));
    EXPECT_EQ(player->GetLevelShowRangeItemLimitShows(30), -1);

    AtLevel(15);
    ASSERT_TRUE(player->CheckAndUpdateLevelShowRange(item));
    player->AddShowToLevelShowRangeItem(30);
    player->AddShowToLevelShowRangeItem(30);
    EXPECT_EQ(player->GetLevelShowRangeItemLimitShows(30), 2);
    AtLevel(18);
    ASSERT_TRUE(player->CheckAndUpdateLevelShowRange(item));
    EXPECT_EQ(player->GetLevelShowRangeItemLimitShows(30), 2) << "the same range keeps its shows";

    // Moving from 10-20 to 30-40 resets the count from 2 to 0 and reuses the item's entry, so the
    // stored list still has one element.
    AtLevel(35);
    ASSERT_TRUE(player->CheckAndUpdateLevelShowRange(item));
    EXPECT_EQ(player->GetLevelShowRangeItemLimitShows(30), 0);
    app->StepFrames(Player::SAVE_SKIP_FRAMES, 0.02f);
    const auto& shows = Stored().LevelRangeShowsData.levelRangeShowItems;
    ASSERT_EQ(shows.size(), 1u) << "the change reached the stored save";
    EXPECT_EQ(shows[0].currentMin, 30);
    EXPECT_EQ(shows[0].currentMax, 40);

    // An open range is chosen wherever the level is.
    const BankLibItem open = [&] {
        // The level is still 35, which 30-40 would match and which is above 5, yet the range with
        // -1 as its minimum is taken.
        BankLibItem other = Ranged({{-1, 5}, {30, 40}});
        // A separate id gives this item its own entry, found at the back of the list.
        other.id = 31;
        return other;
    }();
    ASSERT_TRUE(player->CheckAndUpdateLevelShowRange(open));
    EXPECT_EQ(player->GetData()->LevelRangeShowsData.levelRangeShowItems.back().currentMin, -1);
    EXPECT_TRUE(player->CheckAndUpdateLevelShowRange(BankLibItem{})) << "no ranges: always shown";
}

TEST_F(PlayerPurchasesTests, AnOldOfferGetsTheRangeItCameFromWithOneShow)
{
    struct Case {
        std::uint32_t level;
        int min;
        int max;
    };
    // Level 25 is past 10-20 and short of 30-40, so the range already passed is taken. Level 5 is
    // below both and falls back to the first; 35 lies inside the second.
    for (const Case c : {Case{25, 10, 20}, Case{5, 10, 20}, Case{35, 30, 40}}) {
        player->GetData()->LevelRangeShowsData.levelRangeShowItems.clear();
        AtLevel(c.level);
        player->CheckAndAddNewLevelRangeDataForOldOffer(Ranged({{10, 20}, {30, 40}}));
        // Carries the same item id 30 with another range, so the entry already present must block
        // it.
        player->CheckAndAddNewLevelRangeDataForOldOffer(Ranged({{50, 60}}));
        const auto& shows = player->GetData()->LevelRangeShowsData.levelRangeShowItems;
        ASSERT_EQ(shows.size(), 1u) << "a second call adds nothing";
        EXPECT_EQ(shows[0].currentMin, c.min) << c.level;
        EXPECT_EQ(shows[0].currentMax, c.max) << c.level;
        EXPECT_EQ(shows[0].currentNumOfShows, 1);
    }
}

TEST_F(PlayerPurchasesTests, CooldownSlotsEndingBeforeTheStampAreRemoved)
{
    EXPECT_EQ(player->RemoteAllCooldownSlots(100), 0);
    player->SaveCooldownSlots(CooldownSlotItem(1, 10, 99));
    player->SaveCooldownSlots(CooldownSlotItem(2, 10, 100));
    player->SaveCooldownSlots(CooldownSlotItem(3, 10, 101));
    // The comparison is strict: an end of 99 is before 100 and goes, while 100 and 101 stay. The
    // return value is the number removed.
    EXPECT_EQ(player->RemoteAllCooldownSlots(100), 1);
    const auto& slots = player->GetData()->CooldownSlotsData.cooldownSlotItems;
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].Slot, 2) << "ending exactly at the stamp is kept";
    EXPECT_EQ(slots[1].Slot, 3);
}

} // namespace

} // namespace PlayerPurchasesTests
