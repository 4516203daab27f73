#pragma once

#include "Core/Event.h"
#include "Game/Tutorial/TutorialForm.h"

#include <optional>
#include <string>

namespace Norvellan::Game {

// Something on screen a step can point at, as the step machine sees it.
class ITutorialElement {
public:
    virtual ~ITutorialElement() = default;

    // The element's interface id as decimal text.
    virtual std::string Id() const = 0;
    // On screen and usable.
    virtual bool IsActive() const = 0;
    // The cut-out the hider leaves open for it; none for kinds that add none.
    virtual std::optional<TutorialForm> CutOut() const = 0;
    // The click of the element's button, for elements that are buttons.
    virtual Engine::Event<>* ButtonClicked() { return nullptr; }
    virtual void LockButton() {}

    // The element came on screen; the element was used.
    Engine::Event<> OnShown;
    Engine::Event<> OnUsing;
};

} // namespace Norvellan::Game
