/*
 * Passes price and label changes on to the template's parts and does nothing for a part that is
 * not set.
 */
#include "Game/UI/Buttons/IconPriceButton.h"

#include "Game/UI/Components/PriceGroup.h"
#include "Scene/GameObject.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

void IconPriceButton::SetPrice(int value)
{
    if (_refs.price)
        _refs.price->SetCurrency(value);
}

void IconPriceButton::ShowIconLable()
{
    if (_refs.iconLabel)
        _refs.iconLabel->GetGameObject().SetActive(true);
}

void IconPriceButton::HideIconLable()
{
    if (_refs.iconLabel)
        _refs.iconLabel->GetGameObject().SetActive(false);
}

// Changes the text only: a hidden label stays hidden until ShowIconLable.
void IconPriceButton::SetIconLabel(const std::string& text)
{
    if (_refs.iconLabel)
        _refs.iconLabel->SetText(text);
}

} // namespace Norvellan::Game
