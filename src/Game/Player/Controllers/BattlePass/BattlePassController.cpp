/*
 * Runs the battle passes: builds them from the library, resumes those the save had running, starts
 * new ones and settles those that end. _battlePasses owns the library's passes and _addedPasses
 * those handed in, while _activeBattlePasses and _loading only point at them. ReloadData must come
 * before Init, which adopts saved passes and registers for frame updates; Update then drives time,
 * retries loads and fills types with no running pass. A started pass waits for its packages before
 * it becomes Active, and on Complete its untaken rewards move to the pending drops.
 */
#include "Game/Player/Controllers/BattlePass/BattlePassController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Game/Library/Catalogues/BattlePassLibrary.h"
#include "Game/Library/Drops/Drops.h"
#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePassFactory.h"
#include "Game/Player/Controllers/BattlePass/BattlePassRegular.h"
#include "Game/Player/Controllers/BattlePass/BattlePassShort.h"
#include "Game/Player/Player.h"
#include "Game/Server/PingController.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace Norvellan::Game {

namespace {

// The slice's lists, made on first use (a record read from an old save may lack one).
template <typename T>
std::vector<T>& BattlePassControllerList(std::shared_ptr<std::vector<T>>& list)
{
    if (!list)
        list = std::make_shared<std::vector<T>>();
    return *list;
}

} // namespace

BattlePassController::~BattlePassController()
{
    // The juggler holds this object as its handler, so it must be taken off before the object
    // goes.
    Unregister();
}

std::vector<std::unique_ptr<BattlePass>> BattlePassController::TryCreateBattlePassesFromLibrary()
{
    std::vector<std::unique_ptr<BattlePass>> passes;
    // With no library the list stays empty and the controller simply has nothing to run.
    if (const BattlePassLibrary* library = BattlePassLibrary::Instance())
        for (const BattlePassLibItem* item : library->GetAllActiveLibItems())
            passes.push_back(BattlePassFactory::CreateBattlePass(*item));
    return passes;
}

void BattlePassController::ReloadData(PlayerData* newData)
{
    SliceSubcontroller::ReloadData(newData);
    // These lists point into the passes about to be replaced, so they are emptied before the
    // assignment to _battlePasses destroys the old ones.
    _activeBattlePasses.clear();
    _loading.clear();
    _addedPasses.clear();
    _battlePasses = TryCreateBattlePassesFromLibrary();
    for (const auto& pass : _battlePasses)
        pass->ReloadData(newData);
}

void BattlePassController::Init()
{
    SliceSubcontroller::Init();
    // Type, state and id are read from each pass's mirror of the record, so every pass is
    // initialised before the search below.
    for (const auto& pass : _battlePasses)
        pass->Init();
    // At most one pass of each type is taken up, the first that matches in library order.
    for (const BattlePassType type : {BattlePassType::Base, BattlePassType::Short, BattlePassType::Quest}) {
        const auto found = std::find_if(_battlePasses.begin(), _battlePasses.end(), [type](const auto& pass) {
            // A pass whose content failed to load last time keeps its record
            // and tries the load again.
            return pass->Type() == type && pass->IsValid() &&
                   (pass->State() == BattlePassState::Active ||
                    pass->State() == BattlePassState::WaitingForActivation);
        });
        if (found != _battlePasses.end())
            AddBattlePassToList(found->get());
    }
    std::vector<BattlePass*> all;
    for (const auto& pass : _battlePasses)
        all.push_back(pass.get());
    if (BattlePassSaveData* slice = Slice()) {
        BattlePassShort::InitializePriorities(all, BattlePassControllerList(slice->finishedShortBattlePasses));
        BattlePassRegular::InitializePriorities(all, BattlePassControllerList(slice->finishedRegularBattlePasses));
        Player* player = Player::Instance();
        // Reads the running Base pass, so the saved passes must already be in the active list.
        BattlePassRegular::InitializeOrdering(
            all, *slice, GetBattlePassByType(BattlePassType::Base),
            [player](const std::vector<Server::ResponseTargeting>& targeting) {
                return !player || player->CheckSkinsTargeting(targeting);
            });
    }
    // Walks a copy, because preparing a pass can complete it and so remove it from
    // _activeBattlePasses during the loop.
    const std::vector<BattlePass*> active = _activeBattlePasses;
    for (BattlePass* pass : active)
        PrepareBattlePassForActivation(*pass);
    // A purchase the store still asked about when Clear let its pass go is
    // taken up by the pass of that id built now; with none left in the
    // library its payment stays pending.
    for (const auto& wait : std::exchange(_carriedPurchases, {})) {
        if (BattlePass* pass = GetBattlePassById(wait->passId))
            pass->ResumePurchase(*wait);
        else
            Core::Debug::LogWarningFormat("BattlePassController: no pass {0} to complete its purchase of {1}",
                                          wait->passId, wait->storeId);
    }
    // Init may run again without a Clear between; the flag keeps the handler from being registered
    // twice.
    if (!_isTimerActive) {
        Core::Juggler::AddUpdateHandler(this);
        _isTimerActive = true;
    }
}

