#pragma once

#include "CommonCore/Purchasing/PurchasedProductInfo.h"
#include "Core/Event.h"

#include <string>

namespace Norvellan::Core {

// What the store back-end reports with each of its events.
struct PurchaseEventArgs {
    PurchasedProductInfo ProductInfo;
    // The store's own words on an error; empty otherwise.
    std::string Message;
};

// The hub the store back-end reports through; handlers run in the order they
// subscribed, so the purchasing service, subscribed at its initialisation,
// hears each report before anyone who subscribes for one purchase.
class Events {
public:
    using Hub = Engine::Event<const PurchaseEventArgs&>;

    Events() = delete;

    static inline Hub OnSuccess_Init;
    static inline Hub OnError_Init;
    static inline Hub OnSuccess_Purchase;
    static inline Hub OnPending_Purchase;
    static inline Hub OnError_Purchase;
    static inline Hub OnCancel_Purchase;
    static inline Hub OnRestored_Purchases;
};

} // namespace Norvellan::Core
