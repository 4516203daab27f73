#pragma once

#include "Core/EventSubscription.h"
#include "Game/UI/ReminderIco.h"

#include <cstdint>
#include <string>

namespace Engine {
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The package prize's countdown over its parcel on location 1: the time
// left from the controller's tick, then the take-it call; a tap opens the
// package prize window.
class ImmobilePackagePrizePanel : public ReminderIco {
public:
    using ReminderIco::Init;
    void Init(Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera, float verticalOffset);

    // While the player has a package prize controller and location 1 is the
    // current scene.
    bool CanShow() const override;

    // The tick's seconds left: the countdown, or once run out the call to
    // take the parcel (the controller hears that the time is done).
    void OnTimerUpdate(std::int32_t secondsLeft);
    std::string TimerText() const;

private:
    void Bind();

    Engine::Text* _timer = nullptr;
    Engine::Text* _title = nullptr;
    Engine::EventSubscription _update;
    Engine::EventSubscription _click;
};

} // namespace Norvellan::Game
