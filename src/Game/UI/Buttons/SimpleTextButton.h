#pragma once

#include "Game/UI/Buttons/BaseButton.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvellan::Game {

// A button with a label (and, optionally, the label shown while disabled);
// it clicks with the game's click sound.
class SimpleTextButton : public BaseButton {
public:
    struct Template {
        Engine::Text* textLabel = nullptr;
        Engine::Text* textDisableLabel = nullptr; // optional
    };

    void SetTemplate(const Template& refs) { _refs = refs; }
    void SetText(const std::string& text);

protected:
    void PerformOnClick() override;

private:
    Template _refs;
};

} // namespace Norvellan::Game
