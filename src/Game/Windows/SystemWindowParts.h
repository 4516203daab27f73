#pragma once

#include "Core/EventSubscription.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Ui/Button.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <functional>
#include <string>
#include <utility>

namespace Norvellan::Game::SystemWindowParts {

// The component of the part at that path under root; none when absent.
template <typename T>
T* Find(Engine::Transform& root, const char* path)
{
    Engine::Transform* found = root.Find(path);
    return found ? found->GetGameObject().GetComponent<T>() : nullptr;
}

// The object at that path under root; none when absent.
inline Engine::GameObject* FindObject(Engine::Transform& root, const char* path)
{
    Engine::Transform* found = root.Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

inline void SetText(Engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

inline std::string TextOf(const Engine::Text* text) { return text ? text->GetText() : std::string(); }

// A kit button's label is its "label" child.
inline Engine::Text* LabelOf(Engine::Button* button)
{
    return button ? Find<Engine::Text>(button->GetTransform(), "label") : nullptr;
}

inline void SetLabel(Engine::Button* button, const std::string& label) { SetText(LabelOf(button), label); }

// A button's click bound to action; the old binding goes first.
inline void BindClick(Engine::EventSubscription& subscription, Engine::Button* button, std::function<void()> action)
{
    subscription = {};
    if (button)
        subscription = button->OnClick().Subscribe(std::move(action));
}

// What a message window shows: its "title", "description" and "picture"
// (each none where the template lacks it).
struct MessageParts {
    Engine::Text* title = nullptr;
    Engine::Text* description = nullptr;
    Engine::Image* picture = nullptr;

    void Find(Engine::Transform& root)
    {
        title = SystemWindowParts::Find<Engine::Text>(root, "title");
        description = SystemWindowParts::Find<Engine::Text>(root, "description");
        picture = SystemWindowParts::Find<Engine::Image>(root, "picture");
    }
};

} // namespace Norvellan::Game::SystemWindowParts
