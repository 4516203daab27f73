/*
 * Decides when a regular pass may start, moves the chain on when one finishes, and supplies its
 * art, texts, windows and log events. The start test has two paths: sub-type Short compares
 * calendar windows and orders, and the others follow the chain position kept in the save data.
 * Both read one table shared by the class, so InitializePriorities and InitializeOrdering must
 * fill it before CheckCanActivate is asked.
 */
#include "Game/Player/Controllers/BattlePass/BattlePassRegular.h"

#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassHooks.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShort.h"
#include "Game/Player/Data/SpecialOfferData.h"
#include "Game/Utils/PriorityOrderingAlgorithm.h"

#include "Game/Analytics/BattlePassMetaData.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/LocaleWindowRecords.h"
#include "Game/Windows/GameWindowManager.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Norvellan::Game {

namespace {

// Owns the ordering, but neither the passes nor the finished list, so those must outlive the start
// tests that read them.
struct BattlePassRegularTables {
    std::vector<BattlePassRegular*> all;
    const std::vector<std::int32_t>* finished = nullptr;
    std::unique_ptr<PriorityOrderingAlgorithm> ordering;
};

BattlePassRegularTables& BattlePassRegularStatics()
{
    static BattlePassRegularTables tables;
    return tables;
}

// A null list holds nothing, so before InitializePriorities no pass counts as finished.
bool BattlePassRegularListed(const std::vector<std::int32_t>* list, std::int32_t id)
{
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

std::vector<BattlePassRegular*> BattlePassRegularsOf(const std::vector<BattlePass*>& battlePasses)
{
    std::vector<BattlePassRegular*> regulars;
    for (BattlePass* pass : battlePasses)
        if (auto* regular = dynamic_cast<BattlePassRegular*>(pass))
            regulars.push_back(regular);
    return regulars;
}

} // namespace

void BattlePassRegular::InitializePriorities(const std::vector<BattlePass*>& battlePasses,
                                             const std::vector<std::int32_t>& finishedShortBattlePassesReference)
{
    // Replaces the whole table, so passes of an earlier call do not linger. The finished list is
    // kept by address: ids added to it later count at the next start test.
    BattlePassRegularStatics().all = BattlePassRegularsOf(battlePasses);
    BattlePassRegularStatics().finished = &finishedShortBattlePassesReference;
}

// The chain takes in every regular pass, finished ones too; only the marking is selective. With
// currentBaseBattlePassOrder at 2 and two unlisted passes failing skinsCheck, both ids are
// appended and the counter ends at 4.
void BattlePassRegular::InitializeOrdering(const std::vector<BattlePass*>& battlePasses, BattlePassSaveData& slice,
                                           const BattlePass* regularBattlePass, const SkinsCheck& skinsCheck)
{
    std::vector<PriorityOrderingAlgorithm::Item> chain;
    for (BattlePassRegular* pass : BattlePassRegularsOf(battlePasses)) {
        chain.emplace_back(pass->LibId(), pass->Order());
        // Skipping listed ids keeps a second run on the same save from appending or counting a
        // pass twice.
        if (pass == regularBattlePass || BattlePassRegularListed(slice.finishedRegularBattlePasses.get(), pass->LibId()))
            continue;
        const BattlePassLibrary* library = BattlePassLibrary::Instance();
        const BattlePassLibItem* item = library ? library->GetItemByID(pass->LibId()) : nullptr;
        if (!item)
            item = pass->LibItem();
        // Without an item or a skinsCheck nothing can be judged, so the pass stays unmarked, just
        // as when the check returns true.
        if (!item || !skinsCheck || skinsCheck(item->targeting))
            continue;
        slice.finishedRegularBattlePasses->push_back(pass->LibId());
        ++slice.currentBaseBattlePassOrder;
    }
    // Built after the loop so that it receives the finished list with the ids just added.
    BattlePassRegularStatics().ordering =
        std::make_unique<PriorityOrderingAlgorithm>(std::move(chain), *slice.finishedRegularBattlePasses);
}

int BattlePassRegular::Priority() const
{
    return LibItem() ? LibItem()->battlepassData.order : 0;
}

bool BattlePassRegular::CanBeActivated(int month, int day) const
{
    return LibItem() && BattlePassShort::WindowContains(LibItem()->battlepassData, month, day);
}

bool BattlePassRegular::CheckCanActivate(int serverTime, int& endTime)
{
    // Set before any test, so the caller gets an end time even when the answer is false.
    endTime = EndTimeFrom(serverTime);
    const BattlePassRegularTables& tables = BattlePassRegularStatics();
    if (SubType() != BattlePassType::Short) {
        const BattlePassSaveData* slice = Slice();
        if (!tables.ordering || !slice)
            return false;
        // The question asked is the saved counter, not this pass's own order: only the pass whose
        // id comes back may start, and an empty result stops them all.
        const std::optional<std::int32_t> id = tables.ordering->GetByOrder(slice->currentBaseBattlePassOrder);
        return id && *id == LibId();
    }
    const BattlePassTimeData::Date today = BattlePassShort::DateOf(serverTime);
    if (!CanBeActivated(today.month, today.day))
        return false;
    int lowest = std::numeric_limits<int>::max();
    // Finished passes and closed windows drop out first. With open passes of order 3, 5 and 7 and
    // the first one finished, lowest becomes 5, so order 7 has to wait. If none qualifies, lowest
    // stays at the int maximum.
    for (const BattlePassRegular* pass : tables.all)
        if (!BattlePassRegularListed(tables.finished, pass->LibId()) && pass->CanBeActivated(today.month, today.day))
            lowest = std::min(lowest, pass->Priority());
    return lowest == Priority();
}

void BattlePassRegular::Finish(bool isDebugReset)
{
    DisablePurchasedEffects();
    PerformFinish();
    BattlePass::Finish(isDebugReset);
}

void BattlePassRegular::PerformFinish()
{
    // Every call steps the chain by one, say from 3 to 4, so it must not be repeated for the same
    // finish.
    if (BattlePassSaveData* slice = Slice())
        ++slice->currentBaseBattlePassOrder;
}

BattlePassSaveData::BattlePassData* BattlePassRegular::GetSaveData()
{
    return SlotRecord(&BattlePassSaveData::regularBattlePass);
}

const BattlePassColors* BattlePassRegular::GetColors() const
{
    return LibItem() ? &LibItem()->GetColors() : nullptr;
}

int BattlePassRegular::CurrentStageToShowOpenStageButton() const
{
    return BattlePassHooks::ControlValue(&ControlClient::battlepassStageToShowOpenStageButton);
}

bool BattlePassRegular::IsPurchasedEffectsEnabled() const
{
    return BattlePassHooks::ControlValue(&ControlClient::battlePassPurchasedEffects);
}

BankType BattlePassRegular::StageBankType() const { return BankType::BattlePassStage; }

std::string BattlePassRegular::ItemTakeButtonLocale() const
{
    const Locale::WindowsLocale* windows = BattlePassHooks::Windows();
    return windows ? windows->battlepass.itemTakeButton : std::string();
}

std::shared_ptr<const Engine::Sprite> BattlePassRegular::GetIcon() const
{
    return SpriteOf(ArtBundleFactory(), "icon_01_battlePass", true);
}

std::shared_ptr<const Engine::Sprite> BattlePassRegular::GetIconTickets() const
{
    return SpriteOf(UiBundleFactory(), "rmd_bp_04", true);
}

std::shared_ptr<const Engine::Sprite> BattlePassRegular::LoadEdgingImage() const
{
    return SpriteOf(UiBundleFactory(), "bg_purple_heading", true);
}

std::string BattlePassRegular::GetTicketTransitionName(const std::string&) const
{
    return BattlePassHooks::TicketTransitionName(*this, "BattlePass");
}

void BattlePassRegular::OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject,
                                                       std::function<void()> onClose, const std::string& openedFromTag)
{
    GameWindowManager* windows = GameWindowManager::Instance();
    // With no manager no window will ever close, so onClose runs at once and a caller waiting on
    // it can go on.
    if (!windows) {
        if (onClose)
            onClose();
        return;
    }
    if (HasCharImage())
        windows->OpenBattlePassGoldTicketWindowNew(useQueue, fromObject, std::move(onClose), openedFromTag);
    else
        windows->OpenBattlePassGoldTicketWindow(useQueue, fromObject, std::move(onClose), openedFromTag);
}

void BattlePassRegular::LogTaps(const std::string& place, const std::string& logStatus, int stepNumber,
                                const Drops& drop)
{
    BattlePassHooks::LogTaps(place, logStatus, stepNumber, drop, BattlePassTapMetaData::EVENT_NAME);
}

void BattlePassRegular::LogTakeDrop(BattlePassDrop itemDrop, const std::string& status, int stepNumber)
{
    BattlePassHooks::LogTakeDrop(*this, itemDrop, status, stepNumber, BattlePassBoughtItemMetaData::EVENT_NAME);
}

void BattlePassRegular::LogGiveBigPrize(const Drops& drop)
{
    BattlePassHooks::LogGiveBigPrize(drop, BattlePassGrandPrizeMetaData::EVENT_NAME);
}

} // namespace Norvellan::Game
