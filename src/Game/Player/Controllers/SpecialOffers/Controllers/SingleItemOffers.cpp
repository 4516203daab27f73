/*
 * Picks, times and completes offers that put a single bank item on show. Activation asks
 * PrepareNextMainBankItemForActivation for an item, and the base class then keeps it as
 * _currentMainBankItem. A purchase comes back through OnBought, which hands the item to
 * RecordPurchase. A purchase left pending takes the same road through
 * AutoBuyBankItemForPendingPurchase, which also returns the drop to grant. The ticket multiplier
 * adds the state of the regular battle pass to each of these steps, and BuySingleItemOffer finds
 * the right OnBought for a controller known just by its base type.
 */
#include "Game/Player/Controllers/SpecialOffers/Controllers/SingleItemOffers.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Core/AudienceMatch.h"
#include "Game/Library/Items/BankLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Data/AdsData.h"
#include "Game/Player/Player.h"
#include "Helpers/NVExtension.h"

#include <cstdint>
#include <exception>

namespace Norvellan::Game {

namespace {

// Keeps library order, which decides the item that wins when several qualify. The list is empty
// when there is no library yet, and the controllers take it once, in their constructors.
std::vector<const BankLibItem*> SingleItemOffersOfType(BankType type)
{
    std::vector<const BankLibItem*> items;
    if (const BankLibrary* bank = BankLibrary::Instance())
        for (const BankLibItem* item : bank->GetItemsByType(type))
            items.push_back(item);
    return items;
}

} // namespace

template <typename TBase>
SingleItemSpecialOfferController<TBase>::SingleItemSpecialOfferController(
    BankType type, BaseSpecialOfferController::SpecialOfferItem* data)
    : TBase(type, data)
    , _bankItems(SingleItemOffersOfType(type))
{
}

template <typename TBase>
const BankLibItem* SingleItemSpecialOfferController<TBase>::PrepareNextMainBankItemForActivation()
{
    Player* player = Player::Instance();
    if (!player)
        return nullptr;
    // The tests run from left to right, so CheckAndUpdateLevelShowRange is called just for items
    // that pass targeting and IsChoosable. An exception in them is logged and skips that one item,
    // so bad targeting data does not block the items after it.
    for (const BankLibItem* item : _bankItems) {
        try {
            if (!player->CheckTargeting(item->Targeting()) || !IsChoosable(*item)
                || !player->CheckAndUpdateLevelShowRange(*item))
                continue;
        } catch (const std::exception& error) {
            Core::Debug::LogErrorFormat("Ошибка в таргетинге акционки id {0}. Error: {1}", item->id,
                                        std::string(error.what()));
            continue;
        }
        // The this-> is required: CheckLimits belongs to the dependent base TBase, and a template
        // does not look there for a plain name.
        if (this->CheckLimits(*item, BaseSpecialOfferController::ECheckMode::Everything))
            return item;
    }
    return nullptr;
}

// OnBought is virtual, so a pending ticket multiplier purchase also switches the multiplier on
// before the drop is returned.
template <typename TBase>
std::vector<DropData> SingleItemSpecialOfferController<TBase>::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    // Stamped on the clock activations use, so the purchase reads as made in
    // this activation whatever the device clock says.
    OnBought(bankItem.id, BaseSpecialOfferController::TimeStamp());
    return bankItem.drop;
}

template <typename TBase>
void SingleItemSpecialOfferController<TBase>::OnBought(std::int32_t bankItemId, std::int32_t timeStamp)
{
    BankLibrary* bank = BankLibrary::Instance();
    const BankLibItem* item = bank ? bank->GetItem(bankItemId) : nullptr;
    if (!item) {
        Core::Debug::LogErrorFormat("Special offer: bought bank item {0} is not in the library", bankItemId);
        return;
    }
    this->RecordPurchase(*item, timeStamp);
}

// The method bodies are here and not in the header, so each base in use needs a line here and a
// matching extern template line in the header. A new base without them fails to link.
template class SingleItemSpecialOfferController<BaseSpecialOfferController>;
template class SingleItemSpecialOfferController<WithSceneDecorSpecialOfferController>;
template class SingleItemSpecialOfferController<WithNpcSkinSpecialOfferController>;
template class SingleItemSpecialOfferController<WithDecorPlusNpcSkinSpecialOfferController>;

// The class serves two bank types, but just Conversion has an ads place; ConversionEvent gets
// None.
EAdsPlace FirstPaySpecialOfferController::AdsPlace() const
{
    return Type() == BankType::Conversion ? EAdsPlace::Conversion_ads : EAdsPlace::None;
}

EAdsPlace AnimatedSpecialOfferController::AdsPlace() const
{
    return EAdsPlace::Animated_ads;
}

EAdsPlace NpcSkinConversionSpecialOfferController::AdsPlace() const
{
    return EAdsPlace::NpcSkinConversion_ads;
}

EAdsPlace DecorPlusNpcSkinSpecialOfferController::AdsPlace() const
{
    return EAdsPlace::DecorPlusNpcSkin_ads;
}

KeysBeginnersOfferController::KeysBeginnersOfferController(BankType type, SpecialOfferItem* data)
    : BaseSpecialOfferController(type, data)
{
    // With no item of the type _bankItem stays null; the offer then prepares nothing and OnBought
    // records nothing.
    const std::vector<const BankLibItem*> items = SingleItemOffersOfType(type);
    _bankItem = items.empty() ? nullptr : items.front();
}

EAdsPlace KeysBeginnersOfferController::AdsPlace() const
{
    return EAdsPlace::KeysBeginners_ads;
}

