/*
 * Runs offers made of several bank items, some with market items, that are bought part by part but
 * count as one set. Preparation picks a set from the ordered library items and keeps it in
 * prepared pointers; activation turns it into the current lists and writes its ids to the record,
 * from which loading rebuilds the lists. Each part purchase is counted in the record, and the
 * activation closes once the whole set is bought. Pair offers share one class steered by a set of
 * rules, while the cascade prepares groups of its own. Activation relies on the preparation just
 * before it having succeeded.
 */
#include "Game/Player/Controllers/SpecialOffers/Controllers/MultiPartOffers.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Catalogues/MarketLibrary.h"
#include "Game/Library/Core/AudienceMatch.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Library/Items/MarketLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

namespace Norvellan::Game {

namespace {

using CounterType = SpecialOfferData::SpecialOfferItem::CounterType;
using ECheckMode = BaseSpecialOfferController::ECheckMode;
// Logged by the pairs and by the cascade alike, so its text does not tell which of them failed.
constexpr const char* MULTI_PART_NO_PAIR_LOG = "WithImage PrepareNextMainBankItemForActivation: didn't find pair for bankitem id: {0}";

// Preparation walks this list once and compares neighbours, so the order decides which items can
// meet as partners.
std::vector<const BankLibItem*> MultiPartOrderedItems(BankType type, bool byBundle)
{
    std::vector<const BankLibItem*> items;
    if (const BankLibrary* bank = BankLibrary::Instance())
        for (const BankLibItem* item : bank->GetItemsByType(type))
            items.push_back(item);
    // A stable sort keeps the library's order among items with equal keys, so the same library
    // gives the same main item each time.
    std::stable_sort(items.begin(), items.end(), [byBundle](const BankLibItem* a, const BankLibItem* b) {
        return byBundle ? BankLibItem::CompareByBundleId(*a, *b) < 0 : BankLibItem::CompareBySequence(*a, *b) < 0;
    });
    return items;
}

const BankLibItem* MultiPartBankItem(std::int32_t id)
{
    // Id 0 stands for no item in the records, so it gives null without asking the library.
    BankLibrary* bank = BankLibrary::Instance();
    return bank && id != 0 ? bank->GetItem(id) : nullptr;
}

const MarketLibItem* MultiPartMarketItem(std::int32_t id)
{
    MarketLibrary* market = MarketLibrary::Instance();
    return market && id != 0 ? market->GetItem(id) : nullptr;
}

bool MultiPartHasDecorSkins(const DropData& drop)
{
    return drop.GetDecorSkins().has_value() && !drop.GetDecorSkins()->empty();
}

template <typename T>
void MultiPartAddOnce(std::vector<const T*>& list, const T* item)
{
    // Duplicates are recognised by pointer, not by id.
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

} // namespace

// ---- the parts of a set

template <typename TBase>
bool MultiPartSpecialOfferController<TBase>::TestSubItemBought(OfferSubItemType kind, std::int32_t id) const
{
    const SpecialOfferItem* data = this->Data();
    if (!data)
        return false;
    // Bank and market purchases are counted in separate lists, so the same id may occur in both
    // without mixing their counts.
    return SpecialOfferItem::TestItemBought(kind == OfferSubItemType::Bank ? data->boughtBankItems
                                                                           : data->boughtMarketItems,
                                            id, true);
}

template <typename TBase>
bool MultiPartSpecialOfferController<TBase>::IsCurrentPart(OfferSubItemType kind, std::int32_t id) const
{
    // Membership is judged by the loaded lists, not by the ids in the record, so it holds only
    // after an activation or LoadFromData has filled them.
    if (kind == OfferSubItemType::Bank)
        return std::any_of(_currentBankItems.begin(), _currentBankItems.end(),
                           [id](const BankLibItem* item) { return item->id == id; });
    return std::any_of(_currentMarketItems.begin(), _currentMarketItems.end(),
                       [id](const MarketLibItem* item) { return item->id == id; });
}

template <typename TBase>
void MultiPartSpecialOfferController<TBase>::OnSubItemBought(OfferSubItemType kind, std::int32_t id,
                                                             std::int32_t timeStamp, bool& isAllBought)
{
    // Set on every path, so the caller's old value never survives. It becomes true only when this
    // purchase completes the current set.
    isAllBought = false;
    SpecialOfferItem* data = this->Data();
    if (!data)
        return;
    // A part outside the current set is not counted; it skips to the closing steps below and
    // leaves no main item.
    const bool current = IsCurrentPart(kind, id);
    if (current) {
        auto& list = kind == OfferSubItemType::Bank ? data->boughtBankItems : data->boughtMarketItems;
        // Counted before the tests below, so that the part just bought is seen as bought by them.
        SpecialOfferItem::ChangeItemBuyOrShowCount(list, id, CounterType::Buy, 1, true);
        const bool banksBought = std::all_of(_currentBankItems.begin(), _currentBankItems.end(), [this](const auto* item) {
            return TestSubItemBought(OfferSubItemType::Bank, item->id);
        });
        // An empty market list passes, so a set without market items is complete as soon as its
        // bank parts are.
        const bool marketsBought
            = std::all_of(_currentMarketItems.begin(), _currentMarketItems.end(),
                          [this](const auto* item) { return TestSubItemBought(OfferSubItemType::Market, item->id); });
        if (!banksBought || !marketsBought) {
            // The offer stays for the remaining parts.
            this->SaveState();
            return;
        }
        isAllBought = true;
        // The first bank part's count becomes the full count of the whole set: if it has now been
        // bought twice, every bank and market part gets a full count of 2.
        const std::int32_t full = _currentBankItems.empty() ? 0
                                                            : SpecialOfferItem::GetItemBuyOrShowCount(
                                                                  data->boughtBankItems, _currentBankItems.front()->id,
                                                                  CounterType::Buy);
        for (const BankLibItem* item : _currentBankItems)
            SpecialOfferItem::ChangeItemFullBuyCount(data->boughtBankItems, item->id, full, false);
        for (const MarketLibItem* item : _currentMarketItems)
            SpecialOfferItem::ChangeItemFullBuyCount(data->boughtMarketItems, item->id, full, false);
    }
    // The activation closes on the part: a bank part stays as the main item,
    // once per bank part of the set.
    const std::size_t parts = data->bankIds.size();
    // For a pair 101 and 102 with 102 bought last, bankId becomes 102 and bankIds becomes 102,
    // 102. The length and the first id still satisfy the part checks of TestDataIsConsistent. With
    // a market part bought last, bankId is 0 and bankIds is empty, which those checks accept as
    // well.
    data->bankId = current && kind == OfferSubItemType::Bank ? id : 0;
    const BankLibItem* main = MultiPartBankItem(data->bankId);
    this->SetCurrentMainBankItem(main);
    // Without a main item the length is 0, so the list is emptied instead of being filled with
    // null pointers.
    _currentBankItems.assign(main ? parts : 0, main);
    data->bankIds.assign(main ? parts : 0, data->bankId);
    data->beginBuyTime = timeStamp;
    // The manager ticks last, so that it sees the closed record and the new main item rather than
    // a half-written state.
    this->SaveState();
    this->UpdateManager();
}

template <typename TBase>
void MultiPartSpecialOfferController<TBase>::AddShowCount()
{
    SpecialOfferItem* data = this->Data();
    if (!data)
        return;
    // Without bank ids there is nothing to count yet, as in a first activation, where the ids are
    // written after the base call. The flag lets ActivateParts repeat the count once they exist,
    // if its caller asked for that.
    if (data->bankIds.empty()) {
        _isBanksIdsEmpty = true;
        return;
    }
    for (const std::int32_t id : data->bankIds)
        SpecialOfferItem::ChangeItemBuyOrShowCount(data->boughtBankItems, id, CounterType::Show, 1, true);
    // The level show range is counted by the player, once per show and for the main item only, not
    // for each part.
    const BankLibItem* main = this->CurrentMainBankItem();
    if (main && !main->showRanges.empty())
        if (Player* player = Player::Instance())
            player->AddShowToLevelShowRangeItem(main->id);
    // The derived controller supplies these ids: at most one for a pair, a whole list for the
    // cascade.
    for (const std::int32_t id : MarketIds())
        SpecialOfferItem::ChangeItemBuyOrShowCount(data->boughtMarketItems, id, CounterType::Show, 1, true);
}

template <typename TBase>
void MultiPartSpecialOfferController<TBase>::ReturnToFullBuyCount()
{
    SpecialOfferItem* data = this->Data();
    if (!data)
        return;
    for (const std::int32_t id : data->bankIds)
        SpecialOfferItem::ChangeItemBuyCountToFull(data->boughtBankItems, id);
    for (const std::int32_t id : MarketIds())
        SpecialOfferItem::ChangeItemBuyCountToFull(data->boughtMarketItems, id);
}

template <typename TBase>
void MultiPartSpecialOfferController<TBase>::ResetDataConsistency()
{
    TBase::ResetDataConsistency();
    if (SpecialOfferItem* data = this->Data()) {
        // The part counts go too, so that purchases made under the discarded record do not mark
        // parts of the next set as bought.
        data->boughtBankItems.clear();
        data->boughtMarketItems.clear();
    }
}

template <typename TBase>
void MultiPartSpecialOfferController<TBase>::ActivateParts(std::int32_t timeStamp,
                                                           std::vector<const MarketLibItem*> marketItems,
                                                           const std::vector<const BankLibItem*>& otherBankItems,
                                                           bool deferredShowCount)
{
    _currentMarketItems = std::move(marketItems);
    WriteMarketIds();
    // Counts shows and returns the previous set's parts to their full buys.
    TBase::ActivatePrepared(timeStamp);
    // The bank list is rebuilt only after the base call, because it needs the new main item. That
    // item must come first: TestDataIsConsistent compares the first of bankIds with bankId.
    _currentBankItems.clear();
    if (const BankLibItem* main = this->CurrentMainBankItem())
        _currentBankItems.push_back(main);
    _currentBankItems.insert(_currentBankItems.end(), otherBankItems.begin(), otherBankItems.end());
    if (SpecialOfferItem* data = this->Data()) {
        data->bankIds.clear();
        for (const BankLibItem* item : _currentBankItems)
            data->bankIds.push_back(item->id);
    }
    // In a first activation of 101 and 102 the base call finds no ids and only sets the flag;
    // here, with the ids written, both parts get their first show. The flag is cleared first, so
    // the count is repeated once.
    if (deferredShowCount && _isBanksIdsEmpty) {
        _isBanksIdsEmpty = false;
        AddShowCount();
    }
}

template <typename TBase>
void MultiPartSpecialOfferController<TBase>::LoadBankItems()
{
    // Ids the library does not know are skipped, so this list can be shorter than bankIds. After a
    // completed set the same item appears once per id, as OnSubItemBought left it.
    _currentBankItems.clear();
    if (const SpecialOfferItem* data = this->Data())
        for (const std::int32_t id : data->bankIds)
            if (const BankLibItem* item = MultiPartBankItem(id))
                _currentBankItems.push_back(item);
}

// The template bodies live in this source file, so each base class used with them needs its own
// instantiation here, and pairs another one further down. A controller on a new base would
// otherwise fail to link.
template class MultiPartSpecialOfferController<BaseSpecialOfferController>;
template class MultiPartSpecialOfferController<WithSceneDecorSpecialOfferController>;
template class MultiPartSpecialOfferController<WithNpcSkinSpecialOfferController>;
template class MultiPartSpecialOfferController<WithDecorOrNpcSkinSpecialOfferController>;

// ---- pairs

template <typename TBase>
PairedSpecialOfferController<TBase>::PairedSpecialOfferController(BankType type, SpecialOfferItem* data,
                                                                  const Rules& rules)
    : MultiPartSpecialOfferController<TBase>(type, data)
    , _rules(rules)
    , _orderedBankItems(MultiPartOrderedItems(type, rules.sortByBundle))
{
}

template <typename TBase>
bool PairedSpecialOfferController<TBase>::IsPartner(const BankLibItem& first, const BankLibItem& item) const
{
    // The rules choose what ties two items together: the same package, or the same sequence
    // number.
    return _rules.partnerByBundle ? item.bundle == first.bundle : item.sequence == first.sequence;
}

template <typename TBase>
bool PairedSpecialOfferController<TBase>::PairPassesLimits(const BankLibItem& first, const BankLibItem& second,
                                                           const MarketLibItem* market) const
{
    // For pairs tied by sequence whose second item has show ranges, the two questions are asked
    // separately and either item may answer each. If the first passes only WithoutRange and the
    // second only RangeOnly, the pair still passes.
    if (!_rules.partnerByBundle && !second.showRanges.empty())
        return (this->CheckLimits(first, ECheckMode::WithoutRange) || this->CheckLimits(second, ECheckMode::WithoutRange))
               && (this->CheckLimits(first, ECheckMode::RangeOnly) || this->CheckLimits(second, ECheckMode::RangeOnly));
    // Any one check that passes keeps the pair.
    return this->CheckLimits(first, ECheckMode::Everything)
           || (second.showRanges.empty() && this->CheckLimits(second, ECheckMode::Everything))
           || (market && this->CheckLimits(*market, first));
}

template <typename TBase>
const BankLibItem* PairedSpecialOfferController<TBase>::PrepareNextMainBankItemForActivation()
{
    Player* player = Player::Instance();
    if (!player)
        return nullptr;
    const MarketLibrary* marketLibrary = MarketLibrary::Instance();
    const BankLibItem* first = nullptr;
    const MarketLibItem* market = nullptr;
    // The first accepted pair in list order wins. Items that fail targeting or IsChoosable are
    // passed over as if they were not in the list, so the items around them become neighbours.
    for (const BankLibItem* item : _orderedBankItems) {
        try {
            if (!player->CheckTargeting(item->Targeting()) || !IsChoosable(*item))
                continue;
        } catch (const std::exception& error) {
            // With catchesTargeting a faulty item costs only itself: it is logged and the walk
            // goes on. Otherwise the exception leaves the method and no pair is prepared.
            if (!_rules.catchesTargeting)
                throw;
            Core::Debug::LogErrorFormat("Ошибка в таргетинге акционки id {0}. Error: {1}", item->id,
                                        std::string(error.what()));
            continue;
        }
        if (!first) {
            if (_rules.withMarket) {
                // The market item is looked up once, for the first item. An item whose package has
                // none cannot open a pair, so with this rule every prepared pair has its market
                // item.
                market = marketLibrary ? marketLibrary->GetItemByBundle(item->bundle) : nullptr;
                if (!market) {
                    Core::Debug::LogErrorFormat(
                        "WithImage PrepareNextMainBankItemForActivation: didn't find marketItem for bankitem id: {0}",
                        item->id);
                    continue;
                }
            }
            first = item;
            continue;
        }
        if (!IsPartner(*first, *item)) {
            // With sequences 1, 2, 2 the lone 1 is replaced by the first 2, which then meets its
            // partner. The list is sorted by sequence, so no partner for the 1 could follow.
            if (_rules.nextFirstOnMismatch) {
                first = item;
                continue;
            }
            Core::Debug::LogErrorFormat(MULTI_PART_NO_PAIR_LOG, first->id);
            first = nullptr;
            continue;
        }
        // The level show range is checked and updated for the first item of each complete pair,
        // before the limits and even when these then fail. The limits are not evaluated if it
        // refuses.
        const bool accepted = player->CheckAndUpdateLevelShowRange(*first) && PairPassesLimits(*first, *item, market);
        // A refused pair gives up both items, and the next item in the list opens a new pair.
        if (!accepted) {
            first = nullptr;
            continue;
        }
        // Stored only for an accepted pair, while the first item travels as the return value. A
        // null return leaves both pointers as they were, so they mean something only after a
        // successful preparation.
        _secondPreparedBankItem = item;
        _preparedMarketItem = market;
        return first;
    }
    return nullptr;
}

template <typename TBase>
void PairedSpecialOfferController<TBase>::ActivatePrepared(std::int32_t timeStamp)
{
    std::vector<const MarketLibItem*> markets;
    if (_rules.withMarket && _preparedMarketItem)
        markets.push_back(_preparedMarketItem);
    std::vector<const BankLibItem*> second;
    if (_secondPreparedBankItem)
        second.push_back(_secondPreparedBankItem);
    // The first item is not passed on: ActivateParts reads it as the main item after the base call
    // and puts it in front of the second.
    this->ActivateParts(timeStamp, std::move(markets), second, _rules.deferredShowCount);
}

template <typename TBase>
std::vector<std::int32_t> PairedSpecialOfferController<TBase>::MarketIds() const
{
    // A pair's record has room for a single market id, with 0 for none; the list form serves the
    // shared counting loops.
    const SpecialOfferItem* data = this->Data();
    if (!_rules.withMarket || !data || data->marketId == 0)
        return {};
    return {data->marketId};
}

template <typename TBase>
void PairedSpecialOfferController<TBase>::WriteMarketIds()
{
    // Rules without a market item leave the field as it is.
    if (SpecialOfferItem* data = this->Data(); data && _rules.withMarket)
        data->marketId = this->_currentMarketItems.empty() ? 0 : this->_currentMarketItems.front()->id;
}

template <typename TBase>
bool PairedSpecialOfferController<TBase>::TestDataIsConsistent(std::int32_t timeStamp) const
{
    if (!TBase::TestDataIsConsistent(timeStamp))
        return false;
    // The method is const, but the record it points to is not: the check may fill in bankId and
    // marketId before it judges them.
    SpecialOfferItem* data = this->Data();
    // A record with neither a main id nor part ids describes no set and counts as consistent.
    if (!data || (data->bankId == 0 && data->bankIds.empty()))
        return true;
    if (data->bankId == 0) {
        // With bankId 0 and bankIds 101, 102 the main id is restored to 101, but only under
        // repairsMainId; other pairs are reported as inconsistent.
        if (!_rules.repairsMainId)
            return false;
        data->bankId = data->bankIds.front();
    }
    if (data->bankIds.size() != 2 || data->bankIds.front() != data->bankId)
        return false;
    const BankLibItem* a = MultiPartBankItem(data->bankIds[0]);
    const BankLibItem* b = MultiPartBankItem(data->bankIds[1]);
    if (!a || !b)
        return false;
    if (_rules.partnerByBundle && a->bundle != b->bundle)
        return false;
    // Compared only under rules without a market item, whose lists are ordered by sequence.
    if (_rules.sameSequenceRecord && a->sequence != b->sequence)
        return false;
    if (!_rules.withMarket)
        return true;
    // An absent market id is taken from the main item's package. If the library has none for it,
    // the id stays 0 and the test below fails.
    if (data->marketId == 0) {
        const MarketLibrary* market = MarketLibrary::Instance();
        const MarketLibItem* ofPackage = market ? market->GetItemByBundle(a->bundle) : nullptr;
        data->marketId = ofPackage ? ofPackage->id : 0;
    }
    const MarketLibItem* market = MultiPartMarketItem(data->marketId);
    return market && market->bundle == a->bundle;
}

template <typename TBase>
void PairedSpecialOfferController<TBase>::LoadFromData()
{
    TBase::LoadFromData();
    // Turns the saved ids back into item pointers, on which IsCurrentPart and OnSubItemBought
    // depend.
    this->LoadBankItems();
    this->_currentMarketItems.clear();
    if (_rules.withMarket)
        if (const SpecialOfferItem* data = this->Data())
            if (const MarketLibItem* market = MultiPartMarketItem(data->marketId))
                this->_currentMarketItems.push_back(market);
}

template <typename TBase>
std::vector<DropData> PairedSpecialOfferController<TBase>::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    bool completed = false;
    // A part that is foreign to the set or already bought is not recorded again, but its drops are
    // still returned, since the store has completed the purchase.
    if (this->IsCurrentPart(OfferSubItemType::Bank, bankItem.id)
        && !this->TestSubItemBought(OfferSubItemType::Bank, bankItem.id))
        // On the clock activations use, as the single-item offers.
        this->OnSubItemBought(OfferSubItemType::Bank, bankItem.id, BaseSpecialOfferController::TimeStamp(), completed);
    // A copy, so that removing the skin below does not change the library item.
    std::vector<DropData> drops = bankItem.drop;
    // The skin comes with the whole set only.
    if (_rules.holdsSkinUntilComplete && !completed) {
        // If 101 of a pair is bought first, its first drop with decor skins is taken out. When 102
        // then completes the set, its drops are returned whole. At most one drop is removed.
        const auto skin = std::find_if(drops.begin(), drops.end(), MultiPartHasDecorSkins);
        if (skin != drops.end())
            drops.erase(skin);
    }
    return drops;
}

template class PairedSpecialOfferController<BaseSpecialOfferController>;
template class PairedSpecialOfferController<WithSceneDecorSpecialOfferController>;
template class PairedSpecialOfferController<WithNpcSkinSpecialOfferController>;
template class PairedSpecialOfferController<WithDecorOrNpcSkinSpecialOfferController>;

namespace {

// Derives all pair rules from three choices, so that related switches stay in step. Pairs with a
// market item are sorted and matched by package; simple ones are sorted and matched by sequence;
// the others are sorted by sequence but matched by package. The rules type is a parameter because
// each controller passes its own Rules.
template <typename TRules>
TRules MultiPartPairRules(bool withMarket, bool simple, bool companion)
{
    TRules rules;
    rules.sortByBundle = withMarket;
    rules.partnerByBundle = !simple;
    rules.withMarket = withMarket;
    rules.nextFirstOnMismatch = simple;
    rules.deferredShowCount = !simple;
    rules.holdsSkinUntilComplete = !simple && !companion;
    rules.catchesTargeting = simple;
    rules.sameSequenceRecord = !withMarket;
    rules.repairsMainId = !companion;
    return rules;
}

} // namespace

WithImageSpecialOfferController::WithImageSpecialOfferController(BankType type, SpecialOfferItem* data)
    : PairedSpecialOfferController(type, data, MultiPartPairRules<Rules>(true, false, false))
{
}

EAdsPlace WithImageSpecialOfferController::AdsPlace() const
{
    // Another type run by this class gets no ads place.
    return Type() == BankType::WithImage ? EAdsPlace::WithImage_ads : EAdsPlace::None;
}

DoubleSpecialOfferWithSkinController::DoubleSpecialOfferWithSkinController(BankType type, SpecialOfferItem* data)
    : PairedSpecialOfferController(type, data, MultiPartPairRules<Rules>(false, false, false))
{
}

EAdsPlace DoubleSpecialOfferWithSkinController::AdsPlace() const
{
    return EAdsPlace::DoubleSpecialOfferWithSkin_ads;
}

SimpleSpecialOfferController::SimpleSpecialOfferController(BankType type, SpecialOfferItem* data)
    : PairedSpecialOfferController(type, data, MultiPartPairRules<Rules>(false, true, false))
{
}

EAdsPlace SimpleSpecialOfferController::AdsPlace() const
{
    return EAdsPlace::SimpleOffer_ads;
}

BaseBattlePassCompanionSpecialOfferController::BaseBattlePassCompanionSpecialOfferController(BankType type,
                                                                                             SpecialOfferItem* data)
    : PairedSpecialOfferController(type, data, MultiPartPairRules<Rules>(false, false, true))
{
}

void BaseBattlePassCompanionSpecialOfferController::ActivatePrepared(std::int32_t timeStamp)
{
    // The base activation comes first, because SetDuration reads the new main item and its start
    // time.
    PairedSpecialOfferController::ActivatePrepared(timeStamp);
    SetDuration();
}

void BaseBattlePassCompanionSpecialOfferController::LoadFromData()
{
    // The duration follows the end of the battle pass, so it is worked out again after loading,
    // once the main item is known.
    PairedSpecialOfferController::LoadFromData();
    if (CurrentMainBankItem())
        SetDuration();
}

BattlePass* RegularBattlePassCompanionSpecialOfferController::CurrentBattlePass() const
{
    const Player* player = Player::Instance();
    return player ? player->RegularBattlePass() : nullptr;
}

bool RegularBattlePassCompanionSpecialOfferController::CheckBattlePassEnabled(const BankLibItem& item) const
{
    const BattlePass* pass = CurrentBattlePass();
    // The item is tied to one particular pass, so another running pass does not enable it. At the
    // end stamp itself the answer is already no.
    return pass && pass->ID() == item.linkBattlePass && pass->IsReadyToShow() && ServerSeconds() < pass->EndStamp();
}

void RegularBattlePassCompanionSpecialOfferController::SetDuration()
{
    const BattlePass* pass = CurrentBattlePass();
    const BankLibItem* main = CurrentMainBankItem();
    const SpecialOfferItem* data = Data();
    // The offer lasts until its pass ends: begun at 1000 with the pass ending at 4600, it gets
    // 3600 seconds. The subtraction is done in 64 bits and then clamped, so it cannot overflow.
    // With no record, another pass or one already over, the duration is 0.
    if (data && main && pass && pass->ID() == main->linkBattlePass && pass->EndStamp() >= ServerSeconds())
        SetCurrentDuration(Helpers::NVExtension::ClampToInt32(std::int64_t{pass->EndStamp()} - data->beginShowTime));
    else
        SetCurrentDuration(0);
}

bool RegularBattlePassCompanionSpecialOfferController::IsActive(std::int32_t timeStamp) const
{
    if (!BaseBattlePassCompanionSpecialOfferController::IsActive(timeStamp))
        return false;
    const BattlePass* pass = CurrentBattlePass();
    // A pass still waiting for activation keeps the offer active, whereas IsReadyToShow asks for
    // an active pass, so the offer can be active without being ready to show.
    return pass && (pass->IsActive() || pass->State() == BattlePassState::WaitingForActivation)
           && pass->ID() == CurrentMainBankItem()->linkBattlePass;
}

bool RegularBattlePassCompanionSpecialOfferController::IsReadyToShow(std::int32_t timeStamp) const
{
    const BattlePass* pass = CurrentBattlePass();
    // The pass's own readiness without its connection test.
    return BaseBattlePassCompanionSpecialOfferController::IsReadyToShow(timeStamp) && pass && pass->IsActive()
           && pass->NeedToShowMainWindowOnStart;
}

// ---- the cascade

CascadeOfferController::CascadeOfferController(BankType type, SpecialOfferItem* data)
    : MultiPartSpecialOfferController(type, data)
    , _orderedBankItems(MultiPartOrderedItems(type, true))
{
}

EAdsPlace CascadeOfferController::AdsPlace() const
{
    return EAdsPlace::Cascade_ads;
}

bool CascadeOfferController::CheckLimitMarketItems(const std::vector<const MarketLibItem*>& marketItems,
                                                   const BankLibItem& bankItem) const
{
    // Every market item must pass its limits, whereas a pair checks its single one.
    return std::all_of(marketItems.begin(), marketItems.end(),
                       [&](const MarketLibItem* market) { return CheckLimits(*market, bankItem); });
}

const BankLibItem* CascadeOfferController::PrepareNextMainBankItemForActivation()
{
    // Built afresh each time: what a rejected or earlier preparation left
    // must not reach this one, nor the running cascade's steps.
    _preparedBankItems.clear();
    _preparedMarketItems.clear();
    Player* player = Player::Instance();
    const MarketLibrary* marketLibrary = MarketLibrary::Instance();
    const SpecialOfferItem* data = Data();
    if (!player || !marketLibrary)
        return nullptr;
    const BankLibItem* main = nullptr;
    std::vector<const MarketLibItem*> markets;
    // The collected steps go together with their main item; otherwise the next group would start
    // with steps of another package.
    auto reject = [&] {
        markets.clear();
        _preparedBankItems.clear();
        _preparedMarketItems.clear();
        main = nullptr;
    };
    for (std::size_t i = 0; i < _orderedBankItems.size(); ++i) {
        const BankLibItem* item = _orderedBankItems[i];
        if (!RecordAudienceMatch(*item))
            continue;
        if (main && item->bundle != main->bundle) {
            Core::Debug::LogErrorFormat(MULTI_PART_NO_PAIR_LOG, main->id);
            // The item of the other package may start a group of its own.
            reject();
        }
        if (!main) {
            // The main item brings all market items of its package as steps, and without at least
            // one it cannot open a cascade.
            const auto found = marketLibrary->GetItemsByBundle(item->bundle);
            if (found.empty()) {
                Core::Debug::LogErrorFormat(
                    "Cascade PrepareNextMainBankItemForActivation: didn't find marketItem for bankitem id: {0}", item->id);
                continue;
            }
            main = item;
            markets.assign(found.begin(), found.end());
            continue;
        }
        // Asked again for each item after the main one. One source is enough to keep the group:
        // the main item, a step without show ranges, or all market items together.
        const bool stays = player->CheckAndUpdateLevelShowRange(*main)
                           && (CheckLimits(*main, ECheckMode::Everything)
                               || (item->showRanges.empty() && CheckLimits(*item, ECheckMode::Everything))
                               || CheckLimitMarketItems(markets, *main));
        if (!stays) {
            reject();
            continue;
        }
        MultiPartAddOnce(_preparedBankItems, item);
        // The group is handed over only when the last item of the ordered list has joined it;
        // until then further steps may follow.
        if (i + 1 < _orderedBankItems.size())
            continue;
        for (const MarketLibItem* market : markets)
            MultiPartAddOnce(_preparedMarketItems, market);
        // A cascade shown before comes back only with as many bank steps.
        if (!data || data->bankIds.empty() || data->bankIds.size() == _preparedBankItems.size() + 1)
            return main;
        // The prepared list leaves out the main item, hence the added 1: with 3 bank ids in the
        // record, only a main item plus 2 prepared steps is returned.
        reject();
    }
    return nullptr;
}

void CascadeOfferController::ActivatePrepared(std::int32_t timeStamp)
{
    // Copies: a later preparation does not touch the running steps.
    ActivateParts(timeStamp, _preparedMarketItems, _preparedBankItems, true);
}

std::vector<std::int32_t> CascadeOfferController::MarketIds() const
{
    const SpecialOfferItem* data = Data();
    return data ? data->marketIds : std::vector<std::int32_t>{};
}

void CascadeOfferController::WriteMarketIds()
{
    if (SpecialOfferItem* data = Data()) {
        // Ids are written in the order of the current list and replace the previous ones, so the
        // record never mixes two cascades.
        data->marketIds.clear();
        for (const MarketLibItem* market : _currentMarketItems)
            data->marketIds.push_back(market->id);
    }
}

bool CascadeOfferController::TestDataIsConsistent(std::int32_t timeStamp) const
{
    if (!MultiPartSpecialOfferController::TestDataIsConsistent(timeStamp))
        return false;
    SpecialOfferItem* data = Data();
    if (!data)
        return true;
    if (data->bankId == 0) {
        if (data->bankIds.empty())
            return true;
        // The first bank id is always the main item's, so an absent main id can be restored from
        // it. The record is changed although the method is const.
        data->bankId = data->bankIds.front();
    }
    // Bank and market steps must add up to five, for example 2 and 3. A completed cascade still
    // fits, because closing on a bank part keeps the number of bank ids. The main id is tested
    // again because the restored one may itself be 0.
    if (data->bankId == 0 || data->bankIds.empty() || data->bankIds.size() + data->marketIds.size() != 5
        || data->bankIds.front() != data->bankId)
        return false;
    const BankLibItem* main = MultiPartBankItem(data->bankId);
    if (!main)
        return false;
    for (const std::int32_t id : data->bankIds) {
        const BankLibItem* item = MultiPartBankItem(id);
        if (!item || item->bundle != main->bundle)
            return false;
    }
    // Needed apart from the sum: five bank ids would pass it, and the test below accepts an empty
    // list.
    if (data->marketIds.empty())
        return false;
    return std::all_of(data->marketIds.begin(), data->marketIds.end(), [main](std::int32_t id) {
        const MarketLibItem* market = MultiPartMarketItem(id);
        return market && market->bundle == main->bundle;
    });
}

void CascadeOfferController::ResetDataConsistency()
{
    MultiPartSpecialOfferController::ResetDataConsistency();
    if (SpecialOfferItem* data = Data())
        data->marketIds.clear();
}

void CascadeOfferController::LoadFromData()
{
    MultiPartSpecialOfferController::LoadFromData();
    LoadBankItems();
    _currentMarketItems.clear();
    if (const SpecialOfferItem* data = Data())
        for (const std::int32_t id : data->marketIds)
            if (const MarketLibItem* market = MultiPartMarketItem(id))
                _currentMarketItems.push_back(market);
    // Market steps are put in package order after loading. The bank items are not sorted, because
    // the main item must stay first.
    std::stable_sort(_currentMarketItems.begin(), _currentMarketItems.end(),
                     [](const MarketLibItem* a, const MarketLibItem* b) {
                         return MarketLibItem::CompareByBundleId(*a, *b) < 0;
                     });
}

std::vector<DropData> CascadeOfferController::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    // A foreign or already bought part is not recorded, yet its drop is returned. Unlike a pair,
    // the cascade holds no skin back, so the completion flag is not used further.
    if (IsCurrentPart(OfferSubItemType::Bank, bankItem.id) && !TestSubItemBought(OfferSubItemType::Bank, bankItem.id)) {
        bool isAllBought = false;
        OnSubItemBought(OfferSubItemType::Bank, bankItem.id, isAllBought);
    }
    return bankItem.drop;
}

} // namespace Norvellan::Game
