#pragma once

#include <memory>
#include <string>

namespace Norvellan::Core {

// The device's store as the purchasing service needs it.
class IPurchaseStore {
public:
    virtual ~IPurchaseStore() = default;
    // Tells the store the purchase was delivered, so it stops reporting it.
    virtual void ConfirmPendingPurchase(const std::string& storeId) = 0;
    // The store has initialised and can sell.
    virtual bool IsInitialized() const = 0;
};

// The store of this platform: none on desktop and headless builds.
std::unique_ptr<IPurchaseStore> CreatePurchaseStore();

} // namespace Norvellan::Core
