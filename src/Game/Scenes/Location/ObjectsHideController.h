#pragma once

#include "CommonCore/Assets/IAssetFactory.h"

namespace Norvellan::Game {

// What the object-hiding logic of the location scene keeps: the quests'
// hideable-boxes configuration, as the content package delivers it.
class ObjectsHideController {
public:
    ObjectsHideController() = delete;

    // Logs "Can't InitializeQuestsConfig, target data is null" for none.
    static void InitializeQuestsConfig(Core::IAssetFactory::DataPtr data);
    static const Core::IAssetFactory::DataPtr& QuestsConfig();
    static void ResetForTests();
};

} // namespace Norvellan::Game
