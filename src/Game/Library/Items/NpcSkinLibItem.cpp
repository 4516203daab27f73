/*
 * Ties an outfit's fields to the document and resolves its three references, to the character, the
 * bank item and the package. Each id is looked up in its own library and has its own cache, so
 * asking for one leaves the others unresolved.
 */
#include "Game/Library/Items/NpcSkinLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Catalogues/BankLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Game/Library/Catalogues/NpcLibrary.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(NpcSkinLibItem, id, title, systemId, defaultSkin, npc, targeting, notAvailable, forAdvertising,
                      bundle, bankId, price)

NpcLibItem* NpcSkinLibItem::GetNpcLibItem() const
{
    return ResolveOnce<NpcLibrary>(_npc, npc);
}

BankLibItem* NpcSkinLibItem::GetBankLibItem() const
{
    return ResolveOnce<BankLibrary>(_bank, bankId);
}

Core::BundleLibItem* NpcSkinLibItem::AssetBundle() const
{
    return ResolveOnce<Core::BundleLibrary>(_bundle, bundle);
}

} // namespace Norvellan::Game
