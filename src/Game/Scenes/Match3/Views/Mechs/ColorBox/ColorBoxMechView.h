#pragma once

#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBox/ColorBoxView.h"

namespace Norvellan::Game {

// The colour boxes of a round: boxes in their colour, whose last burst
// scatters pieces of that colour.
class ColorBoxMechView final : public BaseBoxMechView<Match3::ColorBoxMech, ColorBoxView> {
public:
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;

protected:
    bool HasArt() const override;
    std::unique_ptr<ColorBoxView> CreateBoxView(const Match3::BaseBox& box) override;
    M3GfxAnimation* GetBurst(int lostLevel, const ColorBoxView& view) override;
};

} // namespace Norvellan::Game
