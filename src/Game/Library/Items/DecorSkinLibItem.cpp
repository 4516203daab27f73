/*
 * Links a decor skin to its decor and content package, and works out how it is sold and to whom.
 * Decor() and Bundle() each keep their lookup in a mutable member, and IsAvailable() joins the
 * paid flag with the audience check.
 */
#include "Game/Library/Items/DecorSkinLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Catalogues/ControlLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Core/AudienceMatch.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

#include <stdexcept>

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(DecorSkinLibItem, id, title, systemId, defaultDecor, decorId, paidSettings, bundleId)

DecorLibItem* DecorSkinLibItem::Decor() const
{
    return ResolveOnce<DecorLibrary>(_decor, decorId);
}

Core::BundleLibItem* DecorSkinLibItem::Bundle() const
{
    return ResolveOnce<Core::BundleLibrary>(_bundle, bundleId);
}

DecorSkinLibItem::ESkinType DecorSkinLibItem::GetSkinTypeByName(const std::string& name)
{
    if (name == "none")
        return ESkinType::None;
    // The conversion is read again on each call, so the same skin can change between Ads and
    // AdsToCoins. A missing library, client or platforms entry leaves it at Ads.
    if (name == "ads") {
        const ControlLibrary* control = ControlLibrary::Instance();
        const ControlClient* client = control ? control->Client() : nullptr;
        const bool converted = client && client->adConversion && client->adConversion->platforms;
        return converted ? ESkinType::AdsToCoins : ESkinType::Ads;
    }
    if (name == "coins")
        return ESkinType::Coins;
    if (name == "inapp")
        return ESkinType::InApp;
    // An empty name ends here too, unlike "none", which is a valid type.
    throw std::invalid_argument("unknown paid method type name: " + name);
}

const std::vector<Server::ResponseTargeting>& DecorSkinLibItem::Targeting() const
{
    return _targeting.Get(paidSettings.paidData.targeting);
}

bool DecorSkinLibItem::IsAvailable() const
{
    // A free skin stops at the first test, so its audience is not checked.
    return IsPaid() && RecordAudienceMatch(*this);
}

} // namespace Norvellan::Game
