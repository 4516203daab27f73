/*
 * Keeps a battle pass run: its saved record, its ticket ladder, its big prizes and the paying out
 * of rewards. Init takes the slot's record into a local copy, the methods change that copy and the
 * plain members, and WriteToSave carries both back to the slot. TicketsCount is the source of
 * progress, and RefreshLadder derives the stage, the tickets inside it and the big prize fields
 * from it, so it has to run after the count changes. TryActivate starts a run, Update counts it
 * down against server time and Finish completes it. SlotRecord reaches the save through
 * ReloadData, which therefore has to come before Init.
 */
#include "Game/Player/Controllers/BattlePass/BattlePass.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/InternetChecker.h"
#include "Core/Log.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Catalogues/DecorSkinLibrary.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Player/Controllers/BattlePass/IBattlePassWindow.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Controllers/DropController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"
#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/Scenes/Location/Decor/SceneDecorController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/OverlayManager.h"
#include "Game/UI/RestorePurchaseParams.h"
#include "Game/UI/Transitions/BattlePassTicketPartLayout.h"
#include "Game/UI/Transitions/BattlePassWinTransition.h"
#include "Game/Windows/GameWindowManager.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {

BattlePass::TicketsTransitionFactory& BattlePassTicketsFactory()
{
    // One factory serves all passes. A function-local static is built on the first call, so it can
    // be set during another file's static initialisation without depending on the order.
    static BattlePass::TicketsTransitionFactory factory;
    return factory;
}

AssetsLoadingHelper::FactorySource& BattlePassBundleSource()
{
    static AssetsLoadingHelper::FactorySource source;
    return source;
}

// A copy of the list holding the same quests; none stays none.
BattlePassSaveData::QuestList BattlePassQuestsCopy(const BattlePassSaveData::QuestList& list,
                                                  bool withoutCompletedOnes = false)
{
    if (!list)
        return nullptr;
    auto copy = std::make_shared<std::vector<std::shared_ptr<BattlePassSaveData::Quest>>>();
    // Null entries are dropped along the way. Only the pointers are copied, so progress made on a
    // quest shows through both lists, while adding or removing a quest in one list leaves the
    // other alone.
    for (const auto& quest : *list)
        if (quest && !(withoutCompletedOnes && quest->IsCompleted()))
            copy->push_back(quest);
    return copy;
}

} // namespace

// The source is read when MakeAssetManager runs, so it has to be set before Init for a pass to
// load through it.
void BattlePass::SetBundleFactorySource(AssetsLoadingHelper::FactorySource source)
{
    BattlePassBundleSource() = std::move(source);
}

void BattlePass::MakeAssetManager()
{
    std::vector<const Core::BundleLibItem*> bundles;
    if (_libItem)
        bundles = {_libItem->UIBundleLibItem(), _libItem->ArtBundleLibItem()};
    const AssetsLoadingHelper::FactorySource& source = BattlePassBundleSource();
    // A source without a get function counts as not set, and the assets controller's own source is
    // used. Without a library item the bundle list is empty, but the manager still exists.
    _assetManager = std::make_unique<AssetsLoadingHelper>(
        bundles, source.get ? source : AssetsLoadingHelper::ControllerSource());
}

// Before Init, or with invalid data, this returns without calling onDone, so a caller must not
// rely on the callback to learn of that case.
void BattlePass::LoadBundles(std::function<void(bool)> onDone)
{
    if (!IsValid() || !_assetManager)
        return;
    // A finished set keeps answering its result: a failed one is asked afresh.
    // The factories of the old set stay with the assets controller.
    if (_assetManager->State() == AssetManagerState::Error)
        MakeAssetManager();
    _assetManager->LoadAssets(std::move(onDone));
}

void BattlePass::Dispose()
{
    if (_assetManager)
        _assetManager->Dispose();
}

void BattlePass::Clear()
{
    if (_assetManager)
        _assetManager->Clear();
}

void BattlePass::SetTicketsTransitionFactory(TicketsTransitionFactory factory)
{
    BattlePassTicketsFactory() = std::move(factory);
}

BattlePassWinTransition* BattlePass::CreateTicketsTransition(Engine::Transform* parent, bool nullResultAllowed)
{
    const TicketsTransitionFactory& factory = BattlePassTicketsFactory();
    BattlePassWinTransition* part = nullptr;
    // A set factory replaces the built-in layout altogether: when it returns null, the layout is
    // not tried as well.
    if (factory)
        part = factory(*this, parent);
    else if (const GameAssetsController* assets = GameAssetsController::Instance(); assets && assets->MainUi() && parent)
        part = BattlePassTicketPartLayout::Build(*assets->MainUi(), *parent, *this, GetIconTickets());
    if (part)
        part->SetController(this);
    else if (!nullResultAllowed)
        Core::Debug::LogError("BattlePass::CreateTicketsTransition: no ticket part in the pass's UI package");
    return part;
}

