#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/GoalPanelViewsFixture.h"

namespace TestSupport {

// A level of multi-cell objects at rest on the game's clock, with a board
// camera and the goal panel shown for the objects' flights to it; hits are
// the debug tools' strong hits.
class MultiCellViewsFixture : public GoalPanelViewsFixture {
protected:
    MultiCellViewsFixture() : GoalPanelViewsFixture("", 5.04f, -5.04f) {}
    // Frames of 10 ms until the round's view time reaches the ms.
    void FramesUntil(double ms)
    {
        while (scene->EngineUpdater().passedTime < ms)
            Frames(0.01f, 0.01f);
    }
    const Norvellan::Match3::BoardCell& Cell(int row, int col) { return *Board().GetCell({row, col}); }
};

} // namespace TestSupport
