/*
 * Ties a quest and its nested records to their document fields, and resolves the two ids it refers
 * to, its package and its decor item, each from its own library and into its own cache.
 */
#include "Game/Library/Items/QuestLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Catalogues/DecorLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(LockedNpc, npcId, text)
QM_JSON_RECORD_FIELDS(ChangeSkin, npc, npcSkins)
QM_JSON_RECORD_FIELDS(QuestLibItem, id, title, before, after, preAfter, bundle, price, decor, lockedNpc, changeSkin,
                      showOverNpc)

Core::BundleLibItem* QuestLibItem::BundleLibItem() const
{
    return ResolveOnce<Core::BundleLibrary>(_bundle, bundle);
}

DecorLibItem* QuestLibItem::DecorItem() const
{
    return ResolveOnce<DecorLibrary>(_decor, decor);
}

} // namespace Norvellan::Game