// Null until Init has made the asset manager, and for a pass without a library item.
std::shared_ptr<Core::IAssetFactory> BattlePass::ArtBundleFactory() const
{
    return _assetManager && _libItem ? _assetManager->GetBundleFactory(_libItem->ArtBundleLibItem()) : nullptr;
}

std::shared_ptr<Core::IAssetFactory> BattlePass::UiBundleFactory() const
{
    return _assetManager && _libItem ? _assetManager->GetBundleFactory(_libItem->UIBundleLibItem()) : nullptr;
}

std::shared_ptr<const Engine::Sprite> BattlePass::GetIconTickets() const
{
    return nullptr;
}

// The order of the checks decides. An unbought pass with the free and ads rewards of all its
// stages taken shows the gold ticket, whatever its stage. With six ladder entries, a bought pass
// shows the big prize from CurrentStage 5 on, and the plain ticket at stage 4.
BattlePassTicketPart BattlePass::ChooseTicketPart() const
{
    if (!HasNotCollectedItems(true, false) && !IsPurchased)
        return BattlePassTicketPart::GoldTicket;
    // Big prizes are for a bought pass: an unbought one at its last stage
    // counts into that stage.
    if (IsPurchased && !RewardsByStep.empty() && CurrentStage >= static_cast<int>(RewardsByStep.size()) - 1)
        return BattlePassTicketPart::BigPrize;
    return BattlePassTicketPart::Ticket;
}

bool BattlePass::IsReadyToShow() const
{
    return IsActive() && Core::InternetChecker::IsConnectionAvailable();
}

int BattlePass::GetPreviousTickets(int oldValueTickets) const
{
    return TicketsInsideStage(RewardsByStep, oldValueTickets);
}

// The ladder is copied here, but progress is not: the ticket count and the purchase stay at their
// defaults until Init reads the save.
BattlePass::BattlePass(const BattlePassLibItem* libItem, BattlePassType type) : _libItem(libItem), _type(type)
{
    if (libItem)
        RewardsByStep = libItem->rewardsByStep;
}

// 0 means no library item. Init does not accept a record with id 0, so such a pass starts from new
// local data.
std::int32_t BattlePass::LibId() const
{
    return _libItem ? _libItem->id : 0;
}

// False until Init has filled the local data. The type check refuses data that was saved for
// another type of pass, since Init copies the record's type along with the rest.
bool BattlePass::IsValid() const
{
    return _localPlayerData && _localPlayerData->IsValid() && _localPlayerData->type == _type;
}

// Keeps a pointer into newData, which has to outlive its use here; null detaches the pass from the
// save. The local copy is not touched, so Init has to run again to take up the new data. The
// regular slot is set to type Base because IsValid compares the saved type with the pass's own.
void BattlePass::ReloadData(PlayerData* newData)
{
    _slice = newData ? &newData->battlePass : nullptr;
    if (_slice && _slice->regularBattlePass && _slice->regularBattlePass->type != BattlePassType::Base)
        _slice->regularBattlePass->type = BattlePassType::Base;
}

// The fallback for a pass type that names no slot. With null, Init starts from new local data and
// WriteToSave writes nothing.
BattlePassSaveData::BattlePassData* BattlePass::GetSaveData()
{
    Core::Debug::LogError("BattlePass does not implements GetSaveData");
    return nullptr;
}

// The member pointer chooses the slot. A missing record is made on first access, so null comes
// back only without player data. The slot owns the record; callers just borrow the pointer.
BattlePassSaveData::BattlePassData*
BattlePass::SlotRecord(BattlePassSaveData::Record BattlePassSaveData::*slot)
{
    if (!_slice)
        return nullptr;
    BattlePassSaveData::Record& record = _slice->*slot;
    if (!record)
        record = std::make_shared<BattlePassSaveData::BattlePassData>();
    return record.get();
}

// Needs the local data with its id already set, as the item is looked up by that id. The library's
// item is preferred over the one the pass was built from.
void BattlePass::ResolveLibItem()
{
    const BattlePassLibrary* library = BattlePassLibrary::Instance();
    _localPlayerData->LibItem = nullptr;
    if (library)
        _localPlayerData->LibItem = library->GetItemByID(_localPlayerData->id);
    // A pass made without a library keeps the item it was built from.
    if (!_localPlayerData->LibItem && _libItem && _libItem->id == _localPlayerData->id)
        _localPlayerData->LibItem = _libItem;
}

