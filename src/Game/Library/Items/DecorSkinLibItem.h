#pragma once

#include "CommonCore/Library/BaseLibItem.h"
#include "Game/Library/Items/PaidSettings.h"
#include "Game/Library/Core/LazyTargeting.h"
#include "Game/Server/Responses/ResponseTargeting.h"
#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Norvellan::Core {
class BundleLibItem;
}

namespace Norvellan::Game {

class DecorLibItem;

// One look (state or variant) of a decor, in its own content package,
// possibly sold for coins, adverts or real money.
class DecorSkinLibItem : public Core::BaseLibItem {
public:
    enum class ESkinType { None = -1, Ads = 0, Coins = 1, InApp = 2, AdsToCoins = 3 };

    std::string systemId;
    bool defaultDecor = false;
    std::int32_t decorId = 0;
    PaidSettings paidSettings;
    std::int32_t bundleId = 0;

    // The decor item, looked up once; none when the id names no decor.
    DecorLibItem* Decor() const;
    Core::BundleLibItem* Bundle() const;

    bool IsPaid() const { return paidSettings.isPaid; }
    std::int32_t PriceCount() const { return IsPaid() ? GetDataCount() : 0; }
    std::int32_t BankId() const { return IsPaid() ? GetDataBankId() : 0; }
    std::int32_t GetDataCount() const { return paidSettings.paidData.paidMethod.data.count; }
    std::int32_t GetDataBankId() const { return paidSettings.paidData.paidMethod.data.bankId; }
    // Parsed once, so the targeting cache sees one list per skin.
    const std::vector<Server::ResponseTargeting>& Targeting() const;
    // A paid skin is offered to the players its targeting admits; a free one never.
    bool IsAvailable() const;

    ESkinType GetStateByPaidMethodType() const { return GetSkinTypeByName(paidSettings.paidData.paidMethod.type); }
    // Exact names; "ads" becomes AdsToCoins while the advert conversion is on.
    // Throws std::invalid_argument for an unknown name.
    static ESkinType GetSkinTypeByName(const std::string& name);

private:
    mutable std::optional<DecorLibItem*> _decor;
    mutable std::optional<Core::BundleLibItem*> _bundle;
    LazyTargeting _targeting;
};
QM_JSON_RECORD(DecorSkinLibItem)

} // namespace Norvellan::Game
