#pragma once

#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/DoubleJetCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleJet/IDoubleJetComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/IJetAndBoostTileComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/JetAndBoostTile/JetAndBoostTileCombo.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboView.h"

namespace Norvellan::Game {

class JetMechView;

// Two bees meet: the from-bee shrinks into the to-bee and pops out again;
// both fly the combo's first two flights, a fresh bee the third.
class DoubleJetComboView final : public ComboViewOf<Match3::DoubleJetCombo> {
public:
    static constexpr float BLAST_DELAY = 0.5f;
    static constexpr float MOVE_TIME = 0.5f;
    static constexpr float SCALE_BACK_AT = 0.58f;
    static constexpr float SCALE_BACK_TIME = 0.1f;
    static constexpr const char* MATCH_STATE = "beeMatchBee";

    void Load() override;
    void OnDoubleJetComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile) override;

private:
    JetMechView* _jetMechView = nullptr;
};

// A bee picks up a rocket or a bomb and flies it to its target, keeping the
// look it took on.
class JetAndBoostTileComboView final : public ComboViewOf<Match3::JetAndBoostTileCombo> {
public:
    static constexpr float MOVE_TIME = 0.5f;
    static constexpr float BOOSTER_SCALE = 0.6f;
    static constexpr float CROSS_BLAST_DELAY = 0.4f;

    void Load() override;
    void OnJetAndBoostTileComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile) override;

private:
    JetMechView* _jetMechView = nullptr;
};

} // namespace Norvellan::Game
