/*
 * Builds one offer per supported type from the save, splits the offers into an active and an
 * inactive list, and moves them between the two on a throttled tick. _offersByType owns the
 * offers, while the lists hold plain pointers that must go before their offer does. ReloadData
 * supplies the record that Init consumes, and Init ends by registering the tick. A full pass of
 * Update releases cooled slots, retires at most one ended offer, fills free slots and starts the
 * bundles. _currentActiveOfferCount is the limit on active offers, not their number.
 */
#include "Game/Player/Controllers/SpecialOffersController.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Core/Log.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/ControlClient.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/BankTypeLibItem.h"
#include "Game/Player/Controllers/SpecialOffers/SpecialOfferControllerFactory.h"
#include "Game/Player/Data/CooldownSlotsData.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Norvellan::Game {

namespace {

const ControlClient* SpecialOffersClient()
{
    const ControlLibrary* control = ControlLibrary::Instance();
    return control ? control->Client() : nullptr;
}

// The advert-paid offers' audience; an empty rule set admits nobody.
bool SpecialOffersAdsEnabled()
{
    const ControlClient* client = SpecialOffersClient();
    Player* player = Player::Instance();
    if (!client || !player || client->offersForAdsTargeting.Empty())
        return false;
    // A malformed rule list is logged and counts as no audience, so the exception does not break
    // off Init halfway through.
    try {
        const LazyTargeting rules;
        const auto& targeting = rules.Get(client->offersForAdsTargeting);
        return !targeting.empty() && player->CheckTargeting(targeting);
    } catch (const std::exception& error) {
        Core::Debug::LogError(std::string("offersForAdsTargeting is no rule list: ") + error.what());
        return false;
    }
}

} // namespace

SpecialOffersController::SpecialOffersController()
    : _currentActiveOfferCount(MaxSlotsOffer())
{
}

SpecialOffersController::~SpecialOffersController()
{
    // Takes the handler added by Init off the Juggler, which would otherwise keep a pointer to a
    // destroyed object.
    Unregister();
}

const std::vector<BankType>& SpecialOffersController::SupportedOfferTypes()
{
    // The order here is the order of creation, and both stable sorts start from it, so it can
    // decide between offers that compare equal.
    static const std::vector<BankType> TYPES = {
        BankType::Conversion,
        BankType::WithImage,
        BankType::DoggyBank,
        BankType::SimpleOffer,
        BankType::ConversionEvent,
        BankType::WithImageEvent,
        BankType::Animated,
        BankType::NpcSkinConversion,
        BankType::DecorPlusNpcSkin,
        BankType::SubscriptionDisposable,
        BankType::DoubleSpecialOfferWithSkin,
        BankType::Cascade,
        BankType::KeysBeginners,
        BankType::RegularBpCompanion,
        BankType::TicketMultiplier,
    };
    return TYPES;
}

int SpecialOffersController::MaxSlotsOffer()
{
    const ControlClient* client = SpecialOffersClient();
    // Without control data the limit is 0, and Update then activates nothing.
    return client ? client->maxSlotsOffer : 0;
}

void SpecialOffersController::SetCurrentActiveOfferCount(int value)
{
    // std::clamp needs its upper bound not to be below the lower one, hence the inner max for a
    // negative setting. With maxSlotsOffer 3, a value of 5 becomes 3 and -1 becomes 0.
    _currentActiveOfferCount = std::clamp(value, 0, std::max(0, MaxSlotsOffer()));
}

void SpecialOffersController::ReloadData(PlayerData* newData)
{
    SliceSubcontroller::ReloadData(newData);
    // The base has to bind the new save first, as Slice would otherwise not be the record to
    // upgrade.
    if (Slice())
        Slice()->FixVersion();
    // Kept just for the next Init, which builds the offers from it and then drops the pointer.
    _playerSpecialOffersData = Slice();
}

void SpecialOffersController::Unregister()
{
    // The flag makes repeated calls harmless: Clear and the destructor may both come here, and the
    // handler is removed once.
    if (_isTimerActive)
        Core::Juggler::RemoveUpdateHandler(this);
    _isTimerActive = false;
}

