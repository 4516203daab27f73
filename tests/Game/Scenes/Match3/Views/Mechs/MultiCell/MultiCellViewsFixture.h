#pragma once

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/BoardFeatureViewsFixture.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Ui/Canvas.h"

#include <memory>

namespace TestSupport {

// A level of multi-cell objects at rest on the game's clock, with a board
// camera and the goal panel shown for the objects' flights to it; hits are
// the debug tools' strong hits.
class MultiCellViewsFixture : public AppFramesOf<BoardFeatureViewsFixture> {
protected:
    void ExtendReferences(Norvellan::Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = MakeBoardCamera(5.04f, -5.04f);
    }
    void SetUp() override
    {
        AppFramesOf::SetUp();
        Engine::Canvas* canvas = nullptr;
        panel = MakeShownGoalPanel(canvas);
    }
    void TearDown() override
    {
        if (view) {
            view->Clear(true);
            view.reset();
        }
        panel.reset();
        AppFramesOf::TearDown();
    }
    // Taken by the engine in the next frame.
    void HitAt(int row, int col)
    {
        Hit({{row, col}});
        Frames(0.01f, 0.01f);
    }
    // Frames of 10 ms until the round's view time reaches the ms.
    void FramesUntil(double ms)
    {
        while (scene->EngineUpdater().passedTime < ms)
            Frames(0.01f, 0.01f);
    }
    const Norvellan::Match3::BoardCell& Cell(int row, int col) { return *Board().GetCell({row, col}); }

    std::unique_ptr<Norvellan::Game::LevelConditionPanel> panel;
};

} // namespace TestSupport
