#pragma once

#include "Engines/Match3Core/Models/Mechs/IMechListener.h"

namespace Norvellan::Match3 {

class BoardCell;
class Tile;

// The out-of-turns view: opens the offer on a request and answers with an
// AnswerProlongAction through the input mech.
class IFailProlongMechListener : public Match3Core::IMechListener {
public:
    virtual ~IFailProlongMechListener() = default;
    // A continuation booster is spawning into the cell.
    virtual void OnFailBoostSpawn(BoardCell& cell, Tile& boostTile) = 0;
    virtual void OnProlongDecisionRequested() = 0;
    virtual void OnProlongDecisionDone() = 0;
};

} // namespace Norvellan::Match3
