#pragma once

#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"
#include "Scene/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

// The scene component of an engine scene the application shell loads once
// and then activates and deactivates as the player moves between scenes. It
// sits on one of the scene's root objects. Subclasses fill the six hooks; the
// scene controller calls the public operations in the order: the init
// process once after the load, then per visit PrepareToActivate, Activate,
// PrepareToDeactivate, Deactivate; Dispose when the scene goes for good,
// which unloads its engine scene with every object in it.
class BaseScene : public Engine::Component {
public:
    explicit BaseScene(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    BaseScene(const BaseScene&) = delete;
    BaseScene& operator=(const BaseScene&) = delete;

    const std::string& SceneName() const { return _sceneName; }
    bool IsActive() const { return _isActive; }

    // The init hook's process, made only when the returned process reaches
    // it, between two log steps.
    std::unique_ptr<Core::Process> CreateInitProcess();
    // onDone (may be empty) once the hook is ready. No state check.
    void PrepareToActivate(std::function<void()> onDone);
    // Nothing while active; else sets IsActive, runs the hook, raises OnActivate.
    void Activate();
    // No state check.
    void PrepareToDeactivate() { PerformPrepareToDeactivate(); }
    // Nothing while inactive; else raises OnDeactivate, runs the hook, clears IsActive.
    void Deactivate();
    // Deactivates (when active), then always runs the dispose hook.
    void Dispose();

    // The root objects of the engine scene that holds the component; none
    // while it is on no scene object.
    std::vector<Engine::GameObject*> GetRootGameObjects() const;

    Engine::Event<> OnActivate;
    Engine::Event<> OnDeactivate;

protected:
    virtual std::unique_ptr<Core::Process> PerformCreateInitProcess() = 0;
    // Must call onDone once, when the scene is ready to be shown.
    virtual void PerformPrepareToActivate(std::function<void()> onDone) { onDone(); }
    virtual void PerformActivate() = 0;
    virtual void PerformPrepareToDeactivate() {}
    virtual void PerformDeactivate() = 0;
    virtual void PerformDispose() = 0;
    // The init process's trace; writes nothing.
    virtual void Log(const std::string& message) { (void)message; }

    void SetSceneName(std::string sceneName) { _sceneName = std::move(sceneName); }
    // Unloads the engine scene that holds the component, destroying its
    // objects and the component with them (freed at the end of the frame).
    // Nothing while the component is on no loaded scene.
    void UnloadOwnScene();

private:
    std::string _sceneName;
    bool _isActive = false;
};

} // namespace Norvellan::Game