void BattlePassController::Unregister()
{
    if (_isTimerActive)
        Core::Juggler::RemoveUpdateHandler(this);
    _isTimerActive = false;
}

bool BattlePassController::IsLoading(const BattlePass* pass) const
{
    return std::find(_loading.begin(), _loading.end(), pass) != _loading.end();
}

void BattlePassController::Clear()
{
    Unregister();
    // The passes are built again from the library, which may be reloaded
    // first: a purchase under way waits for them apart from its pass.
    for (const auto& pass : _battlePasses)
        if (auto wait = pass->TakePurchaseWait())
            _carriedPurchases.push_back(std::move(wait));
    // Comes before _addedPasses is cleared, since that destroys passes this list may still point
    // at.
    for (BattlePass* pass : _activeBattlePasses)
        pass->Clear();
    _activeBattlePasses.clear();
    _loading.clear();
    _addedPasses.clear();
    SliceSubcontroller::Clear();
}

void BattlePassController::Dispose()
{
    Unregister();
    for (BattlePass* pass : _activeBattlePasses)
        pass->Dispose();
    SliceSubcontroller::Dispose();
}

int BattlePassController::CurrentServerTime() const
{
    if (ServerTimeSource)
        return ServerTimeSource();
    return Server::PingController::Instance().ApproximateServerTimeSec();
}

void BattlePassController::Update()
{
    // Does its work once in UPDATE_SKIP_FRAME_COUNT + 1 calls. Were the constant 2, the two calls
    // after a run would count down to 1 and 0 and return, and the third would reach -1 and run.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    const int serverTime = CurrentServerTime();
    // Updating a pass can finish it and take it off the active list, so the loop walks a copy and
    // skips whatever has left the list since.
    const std::vector<BattlePass*> snapshot = _activeBattlePasses;
    for (BattlePass* pass : snapshot) {
        if (!HasActiveBattlePass(pass))
            continue;
        // Waiting without a load under way means the last load failed or never began, so it is
        // tried again; a pass still loading goes on counting its time.
        if (pass->State() == BattlePassState::WaitingForActivation && !IsLoading(pass))
            PrepareBattlePassForActivation(*pass);
        else
            pass->Update(serverTime);
    }
    for (const BattlePassType type :
         {BattlePassType::Regular, BattlePassType::Short, BattlePassType::Quest, BattlePassType::Base})
        if (!HasActiveBattlePassByType(type))
            TryActiveteBattlePass(type, serverTime);
}

void BattlePassController::TryActiveteBattlePass(BattlePassType type, int serverTime)
{
    for (const auto& pass : _battlePasses) {
        // The type is compared first because TryActivate changes the pass it succeeds on. The
        // first success ends the search, so one call starts one pass at most.
        if (pass->Type() != type || !pass->TryActivate(serverTime))
            continue;
        AddBattlePassToList(pass.get());
        PrepareBattlePassForActivation(*pass);
        return;
    }
}

void BattlePassController::AddBattlePassToList(BattlePass* pass)
{
    if (!pass || HasActiveBattlePass(pass))
        return;
    // Two passes must not run under the same id. Id 0 means no id yet, so such passes are not
    // compared.
    if (pass->ID() != 0 && std::any_of(_activeBattlePasses.begin(), _activeBattlePasses.end(),
                                       [pass](const BattlePass* running) { return running->ID() == pass->ID(); }))
        return;
    _activeBattlePasses.push_back(pass);
}

