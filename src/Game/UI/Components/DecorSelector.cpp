/*
 * Places a ring marker at a press point on the UI canvas and switches its object on and off. Init
 * caches the canvas that ShowOn converts against, so it has to run first; with no canvas cached,
 * ShowOn activates the marker where it already is.
 */
#include "Game/UI/Components/DecorSelector.h"

#include "Game/UI/Utils.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Image.h"
#include "Ui/RectTransform.h"

namespace Norvellan::Game {

void DecorSelector::Init(std::shared_ptr<const Engine::Sprite> ring)
{
    Engine::GameObject* canvas = Engine::GameObject::Find("UICanvas");
    _canvas = canvas ? dynamic_cast<Engine::RectTransform*>(&canvas->GetTransform()) : nullptr;
    // Covers both a missing "UICanvas" and one whose transform is not a RectTransform.
    if (!_canvas)
        _canvas = dynamic_cast<Engine::RectTransform*>(GetTransform().Parent());
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()))
        rect->SetSizeDelta({SIZE, SIZE});
    // An Image already on the object keeps its own sprite.
    if (ring && !GetGameObject().GetComponent<Engine::Image>()) {
        auto* image = GetGameObject().AddComponent<Engine::Image>();
        image->SetSprite(std::move(ring));
        // Keeps the ring from taking the presses meant for what lies under it.
        image->SetRaycastTarget(false);
    }
    GetGameObject().SetActive(false);
}

void DecorSelector::ShowOn(Engine::Vector2 pressPos)
{
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()); rect && _canvas)
        rect->SetAnchoredPosition(UI::Utils::ScreenToCanvasPosition(nullptr, *_canvas, pressPos, false));
    GetGameObject().SetActive(true);
}

void DecorSelector::Hide()
{
    GetGameObject().SetActive(false);
}

void DecorSelector::Dispose()
{
    Engine::Object::Destroy(&GetGameObject());
}

} // namespace Norvellan::Game