const BankLibItem* KeysBeginnersOfferController::PrepareNextMainBankItemForActivation()
{
    // The audience is tested with RecordAudienceMatch here, not with the player's CheckTargeting
    // as in the template above.
    if (!_bankItem || !RecordAudienceMatch(*_bankItem))
        return nullptr;
    return CheckLimits(*_bankItem, ECheckMode::Everything) ? _bankItem : nullptr;
}

std::vector<DropData> KeysBeginnersOfferController::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    OnBought(TimeStamp());
    return bankItem.drop;
}

void KeysBeginnersOfferController::OnBought(std::int32_t timeStamp)
{
    if (_bankItem)
        RecordPurchase(*_bankItem, timeStamp);
}

// Null without a player or a regular pass, so callers test the result before they use it.
BattlePass* TicketMultiplierSpecialOfferController::RegularPass()
{
    const Player* player = Player::Instance();
    return player ? player->RegularBattlePass() : nullptr;
}

// Once the multiplier is on, no item can be chosen, which keeps a finished purchase from being
// offered again on the same pass.
bool TicketMultiplierSpecialOfferController::IsChoosable(const BankLibItem&) const
{
    const BattlePass* pass = RegularPass();
    return pass && !pass->IsTicketMultiplierEnable;
}

void TicketMultiplierSpecialOfferController::SetDuration()
{
    const std::int32_t now = ServerSeconds();
    const BattlePass* pass = RegularPass();
    const SpecialOfferItem* data = Data();
    // The duration counts from the start of the showing, not from now: with beginShowTime 1000 and
    // a pass ending at 5000 it is 4000, however late this runs. Subtracting in 64 bits and then
    // clamping avoids int overflow. Another pass, an enabled multiplier or a pass already over
    // gives 0.
    if (data && _currentMainBankItem && pass && pass->ID() == _currentMainBankItem->linkBattlePass
        && !pass->IsTicketMultiplierEnable && pass->EndStamp() >= now)
        SetCurrentDuration(Helpers::NVExtension::ClampToInt32(std::int64_t{pass->EndStamp()} - data->beginShowTime));
    else
        SetCurrentDuration(0);
}

void TicketMultiplierSpecialOfferController::LoadFromData()
{
    // The duration is worked out again from the pass after loading, and it needs the current item
    // and its linkBattlePass.
    SingleItemSpecialOfferController::LoadFromData();
    if (_currentMainBankItem)
        SetDuration();
}

void TicketMultiplierSpecialOfferController::ActivatePrepared(std::int32_t timeStamp)
{
    // The base goes first because SetDuration reads the current item and beginShowTime.
    SingleItemSpecialOfferController::ActivatePrepared(timeStamp);
    SetDuration();
}

bool TicketMultiplierSpecialOfferController::IsActive(std::int32_t timeStamp) const
{
    if (!SingleItemSpecialOfferController::IsActive(timeStamp))
        return false;
    // A pass still waiting for activation keeps the offer active, while IsReadyToShow demands a
    // running pass without the multiplier. The offer can therefore be active and yet not be shown.
    const BattlePass* pass = RegularPass();
    return pass && (pass->IsActive() || pass->State() == BattlePassState::WaitingForActivation)
           && pass->ID() == _currentMainBankItem->linkBattlePass;
}

bool TicketMultiplierSpecialOfferController::IsReadyToShow(std::int32_t timeStamp) const
{
    const BattlePass* pass = RegularPass();
    return SingleItemSpecialOfferController::IsReadyToShow(timeStamp) && pass && pass->IsActive()
           && !pass->IsTicketMultiplierEnable;
}

void TicketMultiplierSpecialOfferController::OnBought(std::int32_t bankItemId, std::int32_t timeStamp)
{
    BankLibrary* bank = BankLibrary::Instance();
    const BankLibItem* item = bank ? bank->GetItem(bankItemId) : nullptr;
    BattlePass* pass = RegularPass();
    // The multiplier goes only to the pass the item links to. If another pass has taken its place,
    // the purchase is still recorded below.
    if (item && pass && pass->ID() == item->linkBattlePass)
        pass->SetTicketMultiplierEnable();
    SingleItemSpecialOfferController::OnBought(bankItemId, timeStamp);
}

bool BuySingleItemOffer(BaseSpecialOfferController& offer, std::int32_t bankItemId, std::int32_t timeStamp)
{
    // The keys offer does not derive from the template and its OnBought takes no item id, so it
    // has its own branch. The template's instances are unrelated types, so each base needs its own
    // cast; the ticket multiplier is caught by the plain one and reached by virtual call. True
    // means that the kind matched, even if OnBought found no item and just logged it.
    if (auto* keys = dynamic_cast<KeysBeginnersOfferController*>(&offer)) {
        keys->OnBought(timeStamp);
        return true;
    }
    if (auto* plain = dynamic_cast<SingleItemSpecialOfferController<BaseSpecialOfferController>*>(&offer)) {
        plain->OnBought(bankItemId, timeStamp);
        return true;
    }
    if (auto* decor = dynamic_cast<SingleItemSpecialOfferController<WithSceneDecorSpecialOfferController>*>(&offer)) {
        decor->OnBought(bankItemId, timeStamp);
        return true;
    }
    if (auto* npc = dynamic_cast<SingleItemSpecialOfferController<WithNpcSkinSpecialOfferController>*>(&offer)) {
        npc->OnBought(bankItemId, timeStamp);
        return true;
    }
    if (auto* both = dynamic_cast<SingleItemSpecialOfferController<WithDecorPlusNpcSkinSpecialOfferController>*>(&offer)) {
        both->OnBought(bankItemId, timeStamp);
        return true;
    }
    return false;
}

} // namespace Norvellan::Game
