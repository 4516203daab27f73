/*
 * Shows a price by writing the count and the remembered currency icon into the template's label
 * and image, so SetTemplate comes before the first price.
 */
#include "Game/UI/Components/PriceGroup.h"

#include "Ui/Image.h"
#include "Ui/Text.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

void PriceGroup::SetCurrencyIcon(std::shared_ptr<const Engine::Sprite> icon)
{
    _currencyIcon = std::move(icon);
}

void PriceGroup::SetCurrency(std::shared_ptr<const Engine::Sprite> icon, int count)
{
    if (icon)
        SetCurrencyIcon(std::move(icon));
    SetCurrency(count);
}

void PriceGroup::SetCurrency(int count)
{
    _count = count;
    // The count is kept even without a label, so Count() answers either way.
    if (_refs.countLabel)
        _refs.countLabel->SetText(std::to_string(count));
    if (_refs.currencyIcon && _currencyIcon)
        _refs.currencyIcon->SetSprite(_currencyIcon);
}

} // namespace Norvellan::Game
