#pragma once

#include "Engines/Match3/Models/Mechs/NestingCat/INestingCatMechListener.h"
#include "Engines/Match3/Models/Mechs/NestingCat/NestingCatMech.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"

namespace Norvellan::Game {

// The nesting cats' mech view: a newborn cat pops out on its view while the
// old doll opens in the tile layer; the cat of the last order flies to the
// goal panel in its colour.
class NestingCatMechView final
    : public TileElementGoalMechView<Match3::NestingCatMech, Match3::INestingCatMechListener> {
public:
    void OnNestingCatBirth(Match3::NestingCatTile& fromCat, Match3::NestingCatTile& newCat) override;
    void OnNestingCatBirthFinished(Match3::NestingCatTile& bornCat) override;

    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalElement(const GoalElement& element) const override;
    // Only the cat of the last order counts; one that gives birth flies nowhere.
    const Match3::Goal* FindGoalForTileFly(const Match3::Tile& tile) const override;
    std::shared_ptr<const Engine::Sprite> GetSpriteForGoalPanel(const Match3::Goal& goal) const override;
};

} // namespace Norvellan::Game
