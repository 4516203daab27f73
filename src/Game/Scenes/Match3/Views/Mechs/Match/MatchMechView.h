#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMechListener.h"
#include "Engines/Match3/Models/Mechs/Match/MatchMech.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileDestroyingMechView.h"

#include <optional>
#include <vector>

namespace Norvellan::Match3 {
class BoardCell;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class IColoredTileView;

// Shows the matches the match mech runs: the tiles round a match wobble,
// the matched colour tiles' views are gathered while the engine removes
// them and burst together, and a match that makes a booster draws its
// tiles into the booster's cell under a spark. Quick successive matches
// play a rising chain of sounds.
class MatchMechView final : public MechViewOf<Match3::MatchMech>,
                            public Match3::IMatchMechListener,
                            public ITileDestroyingMechView,
                            private IM3Updatable {
public:
    static constexpr float MATCH3_BLOWS_DELAY = 0.02f;
    static constexpr float MATCH3_LAST_AUDIO_DELAY = 1.0f;
    static constexpr int MATCH_SOUND_COUNT = 6;
    static constexpr const char* BOOST_CLIP = "match_boost";
    static constexpr float CLIP_VOLUME = 1.0f;
    static constexpr float EMERGENCE_DURATION = 0.267f;
    static constexpr float EMERGENCE_SCALE = 0.665f;
    static constexpr float ORIGIN_FRAME_SPEED = 0.9f;
    static constexpr float EVEN_FRAME_SPEED = 1.0f;
    static constexpr float ODD_FRAME_SPEED = 0.95f;

    // The match being shown, from its detection to its end.
    struct MatchData {
        // Cells of a row left to right, of a column bottom to top.
        std::vector<Match3::BoardCell*> sortedInvolvedCells;
        // Each cell's fixed tile at the detection; none where it had none.
        std::vector<Match3Core::M3PooledRef<Match3::Tile>> sortedInvolvedUnblockedTiles;
        Match3Core::M3PooledRef<Match3::Tile> spawnedBoost;
        Match3::BoardCell* originCell = nullptr;
        Match3Core::M3PooledRef<Match3::Tile> originTile;
        // Tells one match from the next, whatever memory they share.
        int serial = 0;

        // Whether the tile is one of the match's; its index, or -1.
        int IndexOfTile(const Match3::Tile& tile) const;
        bool HasTile(const Match3::Tile& tile) const { return IndexOfTile(tile) >= 0; }
    };

    // The loaded round's view, or none.
    static MatchMechView* Instance();

    // The engine's best match one swap could make now, for the hint; null
    // for none, else valid until the next query.
    const Match3::MatchMech::HypotheticalMatchData* GetBestMatchOnField() const
    {
        return _mech ? _mech->GetBestHypotheticalMatchOnField() : nullptr;
    }
    // That query's room, taken at a level's load rather than at its first hint.
    void ReserveBestMatchQuery() const
    {
        if (_mech)
            _mech->ReserveBestHypotheticalMatchQuery();
    }
    const MatchData* CurrentData() const { return _currentData ? &*_currentData : nullptr; }
    // The number of the next match sound, 1 to 6.
    int CurrentMatchSoundPrefix() const { return _currentMatchSoundPrefix; }

    void OnMatch(const Match3::MatchDetectionData& detectionData) override;
    void OnMatchTriedToGenerateBoostTile(Match3::Tile* boostTile) override;
    void OnMatchEnded() override;
    void OnMechEnd(const Match3Core::BaseMech& mech) override;

    int ViewDestroyOrder() const override { return 2; }
    std::pair<bool, bool> TryShowDestroyTile(Match3::Tile& tile) override;

    // The tile's picture slides into the booster's cell and shrinks, then
    // goes back to its pool; from the tile's cell, or the one nearest it.
    static void ShowTileViewEmergenceToBoost(const Match3::Tile& tile, IColoredTileView& tileView,
                                             const Match3::BoardCell& boostCell);
    static void ShowTileViewEmergenceToBoost(const Match3::BoardCell& currentCell, IColoredTileView& tileView,
                                             const Match3::BoardCell& boostCell);

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void UpdateM3() override;
    void LeaveJuggler();
    static void PushNeighbours(const Match3::BoardCell& cell);

    std::optional<MatchData> _currentData;
    // The views gathered for the current match, in the order removed.
    std::vector<IColoredTileView*> _tilesForShowMatch;
    int _currentMatchSoundPrefix = 1;
    int _matchSerial = 0;
    float _passedTime = 0.0f;
    bool _isInJuggler = false;
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