void BattlePass::Init()
{
    const BattlePassSaveData::BattlePassData* record = GetSaveData();
    _localPlayerData.emplace();
    // Only a record with this pass's own non-zero id is taken up; one left in the slot by another
    // pass is ignored, and the local data starts new under this pass's id and type.
    if (record && record->id != 0 && record->id == LibId()) {
        // The lists of collected stages are shared pointers, so after this assignment the record
        // and the local data point at the same lists. The quest lists are separated again below.
        static_cast<BattlePassSaveData::BattlePassData&>(*_localPlayerData) = *record;
        // A completed starter quest is not taken up again.
        _localPlayerData->noobQuests = BattlePassQuestsCopy(record->noobQuests, true);
        TicketsCount = record->ticketsCount;
        IsPurchased = record->isPurchased;
        IsTicketMultiplierEnable = record->isTicketMultiplierEnable;
        ShowedMainWindow = record->showedMainWindow;
    } else {
        _localPlayerData->id = LibId();
        _localPlayerData->type = _type;
    }
    ResolveLibItem();
    if (!IsValid())
        Core::Debug::LogErrorFormat("Data is not valid! BattlePass type: {0} id: {1} ", static_cast<int>(_type),
                                    _localPlayerData->id);
    // Runs after the count and the taken big prizes are in place, since the derived fields are
    // computed from both.
    RefreshLadder();
    MakeAssetManager();
}

void BattlePass::WriteToSave()
{
    if (!IsValid())
        return;
    BattlePassSaveData::BattlePassData* record = GetSaveData();
    // The slot's record is the pass's whose id it holds: a finished run's
    // late change (a purchase completed after its end) leaves the record of
    // the pass that took the slot over since.
    if (!record || (record->id != 0 && record->id != _localPlayerData->id))
        return;
    *record = *_localPlayerData;
    // The record holds lists of its own of the same quests.
    record->noobQuests = BattlePassQuestsCopy(_localPlayerData->noobQuests);
    record->dailyQuests = BattlePassQuestsCopy(_localPlayerData->dailyQuests);
    record->longQuests = BattlePassQuestsCopy(_localPlayerData->longQuests);
    // These four values live in the plain members and change there, while the local data's own
    // fields for them stay as loaded. They have to be written after the whole-record assignment
    // above, or it would put the old values back.
    record->ticketsCount = TicketsCount;
    record->isPurchased = IsPurchased;
    record->isTicketMultiplierEnable = IsTicketMultiplierEnable;
    record->showedMainWindow = ShowedMainWindow;
    if (_onDataChanged)
        _onDataChanged();
}

// Replacing the local data drops the old run's collected stages, tries and taken big prizes.
// Nothing is saved and no derived field is refreshed here; TryActivate does both afterwards.
void BattlePass::FreshData(int serverTime, int endTime)
{
    _localPlayerData.emplace();
    _localPlayerData->id = LibId();
    _localPlayerData->type = _type;
    _localPlayerData->startStamp = serverTime;
    _localPlayerData->endStamp = endTime;
    TicketsCount = 0;
    IsPurchased = false;
    IsTicketMultiplierEnable = false;
    ShowedMainWindow = false;
    EarnedTicketsCount = 0;
}

int BattlePass::EndTimeFrom(int serverTime) const
{
    // Near the end of the 32-bit clock, or with a duration of many years, the
    // sum passes an int: a wrapped end would finish the run at once.
    const std::int64_t days = _libItem ? _libItem->battlepassData.durationInDays : 0;
    // A pass of 7 days adds 7 * 86400 = 604800 seconds to the server time. Without a library item
    // the duration is 0 and the run ends at its start time.
    return Helpers::NVExtension::SumToInt32(serverTime, days * 86400);
}

// Returns true once the new run's data is set up and saved. It does not go through SwitchToState,
// so the state handler is not called from here.
bool BattlePass::TryActivate(int serverTime)
{
    if (serverTime == 0)
        return false;
    if (!IsValid()) {
        Core::Debug::LogError("BattlePass::TryActivate: data is not valid");
        return false;
    }
    if (State() == BattlePassState::Active)
        return false;
    Player* player = Player::Instance();
    // A pass with targeting needs a player to test it against and does not start without one.
    // Empty targeting lets the start go on.
    if (!_libItem->targeting.empty() && !(player && player->CheckTargeting(_libItem->targeting)))
        return false;
    int endTime = 0;
    if (!CheckCanActivate(serverTime, endTime))
        return false;
    // This wipes the previous run, so the checks that can turn down a start while leaving that run
    // as it was, including CheckCanActivate, which also fills endTime, come before it.
    FreshData(serverTime, endTime);
    if ((_type == BattlePassType::Short || _type == BattlePassType::Quest) && player)
        player->SetHadShortBattlePassEvent(true);
    ResolveLibItem();
    if (!IsValid()) {
        Core::Debug::LogError("BattlePass::TryActivate: data is not valid after PostLoad");
        return false;
    }
    // The window a finished run left waiting belongs to that run: the new
    // run's taken rewards are recorded again.
    NeedsToDisposeWindow = false;
    RefreshLadder();
    // Starting takes the slot's record over from whichever pass held it.
    if (BattlePassSaveData::BattlePassData* record = GetSaveData())
        record->id = _localPlayerData->id;
    // WriteToSave skips a record that carries another pass's id, so the id has to be handed over
    // above before this call.
    WriteToSave();
    return true;
}

// The state is saved before the handler is told, so a handler that reads the save finds the new
// state there.
void BattlePass::SwitchToState(BattlePassState state)
{
    if (!_localPlayerData)
        return;
    _localPlayerData->state = state;
    WriteToSave();
    if (_onChangeState)
        _onChangeState(*this, state);
}

