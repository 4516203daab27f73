/*
 * Runs at most one cutscene object at a time under the view and sets the text beside it. Show
 * replaces the running cutscene and Hide destroys it, both through DestroyCutscene. Placing the
 * view is a separate call that creates no cutscene.
 */
#include "Game/Tutorial/TutorialUiCutscene.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "Game/Tutorial/TutorialTextBubble.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Text.h"

#include <utility>

namespace Norvellan::Game {

TutorialUiCutscene* TutorialUiCutscene::Create(Core::IAssetFactory& ui, Engine::Transform* parent)
{
    Engine::GameObject* object = ui.InstantiateObject(PREFAB, parent, true);
    if (!object)
        return nullptr;
    object->SetName(PREFAB);
    auto* cutscene = object->AddComponent<TutorialUiCutscene>();
    cutscene->cutscenesTransform = object->GetTransform().Find("cutscenes");
    if (Engine::Transform* text = object->GetTransform().Find("text"))
        cutscene->uiText = text->GetGameObject().GetComponent<Engine::Text>();
    // The list starts empty, so until SetPrefabs is called with names, Show sets the text but runs
    // no cutscene.
    cutscene->SetPrefabs(&ui, {});
    object->SetActive(false);
    return cutscene;
}

void TutorialUiCutscene::SetPrefabs(Core::IAssetFactory* assets, std::vector<std::string> prefabs)
{
    // The factory is not owned and must outlive its use in Show. A cutscene already running is
    // left alone.
    _assets = assets;
    _prefabs = std::move(prefabs);
}

void TutorialUiCutscene::Show(int cutsceneIndex, const std::string& text)
{
    DestroyCutscene();
    // The sign is checked before the cast, which would turn -1 into a huge index. With three
    // prefabs, 0 to 2 run one; 3 still shows the view with its text.
    if (_assets && cutsceneIndex >= 0 && static_cast<std::size_t>(cutsceneIndex) < _prefabs.size())
        _cutscene = _assets->InstantiateObject(_prefabs[static_cast<std::size_t>(cutsceneIndex)],
                                               cutscenesTransform ? cutscenesTransform : &GetTransform(), true);
    if (uiText)
        uiText->SetText(text);
    GetGameObject().SetActive(true);
}

void TutorialUiCutscene::Hide()
{
    DestroyCutscene();
    GetGameObject().SetActive(false);
}

void TutorialUiCutscene::ShowAtViewportPosition(TutorialLibItem::Position viewportPosition)
{
    TutorialTextBubble::PlaceAtViewportPosition(GetTransform(), viewportPosition);
    GetGameObject().SetActive(true);
}

void TutorialUiCutscene::DestroyCutscene()
{
    if (Engine::GameObject* cutscene = _cutscene.Get())
        Engine::Object::Destroy(cutscene);
    // Cleared at once, so RunningCutscene() returns null right after this call.
    _cutscene = {};
}

} // namespace Norvellan::Game
