#include "Game/NativeModules/Purchasing/GooglePurchaseData.h"

#include "CommonCore/Debugging/Debug.h"
#include "Json/JsonRecord.h"

#include <exception>

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(GooglePurchaseReceipt, Payload)
QM_JSON_RECORD_FIELDS(GooglePurchasePayload, json, signature)
QM_JSON_RECORD_FIELDS(GoogleInAppPurchase, orderId, productId, purchaseTime)

GooglePurchaseData::GooglePurchaseData(const std::string& receipt)
{
    try {
        const auto parsedReceipt = Engine::Json::FromJson<GooglePurchaseReceipt>(receipt);
        const auto payload = Engine::Json::FromJson<GooglePurchasePayload>(parsedReceipt.Payload);
        inAppPurchaseData = payload.json;
        inAppDataSignature = payload.signature;
    } catch (const std::exception&) {
        Core::Debug::LogError("Could not parse receipt: " + receipt);
        inAppPurchaseData.clear();
        inAppDataSignature.clear();
    }
}

} // namespace Norvellan::Game
