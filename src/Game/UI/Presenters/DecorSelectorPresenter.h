#pragma once

#include "Core/Vector.h"

namespace Norvellan::Game {

class DecorSelector;

// Shows the decor selector where the player presses a decor and locks the
// quest and level start panels meanwhile, one lock each a show.
class DecorSelectorPresenter {
public:
    // Calls the selector's Init.
    explicit DecorSelectorPresenter(DecorSelector* decorSelector);
    DecorSelectorPresenter(const DecorSelectorPresenter&) = delete;
    DecorSelectorPresenter& operator=(const DecorSelectorPresenter&) = delete;

    void Show(Engine::Vector2 pressPos);
    // Gives the locks back only when the selector shows.
    void Hide();
    void Dispose();

    DecorSelector* Selector() const { return _decorSelector; }

private:
    DecorSelector* _decorSelector = nullptr;
};

} // namespace Norvellan::Game