void SpecialOffersController::Clear()
{
    Unregister();
    for (auto& [type, offer] : _offersByType)
        offer->Dispose();
    // The pointer lists are emptied before _offersByType destroys the offers they refer to.
    _orderedActiveOffers.clear();
    _inactiveOffers.clear();
    _missesToCheck.clear();
    _offersByType.clear();
    _playerSpecialOffersData = nullptr;
    SliceSubcontroller::Clear();
}

void SpecialOffersController::Dispose()
{
    Clear();
    SliceSubcontroller::Dispose();
}

void SpecialOffersController::Init()
{
    SliceSubcontroller::Init();
    _orderedActiveOffers.clear();
    _inactiveOffers.clear();
    _missesToCheck.clear();
    _offersByType.clear();
    SetCurrentActiveOfferCount(MaxSlotsOffer());
    const std::int32_t timeStamp = BaseSpecialOfferController::TimeStamp();
    // Every offer is created before the first one is initialised, so an offer that asks this
    // controller for another type during its Init can find it.
    if (_playerSpecialOffersData)
        for (const BankType type : SupportedOfferTypes())
            _offersByType.emplace_back(
                type, SpecialOfferControllerFactory::CreateSpecialOfferController(type, &_playerSpecialOffersData->GetOffer(type)));
    const bool adsOffers = SpecialOffersAdsEnabled();
    const ControlClient* client = SpecialOffersClient();
    const bool ftueAdsOffers = client && client->ftueAdsOffersEnable;
    for (auto& [type, offer] : _offersByType) {
        // Cascade follows the ftue switch alone, KeysBeginners needs either switch, and the other
        // types follow the advert targeting. With targeting off and ftue on, just those two are
        // enabled.
        bool enabled = adsOffers;
        if (type == BankType::Cascade)
            enabled = ftueAdsOffers;
        else if (type == BankType::KeysBeginners)
            enabled = adsOffers || ftueAdsOffers;
        offer->Init(timeStamp, enabled, this);
    }
    _playerSpecialOffersData = nullptr;
    InitActiveAndInactiveOffers(timeStamp);
    if (Player* player = Player::Instance())
        for (const BaseSpecialOfferController* offer : _orderedActiveOffers)
            if (const BankLibItem* item = offer->CurrentMainBankItem())
                player->CheckAndAddNewLevelRangeDataForOldOffer(*item);
    // Zero lets the Update below run a full pass at once instead of waiting out the skipped
    // frames.
    _skipFrameCount = 0;
    Update();
    // Init can run again without a Clear, and the flag then prevents a second registration.
    if (!_isTimerActive) {
        Core::Juggler::AddUpdateHandler(this);
        _isTimerActive = true;
    }
}

void SpecialOffersController::SortActive()
{
    // Ties keep their earlier order, so slots do not swap between passes. The trimming at start
    // relies on this order, as it gives up offers from the end.
    std::stable_sort(_orderedActiveOffers.begin(), _orderedActiveOffers.end(),
                     [](const BaseSpecialOfferController* a, const BaseSpecialOfferController* b) {
                         return BaseSpecialOfferController::CompareByActiveOrder(*a, *b) < 0;
                     });
}

