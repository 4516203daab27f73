#include "Game/UI/GameUIController.h"

#include "Render/TextRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

void LevelPopupTextPresenter::Show(const char* key)
{
    if (!active)
        return;
    Hide();
    _lastShown = key;
    ++_shownCount;
    if (!_layer)
        return;
    _shown = Engine::GameObject::Create(key, _layer);
    auto* text = _shown->AddComponent<Engine::TextRenderer>();
    text->SetText(_textOf ? _textOf(key) : std::string(key));
    text->SetCharacterSize(0.6f);
    text->SetSortingOrder(50);
}

void LevelPopupTextPresenter::Hide()
{
    if (_shown)
        Engine::Object::Destroy(_shown);
    _shown = nullptr;
}

} // namespace Norvellan::Game
