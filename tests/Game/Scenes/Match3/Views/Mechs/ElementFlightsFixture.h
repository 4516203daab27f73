#pragma once

#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/UI/LevelConditionPanel.h"
#include "../RoundViewsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TestSupport {

// A shipped level of an element on the game's clock, under a board camera
// with the goal panel shown, so that its flights to the panel can land;
// hits come from the debug action.
class ElementFlightsFixture : public AppFramesFixture {
protected:
    void ExtendReferences(Norvellan::Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = MakeBoardCamera(5.04f, -5.04f);
    }
    void SetUp() override
    {
        AppFramesFixture::SetUp();
        Engine::Canvas* canvas = nullptr;
        panel = MakeShownGoalPanel(canvas);
    }
    void TearDown() override
    {
        // The views go before the panel their flights land on.
        if (view) {
            view->Clear(true);
            view.reset();
        }
        panel.reset();
        AppFramesFixture::TearDown();
    }
    // One strong hit, taken by the engine on the next frame.
    void Hit(int row, int col)
    {
        Norvellan::Game::QuillmereLevelRound& round = scene->LevelRound();
        round.debugActionsAllowed = true;
        ASSERT_TRUE(round.TryTriggerInputAction(
            std::make_shared<Norvellan::Match3::DbgHitAction>(Norvellan::Match3Core::GridCell(row, col))));
        Frames(0.01f, 0.01f);
    }
    int Played(const std::string& clip) const
    {
        int count = 0;
        for (const auto& played : playedClips)
            count += played.name == clip ? 1 : 0;
        return count;
    }

    std::unique_ptr<Norvellan::Game::LevelConditionPanel> panel;
};

} // namespace TestSupport
