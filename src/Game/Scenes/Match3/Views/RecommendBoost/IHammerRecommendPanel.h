#pragma once

namespace Norvellan::Game {

// The level's booster panel as the recommended-boost view prompts it.
class IHammerRecommendPanel {
public:
    virtual ~IHammerRecommendPanel() = default;
    virtual void ShowHammerRecommend() = 0;
    virtual void HideHammerRecommend() = 0;
};

} // namespace Norvellan::Game
