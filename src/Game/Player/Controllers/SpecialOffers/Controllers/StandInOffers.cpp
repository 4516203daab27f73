/*
 * Returns the bank item's own drop for a pending purchase and records nothing on the offer.
 */
#include "Game/Player/Controllers/SpecialOffers/Controllers/StandInOffers.h"

#include "Game/Library/Items/BankLibItem.h"

namespace Norvellan::Game {

std::vector<DropData> StandInSpecialOfferController::AutoBuyBankItemForPendingPurchase(const BankLibItem& bankItem)
{
    return bankItem.drop;
}

} // namespace Norvellan::Game
