/*
 * Keeps a list of named icons and places each over a decor object on a shared layer. Load supplies
 * the layer and cameras that adding a panel passes on, so it has to come first. Adding checks the
 * name, attaches and initialises the panel, stores it and then shows whatever may be shown. The
 * list holds Refs, so the loops test each icon before using it.
 */
#include "Game/UI/ImmobileUIController.h"

#include "CommonCore/Debugging/Debug.h"
#include "Game/UI/ImmobilePackagePrizePanel.h"
#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

namespace {

// The controller constructed last; an older one no longer matches and so cannot clear it.
ImmobileUIController* immobileUIControllerInstance = nullptr;

// Where the decor shows: its focus point or its drawn parts. A decor with
// neither, or hidden with its location behind a level, by its own position.
Engine::Vector3 ImmobileDecorPosition(const SceneDecor& decor)
{
    const Engine::Vector3 position = decor.GetPosition();
    // An infinite x marks a decor with no position to show; its transform is used then, or the
    // origin if it has no game object.
    if (!std::isinf(position.x))
        return position;
    return decor.HasGameObject() ? decor.GetTransform().Position() : Engine::Vector3{};
}

} // namespace

ImmobileUIController::ImmobileUIController() { immobileUIControllerInstance = this; }

ImmobileUIController::~ImmobileUIController()
{
    if (immobileUIControllerInstance == this)
        immobileUIControllerInstance = nullptr;
}

ImmobileUIController* ImmobileUIController::Instance() { return immobileUIControllerInstance; }

void ImmobileUIController::Load(Engine::Transform* layer, Engine::SceneCamera* uiCamera,
                                Engine::SceneCamera* mainCamera)
{
    _layer = layer;
    _uiCamera = uiCamera;
    _mainCamera = mainCamera;
}

void ImmobileUIController::AddImmobilePackagePrizePanel(const SceneDecor& decor,
                                                        const std::string& name,
                                                        ImmobilePackagePrizePanel* immobilePackagePrizePanel)
{
    // Checked before anything is touched, so a refused panel keeps its parent, scale and place.
    if (!immobilePackagePrizePanel || !CanAddPanel(name))
        return;
    Engine::Transform& transform = immobilePackagePrizePanel->GetTransform();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&transform))
        rect->SetParent(_layer, true);
    else
        transform.SetParent(_layer, true);
    // Resets whatever local scale the panel had before or after the change of parent.
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Beneath the layer's other children.
    transform.SetAsFirstSibling();
    immobilePackagePrizePanel->Init(_uiCamera, _mainCamera, PACKAGE_PRIZE_VERTICAL_OFFSET);
    immobilePackagePrizePanel->Load(ImmobileDecorPosition(decor));
    // The entry holds its name even if the panel is destroyed elsewhere; the name is free again
    // only after TryDestroyPanel or DestroyAllPanels.
    _immobilePanels.emplace_back(name, Engine::Ref<ReminderIco>(immobilePackagePrizePanel));
    // Goes over the whole list, so panels added earlier that may show by now appear too.
    TryShowPanels();
}

bool ImmobileUIController::CanAddPanel(const std::string& name) const
{
    const bool taken = std::any_of(_immobilePanels.begin(), _immobilePanels.end(),
                                   [&name](const auto& entry) { return entry.first == name; });
    if (taken)
        Core::Debug::LogWarning("name " + name + " to add in ImmobileUIController already exist");
    return !taken;
}

void ImmobileUIController::TryDestroyPanel(const std::string& name)
{
    const auto it = std::find_if(_immobilePanels.begin(), _immobilePanels.end(),
                                 [&name](const auto& entry) { return entry.first == name; });
    if (it == _immobilePanels.end())
        return;
    // Copied because the erase ends the life of the entry. Erasing before Destroy means that code
    // run by the destruction no longer finds the name in the list.
    const Engine::Ref<ReminderIco> icon = it->second;
    _immobilePanels.erase(it);
    if (icon)
        icon->Destroy();
}

// Only shows: a panel whose CanShow has turned false stays as it is until HidePanels.
void ImmobileUIController::TryShowPanels()
{
    for (const auto& [name, icon] : _immobilePanels)
        if (icon && icon->CanShow())
            icon->Show();
}

void ImmobileUIController::HidePanels()
{
    for (const auto& [name, icon] : _immobilePanels)
        if (icon)
            icon->Hide();
}

void ImmobileUIController::DestroyAllPanels()
{
    for (const auto& [name, icon] : _immobilePanels)
        if (icon)
            icon->Destroy();
    _immobilePanels.clear();
}

// Destroys the panels as well as giving up Instance, while the destructor only gives up Instance.
// A second call finds an empty list.
void ImmobileUIController::Dispose()
{
    DestroyAllPanels();
    if (immobileUIControllerInstance == this)
        immobileUIControllerInstance = nullptr;
}

} // namespace Norvellan::Game