void BattlePassController::PrepareBattlePassForActivation(BattlePass& pass)
{
    if (!HasActiveBattlePass(&pass))
        return;
    // The handlers are set before the state changes below, so that this controller hears of them.
    pass.SetOnChangeState([this](BattlePass& changed, BattlePassState state) { OnBattlePassStateChanged(changed, state); });
    pass.SetOnDataChanged([this] { DispatchInternalDataChanged(); });
    // A pass saved as Active is put back to waiting too: it counts as active only once its
    // packages are loaded in this session.
    if (pass.State() != BattlePassState::WaitingForActivation)
        pass.SwitchToState(BattlePassState::WaitingForActivation);
    // LoadBundles does nothing for an invalid pass, so marking one as loading would leave the mark
    // in place for good.
    if (!pass.IsValid() || IsLoading(&pass))
        return;
    // Marked before the load starts, so that an answer arriving within the call still finds the
    // mark to remove.
    _loading.push_back(&pass);
    auto onDone = [this, &pass](bool success) {
        // The mark goes first, whatever the result, so that Update can retry a failed load. A pass
        // that left the active list meanwhile is then ignored.
        std::erase(_loading, &pass);
        if (!HasActiveBattlePass(&pass))
            return;
        pass.SwitchToState(success ? BattlePassState::Active : BattlePassState::WaitingForActivation);
        // Brings the time up to date at once, so a pass whose end went by during the load finishes
        // without waiting for the next Update.
        if (success)
            pass.Update(CurrentServerTime());
    };
    pass.LoadBundles(onDone);
}

void BattlePassController::OnBattlePassStateChanged(BattlePass& pass, BattlePassState state)
{
    switch (state) {
    case BattlePassState::Empty:
    case BattlePassState::WaitingForActivation:
        return;
    case BattlePassState::Active:
        if (_onBattlePassActivated)
            _onBattlePassActivated(pass);
        return;
    case BattlePassState::Complete: {
        pass.SetOnChangeState(nullptr);
        pass.SetOnDataChanged(nullptr);
        // Needs the ladder, purchase and prize state of the run, so it comes before the pass is
        // let go.
        SaveNotTakenDrops(pass);
        if (BattlePassSaveData* slice = Slice()) {
            if (pass.Type() == BattlePassType::Short)
                AddFinishedBattlePass(BattlePassControllerList(slice->finishedShortBattlePasses), pass.ID());
            if (pass.Type() == BattlePassType::Base)
                AddFinishedBattlePass(BattlePassControllerList(slice->finishedRegularBattlePasses), pass.ID());
        }
        // Only the pointer is dropped; the pass itself stays with its owner, and its type is free
        // for Update to start another.
        std::erase(_activeBattlePasses, &pass);
        return;
    }
    }
    throw std::logic_error("\"" + std::to_string(static_cast<int>(pass.Type())) +
                           "\" BattlePass switched to unknown state: " + std::to_string(static_cast<int>(state)));
}

void BattlePassController::AddFinishedBattlePass(std::vector<std::int32_t>& list, std::int32_t id)
{
    if (std::find(list.begin(), list.end(), id) != list.end())
        return;
    list.push_back(id);
    DispatchInternalDataChanged();
}

