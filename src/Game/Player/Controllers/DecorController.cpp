#include "Game/Player/Controllers/DecorController.h"

#include "CommonCore/Utils/TextCase.h"

namespace Norvellan::Game {

bool DecorController::IsSkinExist(const std::string& scenePath, const std::string& variant) const
{
    return Slice() && ListsSkin(*Slice(), scenePath, variant);
}

bool DecorController::ListsSkin(const DecorData& data, const std::string& scenePath, const std::string& variant)
{
    // The first entry of the decor decides.
    for (const DecorData::DecorItem& entry : data.decorItems) {
        if (!Core::EqualsIgnoringCase(entry.decorPath, scenePath))
            continue;
        for (const std::string& owned : entry.skins)
            if (Core::EqualsIgnoringCase(owned, variant))
                return true;
        return false;
    }
    return false;
}

std::int32_t DecorController::GetAdsShowCounter(std::int32_t skinId) const
{
    const DecorData* data = Slice();
    if (!data)
        return 0;
    for (const DecorData::AdvProgress& progress : data->adsProgress)
        if (progress.skinId == skinId)
            return progress.adCounter;
    return 0;
}

} // namespace Norvellan::Game
