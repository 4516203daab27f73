#pragma once

#include "Game/UI/Buttons/BaseButton.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Norvellan::Game {

class PriceGroup;

// A price with an icon and its label; silent when clicked (the purchase
// that follows has its own sounds).
class IconPriceButton : public BaseButton {
public:
    struct Template {
        PriceGroup* price = nullptr;
        Engine::Text* iconLabel = nullptr;
        Engine::Image* icon = nullptr;
    };

    void SetTemplate(const Template& refs) { _refs = refs; }
    void SetPrice(int value);
    void ShowIconLable();
    void HideIconLable();
    void SetIconLabel(const std::string& text);

private:
    Template _refs;
};

} // namespace Norvellan::Game