void BattlePassController::SaveNotTakenDrops(BattlePass& pass)
{
    std::vector<DropData> drops;
    const auto append = [&drops](const std::vector<DropData>& more) { drops.insert(drops.end(), more.begin(), more.end()); };
    // CurrentStage is held to the ladder: at 7 on a five-stage ladder, stages 0 to 4 are visited.
    // An empty ladder gives -1 and the loop does not run.
    const int last = std::min(pass.CurrentStage, pass.LastStage());
    for (int stage = 0; stage <= last; ++stage) {
        const RewardByStep& entry = pass.RewardsByStep[static_cast<std::size_t>(stage)];
        // A stage with promo rewards adds nothing from its free track here; its promo rewards are
        // added instead, and only on a bought pass.
        if (entry.promo.empty() && !pass.CheckItemIsTaken(stage, BattlePassDrop::Free))
            append(entry.free);
        if (pass.IsPurchased && !entry.promo.empty() && !pass.CheckItemIsTaken(stage, BattlePassDrop::Ads))
            append(entry.promo);
        if (pass.IsPurchased && !pass.CheckItemIsTaken(stage, BattlePassDrop::Paid))
            append(entry.paid);
    }
    // Prizes whose whole cycle costs no tickets never use the surplus up:
    // one cycle of them is left, not an endless run.
    const BattlePassLibItem* item = pass.LibItem();
    const std::size_t maxPrizes
        = pass.BigPrizeCycleTickets() > 0 || !item ? std::numeric_limits<std::size_t>::max() : item->mainPrize.size();
    // Each call counts one prize taken, so the conditions are asked afresh every time. With three
    // main prizes costing no tickets, the cap stops the loop after three.
    for (std::size_t taken = 0; taken < maxPrizes && pass.IsPurchased && pass.HasBigPrize && pass.CanTakeBigPrize();
         ++taken)
        append(pass.GiveBigPrizeDropDataOnly());
    std::vector<DropData>& pending = PendingDrops();
    pending.insert(pending.end(), drops.begin(), drops.end());
    // Earlier passes may have left drops here, so old and new go through one bag together.
    pending = Drops(pending).ConvertToDropDataList();
}

std::vector<DropData>& BattlePassController::PendingDrops() const
{
    BattlePassSaveData* slice = Slice();
    // Without a slice the drops are kept in memory, so callers get a list to edit either way.
    return slice ? BattlePassControllerList(slice->pendingBattlePassDrops) : _pendingDropsWithoutSlice;
}

void BattlePassController::ClearPendingBattlePassDrops()
{
    PendingDrops().clear();
    DispatchInternalDataChanged();
}

void BattlePassController::ClearPendingBattlePassDropSkins()
{
    Drops bag(PendingDrops());
    bag.decorSkins.clear();
    bag.npcSkins.clear();
    PendingDrops() = bag.ConvertToDropDataList();
}

int BattlePassController::BaseBattlePassOrder() const
{
    const BattlePassSaveData* slice = Slice();
    return slice ? slice->currentBaseBattlePassOrder : 0;
}

void BattlePassController::SetBaseBattlePassOrder(int value)
{
    if (BattlePassSaveData* slice = Slice()) {
        // Without a slice the value is dropped, and BaseBattlePassOrder goes on answering 0.
        slice->currentBaseBattlePassOrder = value;
        DispatchInternalDataChanged();
    }
}

void BattlePassController::AddBattlePass(std::unique_ptr<BattlePass> pass)
{
    const BattlePassType type = pass->Type();
    // Must come before the erase from _addedPasses: that one destroys the replaced pass, and this
    // predicate still calls Type() on it. A replaced library pass merely stops running.
    std::erase_if(_activeBattlePasses, [type](const BattlePass* running) { return running->Type() == type; });
    std::erase_if(_addedPasses, [type](const auto& added) { return added->Type() == type; });
    _activeBattlePasses.push_back(pass.get());
    _addedPasses.push_back(std::move(pass));
}

BattlePass* BattlePassController::GetBattlePassByType(BattlePassType type) const
{
    const auto found = std::find_if(_activeBattlePasses.begin(), _activeBattlePasses.end(),
                                    [type](const BattlePass* pass) { return pass->Type() == type; });
    return found == _activeBattlePasses.end() ? nullptr : *found;
}

bool BattlePassController::HasActiveBattlePass(const BattlePass* pass) const
{
    return std::find(_activeBattlePasses.begin(), _activeBattlePasses.end(), pass) != _activeBattlePasses.end();
}

BattlePass* BattlePassController::GetBattlePassById(int id) const
{
    // Searches the library's passes, running or not, but not those given to AddBattlePass.
    const auto found = std::find_if(_battlePasses.begin(), _battlePasses.end(),
                                    [id](const auto& pass) { return pass->ID() == id; });
    return found == _battlePasses.end() ? nullptr : found->get();
}

} // namespace Norvellan::Game
