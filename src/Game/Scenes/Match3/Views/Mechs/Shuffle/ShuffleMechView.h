#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleMechListener.h"
#include "Engines/Match3/Models/Mechs/Shuffle/ShuffleMech.h"
#include "Engines/Match3Core/Utils/M3PooledRef.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Shuffle/TileShuffleAnimSettings.h"

#include <string>
#include <utility>
#include <vector>

namespace Norvellan::Game {

class TileView;

// Makes the shuffle's recolouring look like a reshuffle: the no-moves and
// reshuffle pop-ups, then each shuffled tile paired with a shuffled
// neighbour; a pair moves half-way towards each other fading out, takes its
// new colours, moves back and fades in. The mech has recoloured the tiles
// already and holds input for the whole shuffle.
class ShuffleMechView final : public MechViewOf<Match3::ShuffleMech>, public Match3::IShuffleMechListener {
public:
    static constexpr float ANIM_TIME = 0.3f;
    static constexpr float START_DELAY = 1.2f;
    static constexpr float MAX_TILE_DELAY = 0.2f;
    static constexpr const char* SHUFFLE_CLIP = "shuffle";

    using Entry = std::pair<Match3Core::M3PooledRef<Match3::Tile>, TileShuffleAnimSettings>;

    void OnShuffleStarted(const std::vector<Match3::Tile*>& tiles) override;
    // Every shuffled tile in its final look, at rest on its cell. Throws the
    // engine's M3Exception "OnShuffleFinished error!" when a shuffled tile's
    // view is not a coloured tile view.
    void OnShuffleFinished() override;

    // A shuffled neighbour among the eight around the tile with no part yet;
    // none when there is none.
    Match3::Tile* TryGetFreeNearbyTile(const Match3::Tile& srcTile) const;
    // In pairing order.
    const std::vector<Entry>& AnimSettings() const { return _animSettingsByTile; }
    const TileShuffleAnimSettings* SettingsOf(const Match3::Tile& tile) const;

    static void PlayTileViewShuffle(TileView& tileView, Match3Core::GridCell targetCell,
                                    Match3Core::GridCell currentCell, float duration, float delay);

    std::string GetM3SenderTitle() const { return "ShuffleMechView"; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void StartAnimations(int shuffle);
    bool IsShuffled(const Match3::Tile& tile) const;

    std::vector<Match3Core::M3PooledRef<Match3::Tile>> _tiles;
    std::vector<Entry> _animSettingsByTile;
    // Partner candidates, empty between searches.
    static inline std::vector<Match3::Tile*> _tempTileList;
    Engine::EventSubscription _subscription;
    // Tells a timeline task of an earlier shuffle or round from this one.
    int _shuffleCount = 0;
    // A shuffle's pop-up shows until its end.
    bool _popupShown = false;
};

} // namespace Norvellan::Game