void BattlePass::Update(int serverTime)
{
    if (serverTime == 0 || !IsValid() || State() != BattlePassState::Active)
        return;
    // The end second itself still belongs to the run. With an end stamp of 1000, server time 999
    // leaves 1, 1000 leaves 0 with the pass still active, and 1001 finishes it.
    if (EndStamp() < serverTime) {
        _timeLeft = 0;
        // A payment the store still asks about ends the pass once it is in:
        // finished now, the pass's rewards would be settled without it.
        if (!IsPurchaseUnderWay())
            Finish(false);
    } else {
        // A saved end against a server time that wrapped below 0 must not wrap too.
        _timeLeft = Helpers::NVExtension::ClampToInt32(static_cast<std::int64_t>(EndStamp()) - serverTime);
    }
    // A copy: a handler may unsubscribe.
    const auto handlers = _onUpdate;
    // The handlers also run in the update that finishes the pass, with 0 left. Later updates stop
    // at the state check above, so that is their last call for the run.
    for (const auto& [owner, handler] : handlers)
        handler(_timeLeft);
}

void BattlePass::Finish(bool)
{
    // Switching the state comes first and also saves it. When the window cannot be let go of yet,
    // NeedsToDisposeWindow is set below; from then on CollectItem records nothing, and so
    // AddCollectedItem pays nothing for the finished run.
    SwitchToState(BattlePassState::Complete);
    if (Player* player = Player::Instance())
        player->SaveLastBattlePassId(ID());
    // A window still on screen is let go of when it closes.
    if (GameWindowManager::TryDisposeWindowAsset("BattlePassWindow"))
        GameWindowManager::TryDisposeWindowAsset("BattlePassGoldTicketWindowNew");
    else
        NeedsToDisposeWindow = true;
}

void BattlePass::DebugReset()
{
    _timeLeft = 0;
    Finish(true);
}

void BattlePass::IncreaseTriesNumber()
{
    if (!_localPlayerData)
        return;
    _localPlayerData->triesNumber = Helpers::NVExtension::SumToInt32(_localPlayerData->triesNumber, 1);
    WriteToSave();
}

// Takes back a counted try when a level ends offline, so playing without a connection does not
// lower the next win's tickets. At 0 nothing changes and nothing is saved.
void BattlePass::DecreaseTriesNumber()
{
    if (!_localPlayerData || _localPlayerData->triesNumber <= 0)
        return;
    --_localPlayerData->triesNumber;
    WriteToSave();
}

// With isStartLevel this gives what winning the next level pays before multipliers: 0 tries give
// 3, 1 gives 2, and 2 or more give 1. It has to agree with OnLevelWinUseMultiplier, which sees the
// same level after its start has been counted as a try. Without isStartLevel the result may fall
// to 0.
int BattlePass::GetTicketsCountForLevel(bool isStartLevel) const
{
    // Wide: a damaged save may hold tries at either end of the int range.
    const std::int64_t tickets = 3 - std::int64_t{GetTriesNumber()};
    return Helpers::NVExtension::ClampToInt32(std::max<std::int64_t>(tickets, isStartLevel ? 1 : 0));
}

// Needs the local data; the caller checks for it. EarnedTicketsCount is replaced, not added to, so
// it holds the last win only. Clearing the tries puts the next level back at the full 3 tickets.
void BattlePass::EarnTickets(int tickets)
{
    EarnedTicketsCount = tickets;
    TicketsCount = Helpers::NVExtension::SumToInt32(TicketsCount, tickets);
    _localPlayerData->triesNumber = 0;
    // Has to be set before RefreshLadder, which reads it for NeedsShowBigPrize. A win thus lets a
    // full big prize be offered again after BigPrizeShown has closed it.
    CanOpenByBigPrizeFull = true;
    RefreshLadder();
    WriteToSave();
}

namespace {

// Tickets given or taken stop at 0 and at the int limit.
int BattlePassTicketsAfter(int tickets, int change)
{
    // Adding as 64-bit keeps the sum from overflowing before it is held to the range. For example,
    // 5 tickets with a change of -8 end at 0.
    return Helpers::NVExtension::ClampToInt32(std::max<std::int64_t>(std::int64_t{tickets} + change, 0));
}

int BattlePassTicketMultiplier(bool enabled)
{
    // The multiplier is 1 when it is off or when no control data is loaded, which leaves the
    // tickets as they are.
    if (!enabled)
        return 1;
    const ControlLibrary* control = ControlLibrary::Instance();
    const ControlClient* client = control ? control->Client() : nullptr;
    return client ? client->ticketMultiplier : 1;
}

} // namespace

void BattlePass::OnLevelWin()
{
    OnLevelWinUseMultiplier(1);
}

