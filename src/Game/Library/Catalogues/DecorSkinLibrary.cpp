/*
 * Answers questions about the skins of one decor by filtering the item list through SkinsOfDecor,
 * then narrowing by state, default flag or availability. Nothing is cached, so a per-decor query
 * walks the items and resolves their decors again. The static bundle finders go through the
 * library instance, while the ownership test reads the player's saved decor data.
 */
#include "Game/Library/Catalogues/DecorSkinLibrary.h"

#include "CommonCore/Debugging/Debug.h"
#include "CommonCore/Library/BundleLibrary.h"
#include "CommonCore/Utils/TextCase.h"
#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Player/Controllers/DecorController.h"
#include "Game/Player/Data/PlayerData.h"
#include "Game/Player/Player.h"

namespace Norvellan::Game {

std::vector<DecorSkinLibItem*> DecorSkinLibrary::SkinsOfDecor(std::int32_t decorId) const
{
    std::vector<DecorSkinLibItem*> result;
    for (DecorSkinLibItem* skin : EnumerateItems())
        if (const DecorLibItem* decor = skin->Decor(); decor && decor->id == decorId)
            result.push_back(skin);
    return result;
}

DecorSkinLibItem* DecorSkinLibrary::GetItem(std::int32_t decorId, const std::string& state) const
{
    // A skin without a system id is skipped, so an empty state matches nothing.
    for (DecorSkinLibItem* skin : SkinsOfDecor(decorId))
        if (!skin->systemId.empty() && Core::EqualsIgnoringCase(skin->systemId, state))
            return skin;
    return nullptr;
}

DecorSkinLibItem* DecorSkinLibrary::GetDefaultItem(std::int32_t decorId) const
{
    // Several skins may carry the default flag; the first one that also has a system id wins.
    for (DecorSkinLibItem* skin : SkinsOfDecor(decorId))
        if (!skin->systemId.empty() && skin->defaultDecor)
            return skin;
    return nullptr;
}

std::vector<DecorSkinLibItem*> DecorSkinLibrary::EnumerateItemsForDecor(std::int32_t decorId) const
{
    return SkinsOfDecor(decorId);
}

bool DecorSkinLibrary::IsUserHasSkin(std::int32_t skinId)
{
    const DecorSkinLibItem* skin = BaseItemListLibrary::GetItem(skinId);
    if (!skin) {
        Core::Debug::LogErrorFormat("Decor skin id is null {0}", skinId);
        return true;
    }
    const DecorLibItem* decor = skin->Decor();
    const Player* player = Player::Instance();
    const PlayerData* data = player ? player->GetData() : nullptr;
    // With no decor or no player data the answer is false, unlike the unknown skin id above, which
    // gives true.
    if (!decor || !data)
        return false;
    // The save is searched by the decor's scene path and the skin's system id, not by their
    // numeric ids.
    return DecorController::ListsSkin(data->decorData, decor->scenePath, skin->systemId);
}

Core::BundleLibItem* DecorSkinLibrary::FindBundleById(std::int32_t decorId, const std::string& decorState)
{
    DecorSkinLibrary* skins = Instance();
    // A missing library takes the same path as a missing skin: an error line and null.
    const DecorSkinLibItem* skin = skins ? skins->GetItem(decorId, decorState) : nullptr;
    if (!skin) {
        Core::Debug::LogErrorFormat("Для декора id={0} нет скина {1}", decorId, decorState);
        return nullptr;
    }
    return skin->Bundle();
}

Core::BundleLibItem* DecorSkinLibrary::FindDefaultBundleById(std::int32_t decorId)
{
    DecorSkinLibrary* skins = Instance();
    const DecorSkinLibItem* skin = skins ? skins->GetDefaultItem(decorId) : nullptr;
    if (!skin) {
        Core::Debug::LogErrorFormat("Для декора id={0} нет дефолтного скина", decorId);
        return nullptr;
    }
    return skin->Bundle();
}

bool DecorSkinLibrary::TestItemIsValid(DecorSkinLibItem& item)
{
    // A bundle id of 0 counts as not filled in.
    if (item.bundleId != 0)
        return true;
    Core::Debug::LogErrorFormat("Скин декора id: {0} - нет бандла!", item.id);
    return false;
}

std::vector<DecorSkinLibItem*> DecorSkinLibrary::EnumerateAvailablePaidSkinsForDecor(std::int32_t decorId) const
{
    std::vector<DecorSkinLibItem*> result = SkinsOfDecor(decorId);
    // Only the local vector shrinks; the library keeps its items.
    std::erase_if(result, [](const DecorSkinLibItem* skin) { return !skin->IsAvailable(); });
    return result;
}

std::vector<std::string> DecorSkinLibrary::EnumerateAvailableSystemIdsForDecor(std::int32_t decorId) const
{
    std::vector<std::string> result;
    // Both conditions must hold: of an available default skin, an unavailable default skin and an
    // unavailable ordinary one, only the second is listed.
    for (const DecorSkinLibItem* skin : SkinsOfDecor(decorId))
        if (!skin->IsAvailable() && skin->defaultDecor)
            result.push_back(skin->systemId);
    return result;
}

} // namespace Norvellan::Game
