#pragma once

#include "Animation/Animator.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/BoardFeatures/BoardFeatureViewsFixture.h"
#include "Game/Scenes/Match3/Views/RoundViewsFixture.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Ui/Canvas.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

namespace TestSupport {

// A shipped level on the game's clock with a board camera over the board's
// middle and the goal panel shown, for views whose objects fly to it; hits
// by the debug action.
class GoalPanelViewsFixture : public AppFramesOf<BoardFeatureViewsFixture> {
protected:
    GoalPanelViewsFixture(std::string level, float middleX, float middleY) : _middleX(middleX), _middleY(middleY)
    {
        levelFile = std::move(level);
    }
    void ExtendReferences(Norvellan::Game::Match3SceneReferences& refs) override
    {
        refs.boardCamera = MakeBoardCamera(_middleX, _middleY);
    }
    void SetUp() override
    {
        AppFramesOf::SetUp();
        ShowGoalPanel();
        playedClips.clear();
    }
    void HitAt(int row, int col)
    {
        Hit({{row, col}});
        Frames(0.01f, 0.01f);
    }
    // The state a cross-fade heads for, else the state playing.
    static std::string HeadingOf(const Norvellan::Game::M3GfxAnimation* anim)
    {
        const auto* typed = dynamic_cast<const Norvellan::Game::ByAnimatorM3GfxAnimation*>(anim);
        if (!typed || !typed->Animator())
            return "";
        const std::string next = typed->Animator()->GetNextAnimatorStateInfo().name;
        return next.empty() ? typed->Animator()->GetCurrentAnimatorStateInfo().name : next;
    }
    int Played(const std::string& clip) const
    {
        return static_cast<int>(std::count_if(playedClips.begin(), playedClips.end(),
                                              [&clip](const PlayedClip& p) { return p.name == clip; }));
    }

private:
    float _middleX;
    float _middleY;
};

} // namespace TestSupport
