#pragma once

#include "Game/UI/Overlays/PlaceholderOverlay.h"

#include <utility>

namespace Norvellan::Game {

class LevelDoneAdTransition;
class UiTransition;

// After a level: gold for watching an advert. Dimmer taps do nothing; the
// close button, which comes after the configured delay, hides it.
class LevelDoneAdOverlay final : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "LevelDoneAdOverlay";
    static constexpr const char* PART_ANIMATOR = "LevelDoneAdPartAnimator";
    static constexpr const char* BUTTON_ANIMATOR = "LevelDoneAdButtonAnimator";

    void Build(Core::IAssetFactory* ui) override;
    void Load(Done onDone) { SetDone(std::move(onDone)); }
    // The back key acts as the close button once that is on screen.
    void HandleEscapeClick();

    LevelDoneAdTransition* AdTransition() const { return _adTransition; }
    UiTransition* CloseButton() const { return _closeButton; }
    UiTransition* AdButton() const { return _adButton; }

protected:
    std::string Title() const override;

private:
    LevelDoneAdTransition* _adTransition = nullptr;
    UiTransition* _closeButton = nullptr;
    UiTransition* _adButton = nullptr;
};

} // namespace Norvellan::Game
