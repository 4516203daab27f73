#pragma once

#include "CommonCore/Processes/Process.h"
#include "Core/Event.h"

#include <map>
#include <memory>

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvellan::Game {

class DecorLibItem;

// The decor objects of the location scene, by scene path: those of the
// current location, then those of the last one. The location scene fills it
// as it builds its objects. One at a time (Instance).
class SceneDecorController {
public:
    struct SceneDecor {
        std::string scenePath;
    };

    SceneDecorController();
    ~SceneDecorController();
    SceneDecorController(const SceneDecorController&) = delete;
    SceneDecorController& operator=(const SceneDecorController&) = delete;

    static SceneDecorController* Instance();

    void SetLocations(std::vector<SceneDecor> current, std::vector<SceneDecor> last);
    // The object whose scene path equals the record's, ignoring case; null when
    // absent, and logs "DecorLibItem is null!" for a missing record.
    const SceneDecor* FindDecor(const DecorLibItem* decorLibItem) const;
    // By scene path, ignoring case; null when absent.
    const SceneDecor* FindDecorByPath(const std::string& scenePath) const;

    // The decor reminder icons of the pending decors; none is pending on
    // this build's location.
    void TryShowReminders() { _remindersShown = true; }
    void HideReminders() { _remindersShown = false; }
    // The characters' automatic decor interaction, after a delay; this
    // build's location has no characters to run it.
    void StartDelayAutoInteraction() { _autoInteractionScheduled = true; }
    void StopDelayAutoInteraction() { _autoInteractionScheduled = false; }
    bool RemindersShown() const { return _remindersShown; }
    bool AutoInteractionScheduled() const { return _autoInteractionScheduled; }

    // A decor was held to choose its variant.
    Engine::Event<const SceneDecor*> OnDecorSwitch;

private:
    std::vector<SceneDecor> _current;
    std::vector<SceneDecor> _last;
    bool _remindersShown = false;
    bool _autoInteractionScheduled = false;

public:
    // The location scene's calls. A missing rooms root throws
    // std::runtime_error "rooms gameobject not found!"; a known location
    // whose init never started throws "CreateInitProcess was not started!".
    std::unique_ptr<Core::Process> CreateInitProcess(Engine::GameObject* roomsRoot, int locationId);
    std::unique_ptr<Core::Process> ChangeCurrentLocationScene(Engine::GameObject* roomsRoot, int locationId);
    Engine::GameObject* RoomsRoot() const { return _roomsRoot; }
    void Activate() { _active = true; }
    void Deactivate() { _active = false; }
    bool IsActive() const { return _active; }
    void BlockSelector(bool flag) { _isSelectorBlocked = flag; }
    bool IsSelectorBlocked() const { return _isSelectorBlocked; }

private:
    Engine::GameObject* _roomsRoot = nullptr;
    std::map<int, Engine::GameObject*> _initLocationScenes;
    bool _active = false;
    bool _isSelectorBlocked = true;
};

} // namespace Norvellan::Game
