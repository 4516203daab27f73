/*
 * Ties a character and its facts to their document fields, and finds the character's package by id
 * when it is first asked for.
 */
#include "Game/Library/Items/NpcLibItem.h"

#include "CommonCore/Library/BundleLibrary.h"
#include "Game/Library/Core/LibraryRef.h"
#include "Json/JsonRecord.h"

namespace Norvellan::Game {

QM_JSON_RECORD_FIELDS(FactData, locale, showWindow, quest)
QM_JSON_RECORD_FIELDS(NpcLibItem, id, title, quest, questDelete, bundle, scenePath, wardrobe, facts)

Core::BundleLibItem* NpcLibItem::BaseAssetBundle() const
{
    return ResolveOnce<Core::BundleLibrary>(_bundle, bundle);
}

} // namespace Norvellan::Game
