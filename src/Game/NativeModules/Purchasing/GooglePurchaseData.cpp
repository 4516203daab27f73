#include "Game/NativeModules/Purchasing/GooglePurchaseData.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Server/RequestLogRedaction.h"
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
        // The receipt may hold the purchase token, and error lines go into
        // the reports sent to the server: its size only.
        Core::Debug::LogError("Could not parse receipt: " + Core::RequestLogRedaction::Redacted(receipt.size()));
        inAppPurchaseData.clear();
        inAppDataSignature.clear();
    }
}

} // namespace Norvellan::Game
