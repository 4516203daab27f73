#pragma once

#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Game/Scenes/Match3/LiveInstance.h"

namespace Norvellan::Game {

class BoardMechView;
class ChainMechView;
class GoalMechView;
class HollowMechView;
class InputMechView;
class IJellyExchangeGfx;
class MagicTimeMechView;
class M3GfxAnimation;
class MatchMechView;

// What the views of a round share besides their pools: what one view hands
// another and the instances they reach each other by. The scene owns one;
// each round's views start from an empty state and leave none behind.
class M3SceneState : public LiveInstance<M3SceneState> {
public:
    // A jelly turning into a plain tile leaves its animation here for the
    // plain tile's view, which loads in the same model step and takes it.
    struct JellyExchange {
        M3GfxAnimation* animForExchange = nullptr;
        // Where the jelly stood when it handed over.
        Match3Core::GridPoint tilePosForExchange;
        // The jelly's block: it dresses the animation and has the bursts.
        IJellyExchangeGfx* gfx = nullptr;
    };

    M3SceneState() = default;

    // Empty again: at the start and the end of every round's views.
    void Reset();

    JellyExchange jellyExchange;
    // Set while the board's view lives.
    BoardMechView* boardMechView = nullptr;
    // The loaded round's input view: locks and aborts go to it.
    InputMechView* inputMechView = nullptr;
    // The loaded round's match view: the goal view reads its current match.
    MatchMechView* matchMechView = nullptr;
    // The loaded round's goal view: element views start their flights through it.
    GoalMechView* goalMechView = nullptr;
    // The loaded round's hollow view: key and duck views hear of uncovered cells from it.
    HollowMechView* hollowMechView = nullptr;
    // The loaded round's chain view: the gravity view has its chains shake.
    ChainMechView* chainMechView = nullptr;
    // The loaded round's bonus-phase view: a win's show waits for its goals-complete part.
    MagicTimeMechView* magicTimeMechView = nullptr;
    // The cloth ripples playing on all blankets of the round, and the sorting
    // order the next one takes.
    int blanketTapEffectCount = 0;
    int blanketNextTapEffectSortingOrder = 0;
};

} // namespace Norvellan::Game
