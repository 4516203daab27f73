/*
 * Validates bank items and finds them by store identifier or by type, scanning the enumerated
 * items on every call.
 */
#include "Game/Library/Catalogues/BankLibrary.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/Player/Data/SpecialOfferData.h"

namespace Norvellan::Game {

bool BankLibrary::TestItemIsValid(BankLibItem& item)
{
    bool valid = true;
    if (item.identificator.empty()) {
        Core::Debug::LogErrorFormat("Банк id: {0}. Идентификатор не заполнен!", item.id);
        valid = false;
    }
    const auto type = static_cast<BankType>(item.type);
    // Only these two types have rules for the drop; any other item is judged by its identifier
    // alone.
    if (type != BankType::NpcSkinConversion && type != BankType::DecorPlusNpcSkin)
        return valid;
    // An empty drop ends the check, as there is no skin to look for. A missing identifier was
    // logged above, so both faults can appear for one item.
    if (item.drop.empty()) {
        Core::Debug::LogErrorFormat("Банк id: {0}. Дроп не заполнен!", item.id);
        return false;
    }
    const Drops& drops = item.GetDrops();
    if (type == BankType::NpcSkinConversion && drops.npcSkins.empty()) {
        Core::Debug::LogErrorFormat("Банк id: {0}. Нет скина перса в дропе!", item.id);
        valid = false;
    }
    if (type == BankType::DecorPlusNpcSkin && drops.decorSkins.empty()) {
        Core::Debug::LogErrorFormat("Банк id: {0}. Нет скина декора в дропе!", item.id);
        valid = false;
    }
    return valid;
}

BankLibItem* BankLibrary::GetItemByStoreId(const std::string& storeId) const
{
    for (BankLibItem* item : EnumerateItems())
        if (item->identificator == storeId)
            return item;
    return nullptr;
}

// Matches keep their enumeration order; the result is empty when there are none.
std::vector<BankLibItem*> BankLibrary::GetItemsByType(BankType type) const
{
    std::vector<BankLibItem*> result;
    for (BankLibItem* item : EnumerateItems())
        if (item->type == static_cast<std::int32_t>(type))
            result.push_back(item);
    return result;
}

} // namespace Norvellan::Game
