#pragma once

#include "Game/UI/Buttons/BaseButton.h"

#include <string>
#include <vector>

namespace Engine {
class Animator;
class GameObject;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// A button showing one of several objects at a time, stepping through them.
class ObjectSwitchButton : public BaseButton {
public:
    struct Template {
        std::vector<Engine::Text*> textLabels;
        std::vector<Engine::GameObject*> buttonObjects;
        Engine::Animator* animator = nullptr;
        // An animator state per object.
        std::vector<std::string> animationNames;
    };

    void SetTemplate(Template refs) { _refs = std::move(refs); }
    void SetText(const std::string& text);
    // Label i gets texts[i]; texts must cover every label.
    void SetText(const std::vector<std::string>& texts);
    // The next object, the first after the last.
    void ObjectSwitch();
    void ObjectSwitch(int index);
    void ObjectSwitchWithAnim();
    void ObjectSwitchWithAnim(int index);

    int ObjectsCounter() const { return _objectsCounter; }

protected:
    void PerformOnClick() override;

private:
    void ShowObject(int index);
    void PlayAnimation();

    Template _refs;
    int _objectsCounter = 0;
};

} // namespace Norvellan::Game
