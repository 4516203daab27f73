#pragma once

#include "Scene/Component.h"

#include <memory>

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// A price: an amount beside the icon of the currency it is paid in.
class PriceGroup : public Engine::Component {
public:
    struct Template {
        Engine::Text* countLabel = nullptr;
        Engine::Image* currencyIcon = nullptr;
    };

    void SetTemplate(const Template& refs) { _refs = refs; }
    // The currency the next prices are shown in.
    void SetCurrencyIcon(std::shared_ptr<const Engine::Sprite> icon);
    // Shows count with the current currency's icon.
    void SetCurrency(int count);
    // The icon (a null one keeps the current) and the count.
    void SetCurrency(std::shared_ptr<const Engine::Sprite> icon, int count);
    Engine::Image* currencyIcon() const { return _refs.currencyIcon; }

    int Count() const { return _count; }

private:
    Template _refs;
    std::shared_ptr<const Engine::Sprite> _currencyIcon;
    int _count = 0;
};

} // namespace Norvellan::Game
