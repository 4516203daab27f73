#include "Game/NativeModules/Purchasing/GamePurchasingService.h"

#include "Game/Library/Items/BankLibItem.h"

namespace Norvellan::Game {

GameBillingProduct::Builder& GameBillingProduct::Builder::WithBankLibItem(const BankLibItem& bankLibItem)
{
    WithStoreId(bankLibItem.identificator);
    WithClientBankId(bankLibItem.id);
    return *this;
}

GamePurchasingService::GamePurchasingService(std::unique_ptr<Core::IPurchaseStore> store)
    : PurchasingService(std::move(store))
{
}

} // namespace Norvellan::Game
