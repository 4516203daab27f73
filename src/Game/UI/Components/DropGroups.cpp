/*
 * Fills a reward's icon and "x" count label, looking the two children up on the first set and
 * keeping them.
 */
#include "Game/UI/Components/DropGroups.h"

#include "Game/Windows/SystemWindowParts.h"
#include "Ui/Image.h"
#include "Ui/Text.h"

#include <string>
#include <utility>

namespace Norvellan::Game {

void DropCountGroup::FindParts()
{
    if (_partsFound)
        return;
    // Raised before the lookups, so a child that is missing is searched for once and not at each
    // set.
    _partsFound = true;
    _currencyIcon = SystemWindowParts::Find<Engine::Image>(GetTransform(), "icon");
    _countLabel = SystemWindowParts::Find<Engine::Text>(GetTransform(), "value");
}

void DropCountGroup::SetIconAndCount(std::shared_ptr<const Engine::Sprite> icon, int count)
{
    FindParts();
    _count = count;
    SystemWindowParts::SetText(_countLabel, "x" + std::to_string(count));
    if (_currencyIcon && icon)
        _currencyIcon->SetSprite(std::move(icon));
}

} // namespace Norvellan::Game