void BattlePass::OnLevelWinUseMultiplier(int multiplier)
{
    if (!_localPlayerData)
        return;
    if (Core::InternetChecker::IsConnectionAvailable()) {
        // The 1 added makes up for the try counted when this level started. A win on the first try
        // has 1 try, so max(3 - 1, 0) + 1 = 3; from the third try on it stays at 1. With
        // multiplier 2 and an enabled library multiplier of 2, a first-try win earns 3 * 2 * 2 =
        // 12.
        const std::int64_t earned = std::max<std::int64_t>(3 - std::int64_t{GetTriesNumber()}, 0) + 1;
        // Wide, held to an int at each step: absurd library multipliers stop at the int limit.
        const std::int64_t perWin = Helpers::NVExtension::ClampToInt32(multiplier * earned);
        EarnTickets(Helpers::NVExtension::ClampToInt32(perWin * BattlePassTicketMultiplier(IsTicketMultiplierEnable)));
    } else {
        // An offline win earns no tickets; it just takes back the try.
        DecreaseTriesNumber();
    }
    WriteToSave();
}

void BattlePass::OnLevelLose()
{
    // Online, the try counted at the start stands, and that is what makes the next win pay one
    // ticket less, down to 1.
    if (!Core::InternetChecker::IsConnectionAvailable())
        DecreaseTriesNumber();
}

// Tickets from a reward leave EarnedTicketsCount and the tries alone and do not reopen a big prize
// offer that has been shown. A negative count takes tickets away.
void BattlePass::IncreaseTicketCount(int count)
{
    TicketsCount = BattlePassTicketsAfter(TicketsCount, count);
    RefreshLadder();
    WriteToSave();
}

// The price of entry 0 is not read, as that stage is reached from the start. With prices 0, 10,
// 10, 10, 10, 10, a count of 14 pays for stage 1, and the 4 left are below 10, so the result is 1.
// From 50 on it stays at 5.
int BattlePass::StageOf(const std::vector<RewardByStep>& ladder, int tickets)
{
    if (tickets == 0 || ladder.empty())
        return 0;
    // Wide: a stage priced below 0 by the library leaves more than an int holds.
    std::int64_t left = tickets;
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        if (left < ladder[i].price)
            return static_cast<int>(i) - 1;
        left -= ladder[i].price;
    }
    return static_cast<int>(ladder.size()) - 1;
}

// Walks the ladder like StageOf but returns what is left over. With prices 0, 10, 10, 10, 10, 10,
// a count of 14 gives 4. From 50 on it gives 10, the last price, so the last stage reads as full.
// An empty ladder returns the count itself.
int BattlePass::TicketsInsideStage(const std::vector<RewardByStep>& ladder, int tickets)
{
    if (tickets == 0)
        return 0;
    std::int64_t left = tickets; // wide, as in StageOf
    for (std::size_t i = 1; i < ladder.size(); ++i) {
        if (left < ladder[i].price)
            return Helpers::NVExtension::ClampToInt32(left);
        left -= ladder[i].price;
    }
    return ladder.empty() ? tickets : ladder.back().price;
}

int BattlePass::NextStage() const
{
    // Stays on the last stage once it is reached; the outer max keeps the result from going below
    // 0.
    return std::max(std::min(CurrentStage + 1, LastStage()), 0);
}

// The tickets that reach the last stage; entry 0 is left out, as in StageOf. A ladder with at most
// one entry gives 0, so HasCollectAllTickets is then true with no tickets at all.
int BattlePass::MaxTicketsCount() const
{
    // Wide: absurd library prices hold the sum at the int limit.
    std::int64_t sum = 0;
    for (std::size_t i = 1; i < RewardsByStep.size(); ++i)
        sum += RewardsByStep[i].price;
    return Helpers::NVExtension::ClampToInt32(sum);
}

const BattlePassBigPrizeData* BattlePass::GetPrize(int index) const
{
    if (!_libItem || _libItem->mainPrize.empty())
        return nullptr;
    const auto count = static_cast<int>(_libItem->mainPrize.size());
    // The prizes repeat in a circle: with 3 of them, index 4 gives prize 1. The index must not be
    // negative, as the remainder would be negative too. The pointer goes into the library item's
    // own list.
    return &_libItem->mainPrize[static_cast<std::size_t>(index % count)];
}

std::int64_t BattlePass::BigPrizeCycleTickets() const
{
    std::int64_t cycle = 0;
    if (_libItem)
        for (const BattlePassBigPrizeData& prize : _libItem->mainPrize)
            cycle += prize.ticketPrices;
    return cycle;
}

