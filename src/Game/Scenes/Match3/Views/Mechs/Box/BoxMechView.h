/*
 * Fills the hooks that the shared box view leaves open, while loading, hits and clearing run in
 * the base.
 */
#pragma once

#include "Engines/Match3/Models/Mechs/Box/BoxMech.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BaseBoxMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Box/BoxView.h"

namespace Norvellan::Game {

// The boxes of a round.
class BoxMechView final : public BaseBoxMechView<Match3::BoxMech, BoxView> {
public:
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;

protected:
    bool HasArt() const override;
    std::unique_ptr<BoxView> CreateBoxView(const Match3::BaseBox& box) override;
    // The level is the one before the hit: a box now at 2 asks for 3.
    M3GfxAnimation* GetBurst(int lostLevel, const BoxView& view) override;
};

} // namespace Norvellan::Game
