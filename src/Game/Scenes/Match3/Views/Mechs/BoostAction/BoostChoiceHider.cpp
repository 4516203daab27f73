/*
 * Passes presses to the live boost view while shown, reading the pointer state afresh on each
 * update.
 */
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostChoiceHider.h"

#include "Game/Scenes/Match3/Views/Mechs/BoostAction/BoostActionMechView.h"
#include "Input/Input.h"

#include <utility>

namespace Norvellan::Game {

void BoostChoiceHider::Show()
{
    _shown = true;
    _pressBeforeChoice = _input && _input->GetPointerDown();
}

void BoostChoiceHider::Update(const Engine::Input& input)
{
    _input = &input;
    // Cleared even while hidden, so one Show can skip one update at most.
    const bool pressBeforeChoice = std::exchange(_pressBeforeChoice, false);
    if (_shown && !pressBeforeChoice && input.GetPointerDown())
        BoostActionMechView::TryLiveBoostAction();
}

} // namespace Norvellan::Game
