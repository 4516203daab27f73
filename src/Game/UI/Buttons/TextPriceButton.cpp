/*
 * Forwards a price and a text to the template's widgets and shows or hides each of them
 * separately. A null reference turns its calls into no-ops, so a button may lack either part.
 */
#include "Game/UI/Buttons/TextPriceButton.h"

#include "Game/UI/Components/PriceGroup.h"
#include "Scene/GameObject.h"
#include "Ui/Text.h"

namespace Norvellan::Game {

void TextPriceButton::SetPrice(int count)
{
    if (_refs.price)
        _refs.price->SetCurrency(count);
}

void TextPriceButton::SetText(const std::string& text)
{
    if (_refs.textLabel)
        _refs.textLabel->SetText(text);
}

void TextPriceButton::SetPriceState(bool visible)
{
    if (_refs.price)
        _refs.price->GetGameObject().SetActive(visible);
}

void TextPriceButton::SetActiveText(bool visible)
{
    if (_refs.textLabel)
        _refs.textLabel->GetGameObject().SetActive(visible);
}

} // namespace Norvellan::Game
