#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/LevelRoundState.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/BaseTypedLevelRound.h"

namespace Norvellan::Match3 {

class LevelRound;
class MechApi;

// A round's read-only face, answered from the round and its mech API.
class LevelRoundQueries final : public IRoundView {
public:
    explicit LevelRoundQueries(const LevelRound& round) : _round(round) {}

    const BoardMech* Board() const override;
    const CellSet& UnhiddenCells() const override;
    std::optional<Match3Core::GridCell> FindGoalCompletingHitCell() const override;
    std::size_t MechCount() const override;
    const Match3Core::BaseMech& MechAt(std::size_t index) const override;
    int PassedTime() const override;
    bool AreAllMechIsStable() const override;
    bool IsReplayPlaybackMode() const override;
    std::string GetEncodedReplay() const override;
    std::string GetReplayDebugInfo() const override;

private:
    const LevelRound& _round;
};

// The game's level round: a round on a board of BoardCells and Tiles.
class LevelRound : public Match3Core::BaseTypedLevelRound<BoardCell, Tile> {
public:
    using BaseTypedLevelRound::BaseTypedLevelRound;

    // The host's listeners of stability changes and of the round's end; the
    // mech API calls them. A host's view answers (M3ViewAnswers) come first.
    Engine::Observers<ILevelRoundListener> listeners;

    // The round executes the debug input actions (ids from 64 on); set by the
    // game's debug builds and by the round host's --debug, before Load.
    // Elsewhere they are refused like unknown actions, so a replay from
    // outside cannot win a round or spawn boosters.
    bool debugActionsAllowed = false;

    // Every stabilizable mech is stable and the timeline has no task: the
    // mech API's AreAllMechIsStable (under another API kind, no task queued).
    bool AreAllMechIsStable() const;

    // What views read of the round.
    const IRoundView& View() const { return _queries; }

    // Snapshots only of a loaded board at rest.
    bool SaveStateAllowed() const override;
    bool LoadStateAllowed() const override;

protected:
    std::unique_ptr<Match3Core::BaseLevelRoundState> PerformCreateState(
        const std::vector<std::unique_ptr<Match3Core::BaseMech>>& mechs, Match3Core::BaseMechApi& api) override
    {
        return std::make_unique<LevelRoundState>(mechs, api);
    }
    // The cells' kept match colours, once every mech has loaded its tiles.
    void PerformLoadState(Match3Core::BaseLevelRoundState& state) override;

private:
    friend class LevelRoundQueries;

    static const MechApi* AsMechApi(const Match3Core::BaseMechApi& api);

    // The round's own API, typed once: it is asked after every step.
    const MechApi* _typedMechApi = AsMechApi(GetBaseMechApi());
    LevelRoundQueries _queries{*this};
};

} // namespace Norvellan::Match3
