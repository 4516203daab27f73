#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>

namespace Norvellan::Game {

// The records of an Android store receipt; field names are its JSON keys.
struct GooglePurchaseReceipt {
    // A JSON text: the GooglePurchasePayload.
    std::string Payload;
};
QM_JSON_RECORD(GooglePurchaseReceipt)

struct GooglePurchasePayload {
    // A JSON text: the GoogleInAppPurchase.
    std::string json;
    std::string signature;
};
QM_JSON_RECORD(GooglePurchasePayload)

struct GoogleInAppPurchase {
    std::string orderId;
    std::string productId;
    // Milliseconds.
    std::int64_t purchaseTime = 0;
};
QM_JSON_RECORD(GoogleInAppPurchase)

// The in-app purchase text and its signature out of a store receipt; both
// empty (and the receipt logged as an error) when it does not parse.
class GooglePurchaseData {
public:
    explicit GooglePurchaseData(const std::string& receipt);

    std::string inAppPurchaseData;
    std::string inAppDataSignature;
};

} // namespace Norvellan::Game
