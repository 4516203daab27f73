/*
 * Holds the element inactive until a matching overlay reports itself hidden: Init starts the wait
 * afresh, the first match ends it, and Dispose drops one still pending.
 */
#include "Game/Tutorial/TutorialAfterOverlayHiddenUiElement.h"

#include "Game/UI/Overlays/Overlay.h"

namespace Norvellan::Game {

bool TutorialAfterOverlayHiddenUiElement::IsActive() const
{
    return TutorialUiElement::IsActive() && OverlayWasShown;
}

void TutorialAfterOverlayHiddenUiElement::Init()
{
    TutorialUiElement::Init();
    OverlayWasShown = false;
    _overlayHidden = Overlay::OnHideDoneForTutor().Subscribe([this](Overlay* overlay) { OnOverlayHidden(overlay); });
}

void TutorialAfterOverlayHiddenUiElement::Dispose()
{
    TutorialUiElement::Dispose();
    _overlayHidden.Reset();
}

void TutorialAfterOverlayHiddenUiElement::OnOverlayHidden(Overlay* overlay)
{
    AcceptOverlayOfClass(overlay, DROP_OVERLAY_CLASS);
}

void TutorialAfterOverlayHiddenUiElement::AcceptOverlayOfClass(Overlay* overlay, const char* className)
{
    // The class name names the run-time class itself, so a subclass differs.
    if (!overlay || overlay->GetTypeName() != className)
        return;
    // Unsubscribing first keeps later overlays from announcing the element again, and the flag
    // precedes OnShownHandler so that whatever it runs already finds it set.
    _overlayHidden.Reset();
    OverlayWasShown = true;
    OnShownHandler();
}

} // namespace Norvellan::Game