// The first prize's price is added so that this prize is full the moment the ladder is. With a
// ladder of 50 and prizes costing 10 and 20, 50 tickets give 50 + 10 - 50 = 10, enough for the
// first. Once it is taken the result drops to 0, and the second needs 70 tickets. While the ladder
// is unfinished the result can be negative: 14 tickets give -26.
int BattlePass::CalculateBigPrizeTickets() const
{
    const BattlePassBigPrizeData* first = GetPrize(0);
    if (!first)
        return 0;
    // Wide: a count held at the int limit still counts towards the prize.
    std::int64_t tickets = std::int64_t{TicketsCount} + first->ticketPrices - MaxTicketsCount();
    // The prizes taken are whole cycles and a part of one: a damaged save's
    // huge count costs no more than a normal one.
    const std::vector<BattlePassBigPrizeData>& prizes = _libItem->mainPrize;
    const auto count = static_cast<std::int64_t>(prizes.size());
    std::int64_t part = 0;
    const std::int64_t partSize = TakenBigPrizes() % count;
    for (std::int64_t i = 0; i < partSize; ++i)
        part += prizes[static_cast<std::size_t>(i)].ticketPrices;
    // With prizes costing 10 and 20 and 3 of them taken, one whole cycle of 30 and a part of 10
    // come off, 40 in all.
    tickets -= TakenBigPrizes() / count * BigPrizeCycleTickets() + part;
    return Helpers::NVExtension::ClampToInt32(tickets);
}

bool BattlePass::CanTakeBigPrize() const
{
    const BattlePassBigPrizeData* prize = GetCurrentBigPrize();
    return prize && TicketsCount >= MaxTicketsCount() && CalculateBigPrizeTickets() >= prize->ticketPrices;
}

// Marks the current prize as taken and returns its drop without paying it out. It does not ask
// whether the tickets cover the prize, so the caller has to check CanTakeBigPrize first.
std::vector<DropData> BattlePass::GiveBigPrizeDropDataOnly()
{
    const BattlePassBigPrizeData* prize = GetCurrentBigPrize();
    if (!prize || !_localPlayerData)
        return {};
    std::vector<DropData> drops = prize->drop;
    _localPlayerData->takenBigPrizes = Helpers::NVExtension::SumToInt32(TakenBigPrizes(), 1);
    // Runs after the taken count goes up, so that the price and the tickets towards the prize move
    // on to the next one.
    RefreshLadder();
    WriteToSave();
    return drops;
}

// The fields set here are derived and not saved, so calling this again does no harm. It has to run
// after a change to the ticket count, the ladder or the number of big prizes taken.
void BattlePass::RefreshLadder()
{
    CurrentStage = StageOf(RewardsByStep, TicketsCount);
    CurrentTicketsCount = TicketsInsideStage(RewardsByStep, TicketsCount);
    HasCollectAllTickets = TicketsCount >= MaxTicketsCount();
    HasBigPrize = GetPrize(0) != nullptr;
    const BattlePassBigPrizeData* prize = GetCurrentBigPrize();
    TicketPrices = prize ? prize->ticketPrices : 0;
    BigPrizeTicketsCount = CalculateBigPrizeTickets();
    RefreshNeedsShowBigPrize();
    HasUncollectedRewardsAhead = CurrentStage < LastStage();
}

void BattlePass::RefreshNeedsShowBigPrize()
{
    NeedsShowBigPrize = CanTakeBigPrize() && CanOpenByBigPrizeFull;
}

// Closes the offer without taking the prize: CanTakeBigPrize may still be true, but
// NeedsShowBigPrize stays false until the next win earns tickets.
void BattlePass::BigPrizeShown()
{
    CanOpenByBigPrizeFull = false;
    RefreshNeedsShowBigPrize();
}

