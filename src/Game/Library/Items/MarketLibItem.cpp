#include "Game/Library/Items/MarketLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(MarketLibItem, id, title, price, drop, bundle, adShowsPrice)

Core::BundleLibItem* MarketLibItem::Bundle() const { return ResolveOnce<Core::BundleLibrary>(_bundle, bundle); }

} // namespace Norvellan::Game
