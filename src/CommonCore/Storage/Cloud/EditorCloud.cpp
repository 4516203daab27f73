/*
 * Stands in for a cloud by logging each call and storing no data.
 */
#include "CommonCore/Storage/Cloud/EditorCloud.h"

#include "Core/Log.h"

namespace Norvellan::Core {

void EditorCloud::Save(std::string_view uniqueName, std::string_view)
{
    Engine::Log::Info("Fake save to cloud by uniqueName=" + std::string(uniqueName) + ", editor mode");
}

void EditorCloud::Load(std::string_view uniqueName, ReadCallback onDone)
{
    const std::string key(uniqueName);
    Engine::Log::Info("Fake loading from cloud by uniqueName=" + key + ", editor mode");
    // Must come before NotifySuccess, which looks the callback up by key; with a null onDone it
    // finds none and logs an error.
    AddHandler(key, std::move(onDone));
    NotifySuccess(key, "");
}

void EditorCloud::Remove(std::string_view uniqueName)
{
    Engine::Log::Info("Fake remove from cloud by uniqueName=" + std::string(uniqueName) + ", editor mode");
}

} // namespace Norvellan::Core