namespace {

std::vector<std::int32_t>* BattlePassTrackListOf(BattlePassSaveData::NumberList& list)
{
    // A missing list is made here, so callers can use the result without a null check.
    if (!list)
        list = std::make_shared<std::vector<std::int32_t>>();
    return list.get();
}

std::vector<std::int32_t>* BattlePassTrackList(BattlePassSaveData::BattlePassData& data, BattlePassDrop track)
{
    switch (track) {
    case BattlePassDrop::Free:
        return BattlePassTrackListOf(data.collectedFreeEventItemNumbers);
    case BattlePassDrop::Paid:
        return BattlePassTrackListOf(data.collectedPaidEventItemNumbers);
    case BattlePassDrop::Ads:
        return BattlePassTrackListOf(data.collectedAdsEventItemNumbers);
    }
    throw std::out_of_range("battlePassDrop");
}

bool BattlePassListHas(const std::vector<std::int32_t>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

bool BattlePass::CheckItemIsTaken(int stage, BattlePassDrop track) const
{
    if (!_localPlayerData)
        return false;
    // The cast lets BattlePassTrackList make a missing list. Asking about a track may therefore
    // leave an empty list behind, which does not change what counts as taken.
    auto& data = const_cast<BattlePassLocalPlayerData&>(*_localPlayerData);
    return BattlePassListHas(*BattlePassTrackList(data, track), stage);
}

void BattlePass::CollectItem(int stage, BattlePassDrop track)
{
    if (NeedsToDisposeWindow || !_localPlayerData)
        return;
    std::vector<std::int32_t>& list = *BattlePassTrackList(*_localPlayerData, track);
    if (BattlePassListHas(list, stage))
        return;
    // When the record already shares this list, the assignment below copies it onto itself and
    // changes nothing. When the list was only just made, the record has none yet and gets one of
    // its own with the same stages.
    list.push_back(stage);
    // The record shares the lists: it changes without a write.
    if (BattlePassSaveData::BattlePassData* record = IsValid() ? GetSaveData() : nullptr;
        record && record->id == _localPlayerData->id)
        *BattlePassTrackList(*record, track) = list;
}

const std::vector<DropData>& BattlePass::GetDropData(int stage, BattlePassDrop track) const
{
    // Static, so that a reference can be returned for a stage outside the ladder. Other results
    // refer into RewardsByStep and hold only as long as the ladder is left alone.
    static const std::vector<DropData> none;
    if (stage < 0 || stage >= static_cast<int>(RewardsByStep.size()))
        return none;
    const RewardByStep& entry = RewardsByStep[static_cast<std::size_t>(stage)];
    switch (track) {
    case BattlePassDrop::Free:
        return entry.free;
    case BattlePassDrop::Paid:
        return entry.paid;
    case BattlePassDrop::Ads:
        return entry.promo;
    }
    throw std::out_of_range("battlePassDrop");
}

std::optional<Drops> BattlePass::GetDrop(int stage, BattlePassDrop track) const
{
    // Without a library item there is no drop even when the ladder has entries. A valid stage
    // whose track is empty still gives a drop, and GiveReward ignores it.
    if (!_libItem || stage < 0 || stage >= static_cast<int>(RewardsByStep.size()))
        return std::nullopt;
    return Drops(GetDropData(stage, track));
}

void BattlePass::AddCollectedItem(int stage, BattlePassDrop track)
{
    // Paid once, as it is recorded: a reward taken before, or one a finished
    // pass left to the pending rewards (not recorded any more), is not paid here.
    if (CheckItemIsTaken(stage, track))
        return;
    CollectItem(stage, track);
    // Asked a second time because CollectItem may refuse without saying so; paying then would give
    // a reward that is not recorded as taken.
    if (!CheckItemIsTaken(stage, track))
        return;
    GiveReward(stage, track);
    // Comes last, as this may have been the last open reward and finishing stops further ones from
    // being recorded.
    TryCompleteEvent();
}

void BattlePass::GiveReward(int stage, BattlePassDrop track)
{
    if (const std::optional<Drops> drop = GetDrop(stage, track))
        GiveReward(*drop);
}

std::string BattlePass::GetGamePlaceTag() const
{
    Core::Debug::LogError("BattlePass does not implements GetGamePlaceTag");
    return {};
}

namespace {

// The first decor skin's decor stands unlocked on the location.
bool BattlePassDecorSkinIsOnScene(const Drops& drop)
{
    // Needs a drop with at least one decor skin, since front() on an empty list is undefined;
    // GiveReward checks that first. If a lookup along the way finds nothing, the answer is false.
    const DecorSkinLibrary* skins = DecorSkinLibrary::Instance();
    const DecorSkinLibItem* skin = skins ? skins->GetFirstItemById(drop.decorSkins.front()) : nullptr;
    const DecorLibrary* decors = DecorLibrary::Instance();
    const DecorLibItem* decor = skin && decors ? decors->GetFirstItemById(skin->decorId) : nullptr;
    const SceneDecorController* scene = SceneDecorController::Instance();
    const SceneDecor* found = decor && scene ? scene->FindDecor(decor) : nullptr;
    return found && !found->IsLocked();
}

} // namespace

void BattlePass::GiveReward(const Drops& drop)
{
    // Nothing would ever close a transaction of nothing.
    if (drop.IsEmpty() && drop.npcSkins.empty())
        return;
    Player* player = Player::Instance();
    RestorePurchaseParams prms;
    prms.drops = drop;
    // The drop is applied before an overlay is shown, because the overlay is given the
    // transaction's id. -1 is passed when there is no player or no drop controller.
    prms.transactionId = player && player->Drop ? player->Drop->ApplyAnimatedDrop(drop) : -1;
    prms.placeTag = GetGamePlaceTag();
    const bool decorSkins = !drop.decorSkins.empty();
    const bool npcSkins = !drop.npcSkins.empty();
    if (decorSkins && _window && BattlePassDecorSkinIsOnScene(drop))
        _window->LockWindowInteraction();
    // Decor skins come before npc skins: a drop with both goes to the decor overlay, with the
    // whole drop in prms.
    if (_window && decorSkins) {
        _window->ShowRestorePurchaseOverlayWithDecorSkins(prms, nullptr);
        return;
    }
    if (_window && npcSkins) {
        _window->ShowRestorePurchaseOverlayWithNpcSkins(prms);
        return;
    }
    // Without a window the overlay shows skins too: else the transaction
    // would never close and the displayed counts never catch up.
    GameUIController* ui = GameUIController::Instance();
    if (!ui || !ui->HasOverlayManager())
        return;
    // The overlay may close after this pass is gone. The callback holds only this weak pointer and
    // checks it before touching any member; _window is read at that time, so it may differ from
    // the one seen now.
    const std::weak_ptr<char> alive = _alive;
    ui->OverlayManager().ShowRestorePurchaseOverlay(prms, [this, alive] {
        if (!alive.expired() && _window)
            _window->ShowElements();
    });
}

void BattlePass::TryCompleteEvent()
{
    // A pass with big prizes does not end by collecting, since its prizes go round without end; it
    // runs until its time is up. Paid rewards count here even when the pass is not bought, so an
    // unbought pass with paid rewards stays open for a purchase.
    if (!HasBigPrize && !HasNotCollectedItems(true, true))
        Finish(false);
}

void BattlePass::GiveBigPrize()
{
    if (!GetCurrentBigPrize())
        return;
    // The prize is marked as taken and saved before it is paid out.
    const std::vector<DropData> drops = GiveBigPrizeDropDataOnly();
    const Drops drop(drops);
    GiveReward(drop);
    LogGiveBigPrize(drop);
}

bool BattlePass::HasNotCollectedItems(bool allStages, bool includePurchased) const
{
    // Without a library item the answer comes from the two flags, which can be set by hand.
    if (!_libItem)
        return HasUncollectedReachedRewards || (allStages && HasUncollectedRewardsAhead);
    const int last = std::min(allStages ? LastStage() : CurrentStage, LastStage());
    const bool paidCounts = includePurchased || IsPurchased;
    for (int stage = 0; stage <= last; ++stage) {
        const RewardByStep& entry = RewardsByStep[static_cast<std::size_t>(stage)];
        // A stage with both a free and a promo reward counts as collected only through the Ads
        // track; having taken Free alone still leaves it open. A promo reward without a free one
        // is not looked at.
        const bool adsStage = !entry.free.empty() && !entry.promo.empty();
        if (adsStage && !CheckItemIsTaken(stage, BattlePassDrop::Ads))
            return true;
        if (!adsStage && !entry.free.empty() && !CheckItemIsTaken(stage, BattlePassDrop::Free))
            return true;
        if (paidCounts && !entry.paid.empty() && !CheckItemIsTaken(stage, BattlePassDrop::Paid))
            return true;
    }
    return false;
}

// Each owner has at most one handler: a second one is ignored and the first stays. The owner
// pointer is only compared, so it serves purely as a key for RemoveOnUpdate.
void BattlePass::AddOnUpdate(const void* owner, UpdateHandler handler)
{
    if (std::any_of(_onUpdate.begin(), _onUpdate.end(), [owner](const auto& entry) { return entry.first == owner; }))
        return;
    _onUpdate.emplace_back(owner, std::move(handler));
}

void BattlePass::RemoveOnUpdate(const void* owner)
{
    std::erase_if(_onUpdate, [owner](const auto& entry) { return entry.first == owner; });
}

// Uses the ladder functions but not RefreshLadder, so big prize fields set by hand, as in
// OverFixture, keep their values. Nothing is saved.
void StandInBattlePass::SetTickets(int ticketsCount)
{
    TicketsCount = ticketsCount;
    CurrentStage = StageOf(RewardsByStep, ticketsCount);
    CurrentTicketsCount = TicketsInsideStage(RewardsByStep, ticketsCount);
    HasUncollectedRewardsAhead = CurrentStage + 1 < static_cast<int>(RewardsByStep.size());
}

void StandInBattlePass::IncreaseTicketCount(int count)
{
    // A count of 0 skips SetTickets, so a stage or flag set by hand is not computed over.
    if (count != 0)
        SetTickets(BattlePassTicketsAfter(TicketsCount, count));
}

// Puts the pass straight into a running state. The fields are set directly, so there is no save
// and no state handler call as there would be with SwitchToState.
void StandInBattlePass::RunAs(std::int32_t id, std::int32_t endStamp)
{
    if (!LocalData())
        Init();
    LocalData()->id = id;
    LocalData()->endStamp = endStamp;
    LocalData()->state = BattlePassState::Active;
}

std::unique_ptr<StandInBattlePass> StandInBattlePass::OverFixture(int earnedTickets)
{
    auto pass = std::make_unique<StandInBattlePass>(BattlePassType::Base);
    for (const int price : {0, 10, 10, 10, 10, 10}) {
        RewardByStep stage;
        stage.price = price;
        pass->RewardsByStep.push_back(std::move(stage));
    }
    pass->_lastWindowStage = 1;
    pass->_fakeLastWindowStage = 1;
    // Any count a script gives, without overflowing the stage-1 base.
    earnedTickets = std::min(earnedTickets, std::numeric_limits<int>::max() - 14);
    // The 14 are 10 that pay for stage 1 and 4 towards stage 2. Earning 3 gives 17, still stage 1
    // with 7 inside. Earning 8 gives 22, stage 2 with 2 inside, and HasNewLevel turns true because
    // the windows last showed stage 1.
    pass->SetTickets(14 + earnedTickets);
    pass->EarnedTicketsCount = earnedTickets;
    pass->HasUncollectedReachedRewards = true;
    pass->BigPrizeTicketsCount = 4;
    pass->TicketPrices = 10;
    pass->ShowedMainWindow = true;
    return pass;
}

} // namespace Norvellan::Game
