#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMechListener.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/IM3Updatable.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <unordered_set>

namespace Norvellan::Game {

// Between the round's tutorial mech and the game's tutorial controller: it
// passes the mech's notices on, answers the controller's questions about the
// current step in board terms, and turns a tap during a step that only shows
// part of the board into the round's tutorial-next-step input action.
class TutorialMechView final : public MechViewOf<Match3::TutorialMech, true>,
                               public Match3::ITutorialMechListener,
                               private IM3Updatable {
public:
    using CellSet = std::unordered_set<Match3Core::GridCell>;
    using EdgeSet = std::unordered_set<Match3Core::GridEdge>;

    ~TutorialMechView() override;

    // The loaded view; null while no round is loaded.
    static TutorialMechView* CurrentActiveInstance() { return _currentActiveInstance; }

    // The current step's positions. Each throws the engine's M3Exception
    // "_mech is null!" without a mech, "_mech.CurrentAllowedActionsSet is
    // null!" without a current step. A step's position lists are values here
    // and cannot be missing.
    CellSet UnhiddenPoses() const;
    EdgeSet UnhiddenEdges() const;
    CellSet SwapPoses() const;
    CellSet TriggerTilePoses() const;
    CellSet BoostActionPoses() const;
    bool IsReadyForStep() const { return _mech && _mech->IsReadyForStep(); }
    // Lets the mech start its step. The round itself starts its mech at its
    // first rest (the view answers every host gives), so that a round played
    // here equals its replay; a start from here ahead of it would not, so
    // only a start the round has given is confirmed.
    void AllowStart();
    // Ends the board tutorial for this round; the debug skipper then wins
    // the level.
    void AbortOnCurrentRound();
    const Match3::TutorialMech* Mech() const { return _mech; }

    void OnTutorialStarted() override;
    void OnCurrentAllowedActionsSetChanged() override;
    void OnAllForbidden() override;

    std::string GetM3SenderTitle() const { return "TutorialMechView"; }

protected:
    void PerformLoad() override;
    void PerformClear() override;

private:
    void UpdateM3() override;
    const Match3::AllowedActionsSet& CurrentSet() const;
    static CellSet PosesOf(const Match3::AllowedActionsSet::CellSet& cells);

    static inline TutorialMechView* _currentActiveInstance = nullptr;
    Engine::EventSubscription _subscription;
    bool _inJuggler = false;
};

} // namespace Norvellan::Game
