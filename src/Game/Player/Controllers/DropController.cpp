/*
 * Spreads a reward bundle over the player's controllers in two halves, real counts and displayed
 * counts. ApplyAnimatedDrop grants the real half and opens a transaction; ApplyDropPart then shows
 * each arriving part and books it, and a sync follows once the booking reports everything settled.
 * Bundles that come while the controller is not initialised wait in _kept and are replayed by
 * Init. The controllers are borrowed from Player and may be null, in which case their share is
 * skipped.
 */
#include "Game/Player/Controllers/DropController.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/CurrencyLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Drops/DropItem.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/BoostsController.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/LiveController.h"
#include "Game/Player/Controllers/MoneyController.h"
#include "Game/Player/Controllers/NpcController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Controllers/TransactionParts.h"
#include "Game/Player/Player.h"
#include "Game/UI/Hud/GameHudDropController.h"
#include "Helpers/NVExtension.h"

#include <cstdint>
#include <utility>

namespace Norvellan::Game {

namespace {

constexpr std::int32_t DropControllerSecondsPerMinute = 60;

// A reward's minutes as seconds, held to what an int holds rather than wrapped.
std::int32_t DropControllerSeconds(std::int32_t minutes)
{
    // Widened to 64 bits before multiplying: 40,000,000 minutes make 2,400,000,000 seconds, more
    // than an int32 holds, so the result is 2,147,483,647.
    return Helpers::NVExtension::ClampToInt32(std::int64_t{minutes} * DropControllerSecondsPerMinute);
}

} // namespace

bool DropController::SeasonCurrencyTaken()
{
    const Player* player = Player::Instance();
    const SeasonEventController* season = player ? player->SeasonEvent() : nullptr;
    return season && season->IsReadyToShow();
}

void DropController::Clear()
{
    BasicSubcontroller::Clear();
    _moneyController = nullptr;
    _livesController = nullptr;
    _decorController = nullptr;
    _showroomLivesController = nullptr;
}

void DropController::Init()
{
    // Must come before the replay below: the apply methods test IsInitialized and would otherwise
    // queue the bundles again.
    BasicSubcontroller::Init();
    const Player* player = Player::Instance();
    _moneyController = player ? player->Money.get() : nullptr;
    _livesController = player ? player->Lives.get() : nullptr;
    _decorController = player ? player->Decor.get() : nullptr;
    _boostsController = player ? player->Boosts.get() : nullptr;
    _npcController = player ? player->Npc.get() : nullptr;
    _showroomLivesController = player ? player->ShowroomEvent() : nullptr;
    // Replayed in the order received, and after the pointers are bound, since a null controller's
    // share would be skipped. The exchange empties _kept first, so the loop walks a list that
    // nothing else can append to.
    for (KeptDrop& kept : std::exchange(_kept, {})) {
        if (kept.fake)
            ApplyFakeDrops(kept.drops);
        else
            ApplyRealDrops(kept.drops);
    }
}

void DropController::Dispose()
{
    Clear();
    BasicSubcontroller::Dispose();
}

void DropController::ApplyRealDrops(const Drops& drops)
{
    if (!IsInitialized()) {
        // Cloned because the caller's bundle may be gone by the time Init runs.
        _kept.push_back({drops.Clone(), false});
        return;
    }
    const Player* player = Player::Instance();
    if (_moneyController) {
        const bool seasonReady = SeasonCurrencyTaken();
        for (const auto& item : drops.money)
            if (item->id != CurrencyLibrary::SEASON_ID || seasonReady)
                _moneyController->ChangeRealMoneyData(item->id, item->value);
    }
    if (_livesController) {
        _livesController->ChangeRealLivesData(drops.lives->value, false);
        // The bundle counts this time in minutes, while the lives controller is given seconds;
        // unlimited boosts below are converted the same way.
        _livesController->AddInfiniteLives(DropControllerSeconds(drops.infiniteLives->value));
        _livesController->ChangeInfiniteLivesData();
    }
    if (_showroomLivesController)
        _showroomLivesController->ChangeRealLivesData(drops.showroomLives->value);
    // Adding a skin marks nothing to save: a drop of skins alone marks it here.
    if (_decorController && !drops.decorSkins.empty()) {
        for (const std::int32_t decorSkinId : drops.decorSkins)
            AddSkinOfDecorSkin(decorSkinId);
        _decorController->DispatchInternalDataChanged();
    }
    if (_boostsController) {
        for (const auto& item : drops.boosts)
            _boostsController->ChangeBoostData(item->id, item->value, true);
        for (const auto& item : drops.unlimitedBoosts)
            _boostsController->AddUnlimitedBoost(item->id, DropControllerSeconds(item->value));
    }
    if (_npcController && !drops.npcSkins.empty()) {
        for (const auto& item : drops.npcSkins)
            _npcController->AddSkin(item->npc, item->skin);
        // Called once after the whole list, so several skins in one drop cause a single update.
        _npcController->UpdateNpcs();
    }
    // Without a regular pass the tickets are not credited.
    if (BattlePass* pass = player ? player->RegularBattlePass() : nullptr)
        pass->IncreaseTicketCount(drops.tickets->value);
}

void DropController::ApplyFakeDrops(const Drops& drops)
{
    if (!IsInitialized()) {
        _kept.push_back({drops.Clone(), true});
        return;
    }
    if (_moneyController)
        for (const auto& item : drops.money)
            _moneyController->ChangeFakeMoneyData(item->id, item->value);
    if (_livesController)
        _livesController->ChangeFakeLivesData(drops.lives->value, false);
}

void DropController::ApplyInstantDrop(const Drops& drops)
{
    // Before Init this queues two entries, the real one first, and they are replayed in that
    // order.
    ApplyRealDrops(drops);
    ApplyFakeDrops(drops);
}

int DropController::ApplyAnimatedDrop(const Drops& drops)
{
    // Price icons never fly in this build; only a drop's flight can be playing.
    GameHudDropController::LandFlightStillPlaying();
    // The real half goes first, so the sync that ends the flight has the new counts to copy.
    // Before Init that half is queued, yet the transaction opens all the same.
    ApplyRealDrops(drops);
    ++_transactionId;
    _transactions.emplace_back(drops, _transactionId);
    return _transactionId;
}

void DropController::ApplyDropPart(const DropItem& partItem, int transactionId)
{
    // The part must reach the display before it is booked, because the booking can lead to a sync.
    // With 90 shown, 100 real and a last part of 10, the display goes to 100 and the sync keeps it
    // there; in the other order it would sync to 100 and then show 110.
    ApplyDropItem(partItem);
    if (BookTransactionPart(_transactions, &DropTransaction::Id, transactionId, partItem))
        if (Player* player = Player::Instance())
            player->SyncControllersFakeDatas();
}

void DropController::ApplyDropItem(const DropItem& item)
{
    switch (item.type) {
    case DropItem::CURRENCY_DROP:
        if (_moneyController)
            _moneyController->ChangeFakeMoneyData(item.id, item.value);
        break;
    case DropItem::LIVES_DROP:
        if (_livesController)
            _livesController->ChangeFakeLivesData(item.value, false);
        break;
    // After ApplyRealDrops the skin is already owned, so AddSkin finds it and the list stays as it
    // is.
    case DropItem::DECOR_SKIN:
        if (_decorController)
            AddSkinOfDecorSkin(item.id);
        break;
    case DropItem::INFINITE_LIVES_DROP:
        // Takes no value from the part: the time itself is added by the real half.
        if (_livesController)
            _livesController->ChangeInfiniteLivesData();
        break;
    case DropItem::SHOWROOM_LIVES_DROP:
        if (_showroomLivesController)
            _showroomLivesController->ChangeFakeLivesData(item.value);
        break;
    case DropItem::BOOST_DROP:
    case DropItem::NPC_SKIN_DROP:
    case DropItem::CATEGORY_TICKETS:
    case DropItem::UNLIMITED_BOOST_DROP:
        // Granted in full by the real half; nothing of theirs is displayed.
        break;
    default:
        Core::Debug::LogErrorFormat("Unknown type - {0}", item.type);
        break;
    }
}

std::vector<int> DropController::PendingTransactions() const
{
    // A separate list of ids, so a caller can settle transactions while walking it even though
    // _transactions changes.
    std::vector<int> ids;
    ids.reserve(_transactions.size());
    for (const DropTransaction& transaction : _transactions)
        ids.push_back(transaction.Id());
    return ids;
}

// The caller must have checked _decorController, which is used here untested. A skin without a
// library item or without a decor is skipped, as there is no scene path to file it under.
void DropController::AddSkinOfDecorSkin(std::int32_t decorSkinId)
{
    DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    const DecorSkinLibItem* skin = skins ? skins->GetItem(decorSkinId) : nullptr;
    const DecorLibItem* decor = skin ? skin->Decor() : nullptr;
    if (!decor)
        return;
    _decorController->AddSkin(decor->scenePath, skin->systemId);
}

} // namespace Norvellan::Game
