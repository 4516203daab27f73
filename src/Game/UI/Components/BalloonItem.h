#pragma once

#include "Core/EventSubscription.h"
#include "Game/Library/Drops/Drops.h"
#include "Scene/Component.h"
#include "Tween/Tweener.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Norvellan::Game {

class BalloonController;

// The balloon from the balloon package: announced by its controller, it
// rises across the location on one of three paths; a tap offers the
// Balloon advert, whose reward the balloon carries.
class BalloonItem : public Engine::Component {
public:
    static constexpr const char* PREFAB = "BalloonItem";
    static constexpr int PATHS = 3;
    static constexpr float FLIGHT_DURATION = 14.0f;

    ~BalloonItem() override;

    // Listens to the controller's announcements.
    void Init(BalloonController* controller);
    // Hidden, on the next of the three paths.
    void Load();
    // Shown again only while a flight is under way, which goes on from where
    // Hide held it.
    void Show();
    void Hide();
    void Dispose();

    int Path() const { return _path; }
    // The reward of the Balloon advert the balloon carries.
    void SetReward(const Drops& reward) { _reward = reward; }
    const Drops& Reward() const { return _reward; }
    // Between the start and the end of a flight.
    bool IsFlying() const { return _flying; }
    void SetFlying(bool flying) { _flying = flying; }
    // A flight starts when the location allows it and none flies.
    void StartFly();
    void EndFly();
    void OnTap();
    Engine::Button* TapButton() const { return _button; }

private:
    void OnAdvertWatched();
    void OpenNoAdsWindow();

    int _path = 0;
    bool _flying = false;
    Drops _reward;
    BalloonController* _controller = nullptr;
    Engine::Button* _button = nullptr;
    Engine::TweenerPtr<Engine::Vector2> _flight;
    Engine::EventSubscription _showSubscription;
    Engine::EventSubscription _tapSubscription;
};

} // namespace Norvellan::Game
