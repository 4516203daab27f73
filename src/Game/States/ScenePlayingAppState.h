#pragma once

#include "Game/States/BaseAppState.h"

namespace Norvellan::Game {

class BaseScene;

// A scene is being played: entering activates it, exiting prepares it to be
// left and forgets it. Playing to playing with a new scene exits with the
// scene that was entered, then enters the new one: the factory sets the new
// target before the exit.
class ScenePlayingAppState final : public BaseAppState {
public:
    static constexpr const char* TYPE = "scenePlaying";

    ScenePlayingAppState() : BaseAppState(TYPE) {}

    BaseScene* Scene() const { return _scene; }
    void SetTargetScene(BaseScene* scene) { _scene = scene; }

    void PerformEnter() override;
    void PerformExit() override;

private:
    BaseScene* _scene = nullptr;
    BaseScene* _enteredScene = nullptr;
};

} // namespace Norvellan::Game
