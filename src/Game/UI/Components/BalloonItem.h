#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Scene/Component.h"

namespace Norvellan::Game {

// The balloon that floats over the location; its own look comes with its
// content package.
class BalloonItem : public Engine::Component {
public:
    void Init() {}
    // Hidden, on one of three vertical paths.
    void Load();
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }
    void Dispose();

    int Path() const { return _path; }
    // The reward of the Balloon advert the balloon carries.
    void SetReward(const Drops& reward) { _reward = reward; }
    const Drops& Reward() const { return _reward; }
    // Between the start and the end of a flight.
    bool IsFlying() const { return _flying; }
    void SetFlying(bool flying) { _flying = flying; }

private:
    int _path = 0;
    bool _flying = false;
    Drops _reward;
};

} // namespace Norvellan::Game
