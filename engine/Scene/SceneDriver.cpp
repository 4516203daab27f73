/*
 * Forwards the App's frame callbacks to the scene passes, listening from constructor to
 * destructor, so the App must outlive it.
 */
#include "Scene/SceneDriver.h"

#include "App/App.h"
#include "Scene/SceneManager.h"

namespace Engine {

SceneDriver::SceneDriver(App& app) : _app(app) { _app.AddListener(*this); }

SceneDriver::~SceneDriver() { _app.RemoveListener(*this); }

void SceneDriver::OnUpdate() { SceneManager::Update(); }

void SceneDriver::OnLateUpdate()
{
    SceneManager::LateUpdate();
    SceneManager::EndFrame();
}

} // namespace Engine
