#pragma once

#include "Game/Library/Items/TutorialLibItem.h"
#include "Scene/Component.h"
#include "Scene/Object.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Text;
class Transform;
} // namespace Engine
namespace Norvellan::Core {
class IAssetFactory;
}

namespace Norvellan::Game {

// A step's small animated scene with its text: one of the cutscene assets,
// chosen by the step's cutscene index, runs under cutscenesTransform.
class TutorialUiCutscene : public Engine::Component {
public:
    static constexpr const char* PREFAB = "TutorialUiCutscene";

    // From the main UI package's prefab under parent ("cutscenes" and
    // "text"), hidden; null when the package has no such prefab.
    static TutorialUiCutscene* Create(Core::IAssetFactory& ui, Engine::Transform* parent);

    Engine::Transform* cutscenesTransform = nullptr;
    Engine::Text* uiText = nullptr;

    // The cutscene assets by index and where they are instantiated from.
    void SetPrefabs(Core::IAssetFactory* assets, std::vector<std::string> prefabs);

    // An index outside the assets runs no cutscene.
    void Show(int cutsceneIndex, const std::string& text);
    void Hide();
    void ShowAtViewportPosition(TutorialLibItem::Position viewportPosition);

    Engine::GameObject* RunningCutscene() const { return _cutscene.Get(); }

private:
    void DestroyCutscene();

    Core::IAssetFactory* _assets = nullptr;
    std::vector<std::string> _prefabs;
    Engine::Ref<Engine::GameObject> _cutscene;
};

} // namespace Norvellan::Game
