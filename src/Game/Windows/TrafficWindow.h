#pragma once

#include "Core/EventSubscription.h"
#include "Game/Windows/Window.h"
#include "Scene/Component.h"

#include <cstdint>
#include <functional>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Norvellan::Game {

// The gift of the traffic offer: for now its present picture stands for the
// decor skin's own preview.
class TrafficDropItem : public Engine::Component {
public:
    void Load(std::int32_t decorSkinId, Engine::GameObject* parent);
    std::int32_t DecorSkinId() const { return _decorSkinId; }

private:
    std::int32_t _decorSkinId = 0;
};

// The offer of another game from the traffic package: its gift and Play,
// which grants the gift and opens the link. Each load counts as a show.
class TrafficWindow : public Window {
public:
    static constexpr const char* PREFAB = "TrafficWindow";

    ~TrafficWindow() override;

    bool Load(std::function<void()> onClose);
    void OnPlay();
    Engine::Button* PlayButton();
    TrafficDropItem* DropItem();

protected:
    void AttachListeners() override;

private:
    void Bind();

    bool _bound = false;
    Engine::Text* _title = nullptr;
    Engine::Text* _description = nullptr;
    Engine::Button* _playBtn = nullptr;
    TrafficDropItem* _trafficDropItem = nullptr;
    std::function<void()> _onClose;
    Engine::EventSubscription _closedSubscription;
};

} // namespace Norvellan::Game
