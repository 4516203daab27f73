/*
 * Declares a button whose price and label are set and hidden independently, through raw pointers
 * it does not delete. Calls made before SetTemplate find both pointers null and do nothing.
 */
#pragma once

#include "Game/UI/Buttons/BaseButton.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvellan::Game {

class PriceGroup;

// A price beside a label; silent when clicked.
class TextPriceButton : public BaseButton {
public:
    struct Template {
        PriceGroup* price = nullptr;
        Engine::Text* textLabel = nullptr;
    };

    void SetTemplate(const Template& refs) { _refs = refs; }
    void SetPrice(int count);
    void SetText(const std::string& text);
    void SetPriceState(bool visible);
    void SetActiveText(bool visible);

private:
    Template _refs;
};

} // namespace Norvellan::Game
