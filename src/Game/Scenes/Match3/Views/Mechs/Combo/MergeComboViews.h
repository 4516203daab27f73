#pragma once

#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/DoubleBombCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleBomb/IDoubleBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/DoubleLineCombo.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/DoubleLine/IDoubleLineComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/ILineAndBombComboListener.h"
#include "Engines/Match3/Models/Mechs/Combo/Combos/LineAndBomb/LineAndBombCombo.h"
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboView.h"

namespace Norvellan::Match3 {
class BoardCell;
}

namespace Norvellan::Game {

// Two rockets meet on the to-tile under a cross-shaped blast; the line
// view then shows the cross of rockets the combo fires.
class DoubleLineComboView final : public ComboViewOf<Match3::DoubleLineCombo> {
public:
    static constexpr float BLAST_DELAY = 0.25f;
    static constexpr float SHAKE_DELAY = 0.8f;
    static constexpr float SHAKE_STRENGTH = 0.12f;
    static constexpr float SHAKE_DURATION = 0.3f;

    void OnDoubleLineComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile) override;
};

// Two bombs meet under a big blast; the ring the combo spreads lights its
// cells and pushes the tiles as far as five cells away.
class DoubleBombComboView final : public ComboViewOf<Match3::DoubleBombCombo> {
public:
    static constexpr float BLAST_DELAY = 0.25f;
    static constexpr float BLOW_DELAY = 0.8f;
    static constexpr int PUSH_RADIUS = 5;
    static constexpr float PUSH_DELAY_PER_CELL = 0.06f;
    static constexpr float HIGHLIGHT_DELAY = 0.6f;
    static constexpr float SHAKE_DELAY = 0.2f;
    static constexpr float SHAKE_STRENGTH = 0.23f;
    static constexpr float SHAKE_DURATION = 0.4f;

    void OnDoubleBombComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile) override;
    void OnDoubleBombWaveProcessHitCell(Match3::BoardCell& cell) override;
    void OnBlow(const Match3::BoardCell& epicenterCell);
};

// A rocket and a bomb meet; three broad blasts follow the two volleys of
// three parallel line waves.
class LineAndBombComboView final : public ComboViewOf<Match3::LineAndBombCombo> {
public:
    static constexpr float FIRST_BLAST_DELAY = 0.25f;
    static constexpr float ALONG_BLAST_DELAY = 0.47f;
    static constexpr float ACROSS_BLAST_DELAY = 0.84f;

    void OnLineAndBombComboProcessStarted(Match3::Tile* fromTile, Match3::Tile* toTile) override;
};

} // namespace Norvellan::Game
