/*
 * Wraps the subclass hooks of a scene with the active flag, the two events and the init process.
 * Activation and deactivation mirror each other: the hook runs before the event on the way in and
 * after it on the way out.
 */
#include "Game/Scenes/BaseScene.h"

#include "CommonCore/Processes/SerialProcess.h"
#include "Scene/GameObject.h"
#include "Scene/Scene.h"
#include "Scene/SceneManager.h"

#include <utility>

namespace Norvellan::Game {

std::unique_ptr<Core::Process> BaseScene::CreateInitProcess()
{
    auto process = std::make_unique<Core::SerialProcess>(true, "BaseScene.CreateInitProcess");
    process->AddSyncAction([this] { Log("init started ..."); }).SetWeight(0.0f);
    process->AddLazyItem([this] { return PerformCreateInitProcess(); }).SetDebugTag("PerformCreateInitProcess");
    process->AddSyncAction([this] { Log("init done"); }).SetWeight(0.0f);
    return process;
}

void BaseScene::PrepareToActivate(std::function<void()> onDone)
{
    // The hook always gets a callable function, even when onDone is empty, so it may call it
    // without a check.
    PerformPrepareToActivate([onDone = std::move(onDone)] {
        if (onDone)
            onDone();
    });
}

void BaseScene::Activate()
{
    if (_isActive)
        return;
    // Set before the hook, so an Activate called from the hook or a listener returns at once.
    _isActive = true;
    PerformActivate();
    OnActivate.Raise();
}

void BaseScene::Deactivate()
{
    if (!_isActive)
        return;
    // Listeners and the hook still see the scene as active; the flag falls last.
    OnDeactivate.Raise();
    PerformDeactivate();
    _isActive = false;
}

void BaseScene::Dispose()
{
    Deactivate();
    PerformDispose();
}

std::vector<Engine::GameObject*> BaseScene::GetRootGameObjects() const
{
    if (!HasGameObject() || IsDestroyed())
        return {};
    const Engine::Scene* scene = GetGameObject().GetScene();
    return scene ? scene->GetRootGameObjects() : std::vector<Engine::GameObject*>{};
}

void BaseScene::UnloadOwnScene()
{
    if (!HasGameObject() || IsDestroyed())
        return;
    if (const Engine::Scene* scene = GetGameObject().GetScene(); scene && scene->IsLoaded())
        Engine::SceneManager::UnloadScene(std::string(scene->Name()));
}

} // namespace Norvellan::Game
