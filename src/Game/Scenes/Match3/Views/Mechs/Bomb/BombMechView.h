#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/BombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Bomb/IBombMechListener.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

namespace Engine {
class Transform;
}

namespace Norvellan::Match3 {
class BoardCell;
}

namespace Norvellan::Game {

// The bomb's blast: its sound, a shake, a highlight of every cell it hits
// and a push of the tiles round it, away from the epicentre.
class BombMechView final : public MechViewOf<Match3::BombMech>,
                           public Match3::IBombMechListener,
                           public ITileFxColorProvideMechView {
public:
    static constexpr int RADIUS = 3;
    static constexpr float HIGHLIGHT_DELAY = 0.5f;
    static constexpr float SHAKE_DELAY = 0.1f;
    static constexpr float SHAKE_STRENGTH = 0.2f;
    static constexpr float SHAKE_DURATION = 0.3f;
    static constexpr const char* BOMB_CLIP = "bomb";

    void OnBombWaveStarted(Match3::BoardCell& epicenter) override;
    void OnBombWaveProcessHitCell(Match3::BoardCell& cell) override;
    Engine::Color GetFxColorByTile(const Match3::Tile& tile) const override;

    // Pushes the tiles of the square of the radius round the epicentre away
    // from it, weaker with the distance; each distDelayInSec per cell of
    // distance later (at once below 0.001).
    static void AddImpulses(const Match3::BoardCell& epicenter, int radius, float distDelayInSec);
    static void TryAddImpulse(const Match3::BoardCell& cell, const Match3::BoardCell& epicenter, int radius);

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    Engine::Transform* _explosionLayer = nullptr;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
