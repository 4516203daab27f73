#pragma once

#include "Core/EventSubscription.h"
#include "Game/Tutorial/TutorialUiElement.h"

namespace Norvellan::Game {

class Overlay;

// An interface element usable only once a drop reward overlay has finished
// hiding after the element was enabled.
class TutorialAfterOverlayHiddenUiElement : public TutorialUiElement {
public:
    static constexpr const char* DROP_OVERLAY_CLASS = "DropOverlay";

    bool OverlayWasShown = false;

    bool IsActive() const override;
    void Init() override;
    void Dispose() override;
    virtual void OnOverlayHidden(Overlay* overlay);

protected:
    // Only an overlay of exactly that class counts, never a subclass.
    void AcceptOverlayOfClass(Overlay* overlay, const char* className);

private:
    Engine::EventSubscription _overlayHidden;
};

} // namespace Norvellan::Game
