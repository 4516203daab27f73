#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3/Models/Mechs/StartBonus/IStartBonusMechListener.h"
#include "Tween/Sequence.h"

#include <string>
#include <vector>

namespace Norvellan::Match3 {
class BoardCell;
class ProgressionMech;
class StartBonusMech;
class Tile;
} // namespace Norvellan::Match3

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxImage;

// The start boosts as they come into play, and the boosts bought when the
// turns run out: each placed booster lands with a sparkle and its own
// placement look; the start boosts' pause sweeps a brush over the board;
// the double-jet boost sends two jets over the interface from the hammer's
// button to the double-jet plate. Made once by the level round view and
// bound to each round.
class StartAndFailBoostsView final : public Match3::IStartBonusMechListener {
public:
    StartAndFailBoostsView() = default;
    StartAndFailBoostsView(const StartAndFailBoostsView&) = delete;
    StartAndFailBoostsView& operator=(const StartAndFailBoostsView&) = delete;

    // Listens to the start-bonus mech (none in a round without one) until Clear.
    void Load(Match3::StartBonusMech* startBonusMech, Match3::ProgressionMech* progressionMech);
    void Clear();

    void OnStartBoostSpawn(Match3::BoardCell& cell, Match3::Tile& boostTile) override;
    // The double-jet show, once a running tutorial has ended.
    void OnDoubleJetFlightActivate() override;
    void OnBrushSpawn() override;

    // The sparkle at the cell, then the tile view's start-spawn look.
    static void OnBoostSpawn(const Match3::BoardCell& cell, const Match3::Tile& tile);

    static constexpr int JET_BUTTON_BOOST_ID = 4;
    static constexpr float JET1_START_ANGLE = 173.0f;
    static constexpr float JET2_SHOW_ANGLE = 120.0f;
    static constexpr float BURST_SCALE = 0.1f;
    static constexpr float PATH_SCALE_R = 0.4f;
    static constexpr float JET1_FLIGHT_DURATION = 2.0f;
    static constexpr float JET2_FLIGHT_START = 1.0f;
    static constexpr float JET2_FLIGHT_DURATION = 1.5f;
    static constexpr float JET2_SHOW_TIME = 1.3f;
    static constexpr float JET1_LAND_TIME = 2.0f;
    static constexpr float JET2_LAND_TIME = 2.5f;
    static constexpr int PATH_RESOLUTION = 10;
    static constexpr float LOOK_AHEAD = 0.01f;
    // The jet's picture heads up and right at rest.
    static constexpr float JET_ART_HEADING = 54.5f;

    // Six points from start to finish: the ends and four points of a curve
    // bent off the line at scaleR of the way, to the other side when down.
    static std::vector<Engine::Vector3> GetPath(Engine::Vector3 startPosition, Engine::Vector3 finishPosition,
                                                bool down, float scaleR);
    static void SetPosition(M3GfxAnimation* explosion, Engine::Vector3 position);
    static void SetLocalScale(M3GfxAnimation* explosion, Engine::Vector3 localScale);

    Match3::StartBonusMech* StartBonusMech() const { return _startBonusMech; }
    M3GfxImage* Jet1() const { return _jet1; }
    M3GfxImage* Jet2() const { return _jet2; }
    const Engine::SequencePtr& ShowFlyBeesSequence() const { return _showFlyBeesSequence; }
    Engine::Vector3 MarkerPosition() const { return _markerPosition; }
    const std::vector<Engine::Vector3>& PositionsAll() const { return _positionsAll; }
    const std::vector<Engine::Vector3>& PositionsLeft() const { return _positionsLeft; }
    bool WaitsForTutorialEnd() const { return _tutorialEnd.IsSubscribed(); }

private:
    void HandleTutorialEnd();
    void StartFx();
    void ShowFlyBees();
    // The jet flies the path, turned along it.
    Engine::TweenPtr FlyJet(M3GfxImage& jet, const std::vector<Engine::Vector3>& path, float duration,
                            const std::string& tag) const;
    // Plays the held burst once; it goes back to its pool when done.
    void PlayBurst(M3GfxAnimation*& burst);
    void ReleaseShowPieces();

    Match3::StartBonusMech* _startBonusMech = nullptr;
    Match3::ProgressionMech* _progressionMech = nullptr;
    Engine::EventSubscription _subscription;
    Engine::EventSubscription _tutorialEnd;
    M3GfxImage* _jet1 = nullptr;
    M3GfxImage* _jet2 = nullptr;
    M3GfxAnimation* _explosionCenter = nullptr;
    M3GfxAnimation* _explosionFinish1 = nullptr;
    M3GfxAnimation* _explosionFinish2 = nullptr;
    M3GfxAnimation* _explosionStarFinish1 = nullptr;
    M3GfxAnimation* _explosionStarFinish2 = nullptr;
    std::vector<Engine::Vector3> _positionsRight;
    std::vector<Engine::Vector3> _positionsLeft;
    std::vector<Engine::Vector3> _positionsAll;
    Engine::SequencePtr _showFlyBeesSequence;
    Engine::Vector3 _markerPosition{};
    bool _isCalculatePoints = false;
};

} // namespace Norvellan::Game
