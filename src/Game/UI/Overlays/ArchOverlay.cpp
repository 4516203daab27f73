/*
 * Moves and animates two arch halves as one. Setup must come first: it stores the controllers,
 * hides the object and spreads the halves. Closing shows the object again, and an opening hides it
 * once a half has opened. Both directions hand one shared callback to the halves, and OnPartDone
 * decides how often the caller hears it.
 */
#include "Game/UI/Overlays/ArchOverlay.h"

#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

// The offset jumps instead of fading out: an aspect of 1.0 gives 60, 1.5 gives 0.5 * 90 + 60 =
// 105, and above 1.61 it is 0.
float ArchOverlay::ArchOffset(float aspect) { return aspect > WIDE_ASPECT ? 0.0f : (aspect - 1.0f) * 90.0f + 60.0f; }

void ArchOverlay::Setup(LoaderOverlayAnimatorController* left, LoaderOverlayAnimatorController* right, float aspect)
{
    _leftArchAnimator = left;
    _rightArchAnimator = right;
    _animatorControllers.clear();
    // A missing half is left out, so the loops over the controllers need no null check.
    for (LoaderOverlayAnimatorController* half : {left, right})
        if (half)
            _animatorControllers.push_back(half);
    GetGameObject().SetActive(false);
    const float offset = ArchOffset(aspect);
    if (offset == 0.0f)
        return;
    const auto move = [](LoaderOverlayAnimatorController* half, float dx) {
        if (auto* rect = half ? half->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr) {
            Engine::Vector2 position = rect->AnchoredPosition();
            position.x += dx;
            rect->SetAnchoredPosition(position);
        }
    };
    move(left, -offset);
    move(right, offset);
}

void ArchOverlay::CloseArch(Done onDone, bool handleAllCallbacks)
{
    GetGameObject().SetActive(true);
    auto shared = std::make_shared<Done>(std::move(onDone));
    for (LoaderOverlayAnimatorController* half : _animatorControllers)
        half->Close([this, shared, handleAllCallbacks] { OnPartDone(shared, handleAllCallbacks, false); });
}

void ArchOverlay::OpenArchWithDelay(Done onDone, bool handleAllCallbacks, float delay)
{
    if (!_leftArchAnimator || !_rightArchAnimator)
        return;
    auto shared = std::make_shared<Done>(std::move(onDone));
    for (LoaderOverlayAnimatorController* half : _animatorControllers)
        half->Open([this, shared, handleAllCallbacks] { OnPartDone(shared, handleAllCallbacks, true); }, delay);
}

void ArchOverlay::OpenOnlyArch(State currentState)
{
    if (currentState == State::Opening || currentState == State::Closing)
        return;
    OpenArch(nullptr, false);
}

bool ArchOverlay::IsAllInCurrentState(State state) const
{
    // With no controllers this is true for any state, as all_of is on an empty range.
    return std::all_of(_animatorControllers.begin(), _animatorControllers.end(),
                       [state](const LoaderOverlayAnimatorController* half) { return half->CurrentState() == state; });
}

void ArchOverlay::OnPartDone(const std::shared_ptr<Done>& onDone, bool handleAllCallbacks, bool opening)
{
    if (*onDone) {
        // The callback is copied before the shared one is cleared, so the function being run
        // outlives the clearing; with handleAllCallbacks it runs once per half.
        Done call = *onDone;
        // Without handleAllCallbacks the caller hears only the first half.
        if (!handleAllCallbacks)
            *onDone = nullptr;
        call();
    }
    if (opening)
        GetGameObject().SetActive(false);
}

void ArchOverlay::OnDestroy()
{
    for (LoaderOverlayAnimatorController* half : _animatorControllers)
        half->Dispose();
}

} // namespace Norvellan::Game
