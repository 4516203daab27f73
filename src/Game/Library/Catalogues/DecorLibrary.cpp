/*
 * Finds decors by scene path through an index built on the first lookup, and validates the
 * section's items. The index holds plain pointers to the items, so OnClear drops it and the next
 * lookup builds a new one.
 */
#include "Game/Library/Catalogues/DecorLibrary.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Utils/TextCase.h"
#include "Game/Library/Core/UniqueScenePaths.h"

namespace Norvellan::Game {

DecorLibItem* DecorLibrary::GetItemByScenePath(std::string_view scenePath)
{
    if (!_itemsByScenePath) {
        _itemsByScenePath.emplace();
        // Paths that differ only in letter case: the first item answers.
        for (DecorLibItem* decor : EnumerateItems())
            if (!decor->scenePath.empty())
                _itemsByScenePath->emplace(Core::ToLowerInvariant(decor->scenePath), decor);
    }
    // Keys were lowercased the same way, so "Room/Sofa" finds "room/sofa". An empty path finds
    // nothing, as items without a path are not indexed.
    auto found = _itemsByScenePath->find(Core::ToLowerInvariant(scenePath));
    return found == _itemsByScenePath->end() ? nullptr : found->second;
}

void DecorLibrary::OnClear()
{
    BaseItemListLibrary::OnClear();
    _itemsByScenePath.reset();
}

bool DecorLibrary::TestItemIsValid(DecorLibItem& item)
{
    if (item.roomId != 0)
        return true;
    Core::Debug::LogErrorFormat("Декор id: {0} - комната не заполнена!", item.id);
    return false;
}

bool DecorLibrary::TestItemsAreValid(ItemList& list)
{
    // Both results are taken before the &&, so duplicate paths are still reported when an item has
    // already failed.
    const bool itemsValid = BaseItemListLibrary::TestItemsAreValid(list);
    const bool pathsValid = TestScenePathsAreUnique(list, "Дублируется scenePath в decorId={0} и decorId={1}");
    return itemsValid && pathsValid;
}

} // namespace Norvellan::Game
