#pragma once

#include "Game/UI/Overlays/PlaceholderOverlay.h"

#include <string>

namespace Engine {
class Text;
}

namespace Norvellan::Game {

// The fatal error screen: over its dimmer a card with the error's title and
// its subtitle. It has no buttons and nothing hides it: a tap on the dimmer
// does nothing.
class FatalErrorOverlay : public PlaceholderOverlay {
public:
    static constexpr const char* NAME = "FatalErrorOverlay";
    static constexpr int NO_INTERNET_CODE = 10001;

    // A library error shows the given texts when both are set; any other
    // shows the locale's fatal error texts and the code.
    void Show(int errorCode, bool isLibError, const std::string& errorTitle, const std::string& description);
    using PlaceholderOverlay::Show;

    void Build(Core::IAssetFactory* ui) override;
    std::string SubtitleText() const;

protected:
    // The error's title once shown.
    std::string Title() const override { return _titleText.empty() ? "Error" : _titleText; }
    bool HidesOnTap() const override { return false; }
    void OnAnimateShowDone() override {}

private:
    std::string _titleText;
    Engine::Text* _subtitle = nullptr;
};

} // namespace Norvellan::Game
