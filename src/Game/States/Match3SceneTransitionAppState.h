#pragma once

#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Game/States/SceneTransitionAppState.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class LevelLibItem;

// On the way into a match-3 level: what the level start asked for. The
// factory overwrites the four values on every request. The match-3 scene is
// loaded from the match-3 art package on the first level and kept; each
// level hands it the request's values before it is prepared, and the
// level-win overlay is made ready once the curtain has opened.
class Match3SceneTransitionAppState final : public SceneTransitionAppState {
public:
    static constexpr const char* TYPE = "match3SceneTransition";
    // The size the game lays its screens out in.
    static constexpr int LAYOUT_WIDTH = 1280;
    static constexpr int LAYOUT_HEIGHT = 720;

    Match3SceneTransitionAppState() : SceneTransitionAppState(TYPE) {}

    // The level is not owned.
    void SetLevelToPlay(LevelLibItem* level, std::vector<StartLevelBoostInfo> startBoosts, bool debugMode,
                        std::shared_ptr<const Match3Core::BaseReplay> replay)
    {
        _levelToPlay = level;
        _startBoosts = std::move(startBoosts);
        _debugMode = debugMode;
        _replay = std::move(replay);
    }
    LevelLibItem* LevelToPlay() const { return _levelToPlay; }
    const std::vector<StartLevelBoostInfo>& StartBoosts() const { return _startBoosts; }
    bool DebugMode() const { return _debugMode; }
    const std::shared_ptr<const Match3Core::BaseReplay>& Replay() const { return _replay; }

protected:
    EClosePlace ClosePlace() const override { return LeavingMatch3() ? EClosePlace::Restart : EClosePlace::Start; }
    std::unique_ptr<Core::Process> CreateLoadProcess() override;
    BaseScene* TargetScene() const override;
    void HandDataToTarget(BaseScene& target) override;
    void AddStepsAfterCurtainOpened(Core::SerialProcess& steps) override;
    void OnBackToLeftScene() override;

private:
    LevelLibItem* _levelToPlay = nullptr;
    std::vector<StartLevelBoostInfo> _startBoosts;
    bool _debugMode = false;
    std::shared_ptr<const Match3Core::BaseReplay> _replay;
};

} // namespace Norvellan::Game
