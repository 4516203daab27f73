#pragma once

#include "Game/Scenes/Match3/StartLevelBoostInfo.h"
#include "Game/States/BaseAppState.h"

#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {
class BaseReplay;
}

namespace Norvellan::Game {

class LevelLibItem;

// On the way into a match-3 level: what the level start asked for. The
// factory overwrites the four values on every request.
class Match3SceneTransitionAppState final : public BaseAppState {
public:
    static constexpr const char* TYPE = "match3SceneTransition";

    Match3SceneTransitionAppState() : BaseAppState(TYPE) {}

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

    // The curtained move into the level comes with the scene transitions;
    // until then the state only carries the level start's values.
    void PerformEnter() override {}
    void PerformExit() override {}

private:
    LevelLibItem* _levelToPlay = nullptr;
    std::vector<StartLevelBoostInfo> _startBoosts;
    bool _debugMode = false;
    std::shared_ptr<const Match3Core::BaseReplay> _replay;
};

} // namespace Norvellan::Game
