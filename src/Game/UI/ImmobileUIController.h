#pragma once

#include "Game/Scenes/Location/Decor/SceneDecor.h"
#include "Game/UI/ReminderIco.h"
#include "Scene/Object.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class SceneCamera;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class ImmobilePackagePrizePanel;

// The icons that float over objects of the location, on the lower UI layer,
// each under a name of its own. Instance from construction to Dispose.
class ImmobileUIController {
public:
    static constexpr float PACKAGE_PRIZE_VERTICAL_OFFSET = 50.0f;

    ImmobileUIController();
    ~ImmobileUIController();
    ImmobileUIController(const ImmobileUIController&) = delete;
    ImmobileUIController& operator=(const ImmobileUIController&) = delete;

    static ImmobileUIController* Instance();

    void Load(Engine::Transform* layer, Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera);
    // Places the icon over the decor's object, first on the layer, and shows
    // it when it may; a name in use leaves the icon untouched.
    void AddImmobilePackagePrizePanel(const SceneDecor& decor, const std::string& name,
                                      ImmobilePackagePrizePanel* immobilePackagePrizePanel);
    // Logs "name <name> to add in ImmobileUIController already exist" when taken.
    bool CanAddPanel(const std::string& name) const;
    void TryDestroyPanel(const std::string& name);
    void TryShowPanels();
    void HidePanels();
    void DestroyAllPanels();
    void Dispose();

    // The icons in the order they were added (one destroyed by others reads as none).
    const std::vector<std::pair<std::string, Engine::Ref<ReminderIco>>>& Panels() const { return _immobilePanels; }

private:
    std::vector<std::pair<std::string, Engine::Ref<ReminderIco>>> _immobilePanels;
    Engine::Transform* _layer = nullptr;
    Engine::SceneCamera* _uiCamera = nullptr;
    Engine::SceneCamera* _mainCamera = nullptr;
};

} // namespace Norvellan::Game
