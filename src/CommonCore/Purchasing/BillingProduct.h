/*
 * Describes a store product and builds one through chained setters. Each setter writes straight
 * into the builder's public product, so there is no final build call: the caller reads product,
 * and can set the fields that have no setter on it.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Norvellan::Core {

enum class EProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// A real-money product as the store sells it.
struct BillingProduct {
    std::string StoreId;
    std::int32_t ClientBankId = 0;
    EProductType Type = EProductType::Consumable;
    std::int32_t Price = 0;
    std::string Name;
    std::string Description;
    std::string Code;
    std::string PurchaseToken;
};

class BillingProductBuilder {
public:
    BillingProductBuilder& WithStoreId(std::string storeId)
    {
        product.StoreId = std::move(storeId);
        return *this;
    }
    BillingProductBuilder& WithClientBankId(std::int32_t bankId)
    {
        product.ClientBankId = bankId;
        return *this;
    }
    // An unknown type is ignored.
    BillingProductBuilder& SetType(int type)
    {
        // 2 gives Subscription; 3 or -1 keeps the type set before, Consumable by default.
        // Subscription must stay the highest value for this test.
        if (type >= 0 && type <= static_cast<int>(EProductType::Subscription))
            product.Type = static_cast<EProductType>(type);
        return *this;
    }

    BillingProduct product;
};

} // namespace Norvellan::Core
