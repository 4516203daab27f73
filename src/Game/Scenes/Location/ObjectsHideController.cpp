/*
 * Holds one configuration pointer for the whole process, replaced by each non-null delivery and
 * emptied by the test reset.
 */
#include "Game/Scenes/Location/ObjectsHideController.h"

#include "CommonCore/Debugging/Debug.h"

namespace Norvellan::Game {

namespace {

Core::IAssetFactory::DataPtr& Config()
{
    static Core::IAssetFactory::DataPtr config;
    return config;
}

} // namespace

void ObjectsHideController::InitializeQuestsConfig(Core::IAssetFactory::DataPtr data)
{
    // A null delivery leaves the configuration stored earlier in place.
    if (!data) {
        Core::Debug::LogError("Can't InitializeQuestsConfig, target data is null");
        return;
    }
    Config() = std::move(data);
}

const Core::IAssetFactory::DataPtr& ObjectsHideController::QuestsConfig()
{
    return Config();
}

void ObjectsHideController::ResetForTests()
{
    Config().reset();
}

} // namespace Norvellan::Game
