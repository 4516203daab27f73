#pragma once

#include "Game/Tutorial/TutorialAfterOverlayHiddenUiElement.h"

namespace Norvellan::Game {

// The same for the battle pass information overlay, used by the click of the
// button handed over to it.
class TutorialAfterOverlayHiddenButtonUiElement : public TutorialAfterOverlayHiddenUiElement {
public:
    static constexpr const char* BATTLE_PASS_INFO_OVERLAY_CLASS = "BattlePassInfoOverlay";

    void OnOverlayHidden(Overlay* overlay) override { AcceptOverlayOfClass(overlay, BATTLE_PASS_INFO_OVERLAY_CLASS); }

    BaseButton* TutorialButton() const { return TutorialButtonOf(); }
    void SetTutorialButton(BaseButton* button) { TutorialUiElement::SetTutorialButton(button); }
};

} // namespace Norvellan::Game
