#pragma once

#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace Norvellan::Game {

// A scene the application shell loads once and then activates and
// deactivates as the player moves between scenes. Subclasses fill the hooks;
// the shell calls the public operations in the order: the init process once,
// then per visit PrepareToActivate, Activate, PrepareToDeactivate,
// Deactivate; Dispose when the game restarts from its start screen.
class BaseScene {
public:
    explicit BaseScene(std::string sceneName) : _sceneName(std::move(sceneName)) {}
    virtual ~BaseScene() = default;
    BaseScene(const BaseScene&) = delete;
    BaseScene& operator=(const BaseScene&) = delete;

    const std::string& SceneName() const { return _sceneName; }
    bool IsActive() const { return _isActive; }

    // Run once, after the scene file is loaded, as part of the shell's
    // scene-loading process.
    std::unique_ptr<Core::Process> CreateInitProcess() { return PerformCreateInitProcess(); }
    void PrepareToActivate(std::function<void()> onDone) { PerformPrepareToActivate(std::move(onDone)); }
    // Sets IsActive, runs the hook, raises OnActivate.
    void Activate();
    void PrepareToDeactivate() { PerformPrepareToDeactivate(); }
    // Raises OnDeactivate, runs the hook, clears IsActive.
    void Deactivate();
    // Deactivates when active, then runs the dispose hook.
    void Dispose();

    Engine::Event<> OnActivate;
    Engine::Event<> OnDeactivate;

protected:
    virtual std::unique_ptr<Core::Process> PerformCreateInitProcess() = 0;
    virtual void PerformPrepareToActivate(std::function<void()> onDone) = 0;
    virtual void PerformActivate() = 0;
    virtual void PerformPrepareToDeactivate() = 0;
    virtual void PerformDeactivate() = 0;
    virtual void PerformDispose() = 0;

private:
    std::string _sceneName;
    bool _isActive = false;
};

} // namespace Norvellan::Game
