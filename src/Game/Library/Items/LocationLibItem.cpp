/*
 * Ties a location's fields to the document and turns its two package ids into bundle items, each
 * with its own cache so that one lookup does not answer for the other.
 */
#include "Game/Library/Items/LocationLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LocationLibItem, id, title, gameName, targeting, bundle, defaultDuringBundle)

Core::BundleLibItem* LocationLibItem::AssetBundle() const
{
    return ResolveOnce<Core::BundleLibrary>(_assetBundle, bundle);
}

Core::BundleLibItem* LocationLibItem::DuringBundle() const
{
    return ResolveOnce<Core::BundleLibrary>(_duringBundle, defaultDuringBundle);
}

} // namespace Norvellan::Game