void SpecialOffersController::InitActiveAndInactiveOffers(std::int32_t timeStamp)
{
    const bool serverTimeKnown = BaseSpecialOfferController::ServerSeconds() != 0;
    for (auto& [type, offer] : _offersByType) {
        // An inactive offer can be judged as missed only by the server's clock. Without it the
        // check is put off to the first Update that knows the time.
        if (offer->IsActive(timeStamp))
            _orderedActiveOffers.push_back(offer.get());
        else if (serverTimeKnown)
            offer->CheckMissedOffer();
        else
            _missesToCheck.push_back(offer.get());
    }
    SortActive();
    // A forced end would cost an offer still paying out its bought days those
    // days (its next activation starts afresh), so it keeps its place.
    for (std::size_t i = _orderedActiveOffers.size(); i-- > 0;) {
        BaseSpecialOfferController* offer = _orderedActiveOffers[i];
        if (!offer->HasPaidDaysLeft() && !TestOfferActivityAllowed(*offer)) {
            offer->ForceDeactivation(timeStamp);
            _orderedActiveOffers.erase(_orderedActiveOffers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const Player* player = Player::Instance();
    if (player && player->GetData() && !player->GetData()->CooldownSlotsData.cooldownSlotItems.empty()) {
        // Slots that have cooled down are released first, then the limit is set afresh from those
        // still held. With 3 slots and 1 still cooling, 2 offers may be active.
        CheckCooldownSlots(timeStamp);
        SetCurrentActiveOfferCount(MaxSlotsOffer()
                                   - static_cast<int>(player->GetData()->CooldownSlotsData.cooldownSlotItems.size()));
    }
    // Drops offers from the end until the limit is met, passing over those with paid days, so the
    // list may stay above it. With 4 active, a limit of 2 and paid days on the last, the third and
    // second go, leaving the first and last.
    for (std::size_t i = _orderedActiveOffers.size();
         static_cast<int>(_orderedActiveOffers.size()) > _currentActiveOfferCount && i-- > 0;) {
        BaseSpecialOfferController* offer = _orderedActiveOffers[i];
        if (offer->HasPaidDaysLeft())
            continue;
        offer->ForceDeactivation(timeStamp);
        _orderedActiveOffers.erase(_orderedActiveOffers.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Filled after both trims, so offers ended there land here too and each offer is in exactly
    // one list.
    for (auto& [type, offer] : _offersByType)
        if (std::find(_orderedActiveOffers.begin(), _orderedActiveOffers.end(), offer.get()) == _orderedActiveOffers.end())
            _inactiveOffers.push_back(offer.get());
}

void SpecialOffersController::Update()
{
    const std::int32_t serverTime = BaseSpecialOfferController::ServerSeconds();
    // Nothing is timed before the server's clock is known.
    if (serverTime == 0)
        return;
    // The list is emptied before the calls, so each postponed check is made once.
    for (BaseSpecialOfferController* offer : std::exchange(_missesToCheck, {}))
        offer->CheckMissedOffer();
    // One call in 60 gets past this: after a full pass the counter is 59, the next 59 calls bring
    // it down to 0, and the one after reaches -1. Calls without server time return earlier and do
    // not count.
    if (--_skipFrameCount >= 0)
        return;
    _skipFrameCount = UPDATE_SKIP_FRAME_COUNT;
    // The order matters: a slot released here can be refilled in the same pass, while a retired
    // offer lowers the limit before the activation test. With 3 of 3 active and one ending, both
    // numbers become 2 and nothing new starts until a slot is released.
    CheckCooldownSlots(serverTime);
    CheckDeactivations(serverTime);
    if (static_cast<int>(_orderedActiveOffers.size()) < _currentActiveOfferCount
        && BaseSpecialOfferController::IsConnectionAvailable())
        TryActivateNewOffers(serverTime);
    InitBundles();
}

void SpecialOffersController::InitBundles()
{
    // Works on a copy, so a change to the active list during InitBundle cannot invalidate the
    // loop. It runs for every active offer on each full pass, not just for newly activated ones.
    const std::vector<BaseSpecialOfferController*> active = _orderedActiveOffers;
    for (BaseSpecialOfferController* offer : active)
        offer->InitBundle(nullptr);
}

void SpecialOffersController::CheckCooldownSlots(std::int32_t timeStamp)
{
    Player* player = Player::Instance();
    if (!player || !player->GetData() || player->GetData()->CooldownSlotsData.cooldownSlotItems.empty())
        return;
    const std::int32_t released = player->RemoteAllCooldownSlots(timeStamp);
    // Gives back the slots that FindPositionOfferInSlots took from the limit.
    SetCurrentActiveOfferCount(_currentActiveOfferCount + released);
}

void SpecialOffersController::CheckDeactivations(std::int32_t timeStamp)
{
    for (std::size_t i = 0; i < _orderedActiveOffers.size(); ++i) {
        BaseSpecialOfferController* offer = _orderedActiveOffers[i];
        if (offer->IsActive(timeStamp))
            continue;
        // Must come before the erase: the lookup searches the active list for this offer's id, and
        // the index is its fallback position.
        FindPositionOfferInSlots(static_cast<int>(i), *offer, timeStamp);
        _orderedActiveOffers.erase(_orderedActiveOffers.begin() + static_cast<std::ptrdiff_t>(i));
        _inactiveOffers.push_back(offer);
        // Marked as reported, so the next start does not count it again.
        if (!offer->IsBought())
            offer->ReportMissed();
        // One offer is retired per pass; further ended ones wait for the next, which also keeps
        // the loop clear of the shifted indices.
        return;
    }
}

void SpecialOffersController::FindPositionOfferInSlots(int position, BaseSpecialOfferController& offer,
                                                       std::int32_t timeStamp)
{
    IsBoughtORTimeIsOverOREndCooldownSlot = true;
    const ControlClient* client = SpecialOffersClient();
    const std::vector<std::int32_t> noSlots;
    const std::vector<std::int32_t>& cooldowns = client ? client->cooldownSlotsOffer : noSlots;
    // The panel's order, when set, overrides the position in the active list. The entry found is
    // removed, so later lookups see the remaining types moved up.
    if (!_listPanelInSlots.empty()) {
        const auto found = std::find(_listPanelInSlots.begin(), _listPanelInSlots.end(), offer.Type());
        if (found != _listPanelInSlots.end()) {
            position = static_cast<int>(found - _listPanelInSlots.begin());
            _listPanelInSlots.erase(found);
        } else if (!offer.CurrentMainBankItem()) {
            position = -1;
        } else {
            const std::int32_t id = offer.CurrentMainBankItem()->id;
            const std::vector<DataBankIds> active = ActiveOfferIds();
            if (std::any_of(active.begin(), active.end(), [id](const DataBankIds& ids) { return ids.CurrentMainBankItem == id; })) {
                // An offer the panel does not list takes the position after its last entry, capped
                // at the last configured cool-down. With 2 entries left and 3 cool-downs that is
                // 2; with 5 entries it is still 2.
                position = std::min(static_cast<int>(_listPanelInSlots.size()), static_cast<int>(cooldowns.size()) - 1);
            } else {
                Core::Debug::LogErrorFormat("Offer = {0} incorrect run cooldown slot", id);
                position = -1;
            }
        }
    }
    Player* player = Player::Instance();
    // The position picks the duration from cooldownSlotsOffer; -1 or a position beyond the list
    // saves no cool-down.
    if (client && player && !cooldowns.empty() && position >= 0 && position < static_cast<int>(cooldowns.size())) {
        const std::int32_t duration = cooldowns[static_cast<std::size_t>(position)];
        // A cool-down past what a stamp holds ends there instead of wrapping into the past.
        player->SaveCooldownSlots(
            CooldownSlotItem(position, duration, Helpers::NVExtension::SumToInt32(timeStamp, duration)));
    }
    SetCurrentActiveOfferCount(_currentActiveOfferCount - 1);
}

void SpecialOffersController::TryActivateNewOffers(std::int32_t timeStamp)
{
    bool anyPrepared = false;
    // Offers barred by an active one are not prepared, which saves the work for those that could
    // not start anyway.
    for (BaseSpecialOfferController* offer : _inactiveOffers)
        if (TestOfferActivityAllowed(*offer)) {
            offer->TryPrepareForActivation(timeStamp);
            anyPrepared = anyPrepared || offer->IsReadyForActivation();
        }
    if (!anyPrepared)
        return;
    // Ready offers must come first, because the loop below stops at the first one that is not
    // ready.
    std::stable_sort(_inactiveOffers.begin(), _inactiveOffers.end(),
                     [](const BaseSpecialOfferController* a, const BaseSpecialOfferController* b) {
                         return BaseSpecialOfferController::CompareByActivationReadiness(*a, *b) < 0;
                     });
    std::size_t index = 0;
    while (static_cast<int>(_orderedActiveOffers.size()) < _currentActiveOfferCount && index < _inactiveOffers.size()) {
        BaseSpecialOfferController* offer = _inactiveOffers[index];
        if (!offer->IsReadyForActivation())
            break;
        // Tested again because an offer activated earlier in this loop may exclude this one. It is
        // skipped and stays inactive.
        if (!TestOfferActivityAllowed(*offer)) {
            ++index;
            continue;
        }
        offer->ActivatePrepared(timeStamp);
        Engine::Log::Info(std::string("the special offer ") + BaseSpecialOfferController::TypeName(offer->Type())
                          + " activates with bank item "
                          + std::to_string(offer->CurrentMainBankItem() ? offer->CurrentMainBankItem()->id : 0));
        // The index stays put after the erase, since the next candidate has moved into this place.
        _inactiveOffers.erase(_inactiveOffers.begin() + static_cast<std::ptrdiff_t>(index));
        _orderedActiveOffers.push_back(offer);
        OfferReactivatedEvent.Raise(*offer);
    }
    SortActive();
    SaveState();
}

bool SpecialOffersController::TestOfferActivityAllowed(const BaseSpecialOfferController& offer) const
{
    const BankTypeLibItem* typeItem = offer.TypeItem();
    if (!typeItem)
        return false;
    if (typeItem->incompatibility.empty())
        return true;
    // Only this offer's own list is consulted. If A lists B but B does not list A, an active B
    // blocks A, while an active A does not block B.
    return std::none_of(_orderedActiveOffers.begin(), _orderedActiveOffers.end(), [typeItem](const auto* active) {
        return std::find(typeItem->incompatibility.begin(), typeItem->incompatibility.end(),
                         static_cast<std::int32_t>(active->Type()))
               != typeItem->incompatibility.end();
    });
}

BaseSpecialOfferController* SpecialOffersController::GetOffer(BankType bankType) const
{
    for (const auto& [type, offer] : _offersByType)
        if (type == bankType)
            return offer.get();
    return nullptr;
}

void SpecialOffersController::Detach(BaseSpecialOfferController* offer)
{
    std::erase(_orderedActiveOffers, offer);
    std::erase(_inactiveOffers, offer);
    std::erase(_missesToCheck, offer);
}

void SpecialOffersController::SetOffer(BankType bankType, std::unique_ptr<BaseSpecialOfferController> offer, bool active)
{
    const auto found = std::find_if(_offersByType.begin(), _offersByType.end(),
                                    [bankType](const auto& entry) { return entry.first == bankType; });
    if (found != _offersByType.end()) {
        // The plain pointers have to leave the lists before the offer they refer to is destroyed.
        Detach(found->second.get());
        found->second->Dispose();
        _offersByType.erase(found);
    }
    if (!offer)
        return;
    // Taken before the move empties the unique_ptr. It stays valid when _offersByType grows, as
    // the offer itself does not move.
    BaseSpecialOfferController* raw = offer.get();
    _offersByType.emplace_back(bankType, std::move(offer));
    if (active) {
        _orderedActiveOffers.push_back(raw);
        SortActive();
    } else {
        _inactiveOffers.push_back(raw);
    }
}

std::vector<DropData> SpecialOffersController::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    // A type without an offer, even a number outside the enum's names, finds none and falls
    // through to the item's own drop.
    if (BaseSpecialOfferController* offer = GetOffer(static_cast<BankType>(bankItem.type)))
        return offer->AutoBuyBankItemForPendingPurchase(bankItem);
    return bankItem.drop;
}

std::vector<SpecialOffersController::DataBankIds> SpecialOffersController::ActiveOfferIds() const
{
    std::vector<DataBankIds> ids;
    // Offers lacking an item or an id list are left out, so an index here need not match the one
    // in the active list.
    for (const BaseSpecialOfferController* offer : _orderedActiveOffers)
        if (offer->CurrentMainBankItem() && offer->BankIds())
            ids.push_back({offer->CurrentMainBankItem()->id, offer->BankIds()});
    return ids;
}

std::vector<SpecialOffersController::DataBankIds> SpecialOffersController::InactiveOffersIds() const
{
    std::vector<DataBankIds> ids;
    for (BaseSpecialOfferController* offer : _inactiveOffers)
        if (const BankLibItem* item = offer->GetCurrentMainBankItemIfInactive())
            ids.push_back({item->id, offer->BankIds()});
    return ids;
}

std::vector<BankType> SpecialOffersController::activeOfferTypes() const
{
    std::vector<BankType> types;
    // The current item's type takes precedence over the offer's own. Each active offer yields one
    // entry, so indices match the active list.
    for (const BaseSpecialOfferController* offer : _orderedActiveOffers)
        types.push_back(offer->CurrentMainBankItem() ? static_cast<BankType>(offer->CurrentMainBankItem()->type)
                                                     : offer->Type());
    return types;
}

} // namespace Norvellan::Game
