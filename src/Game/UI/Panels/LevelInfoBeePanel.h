#pragma once

#include "Core/Vector.h"
#include "Scene/Object.h"

#include <memory>

namespace Engine {
class Button;
class GameObject;
class Sprite;
class Transform;
class Tween;
} // namespace Engine

namespace Norvellan::Game {

// The level HUD's plate that tells the jets fly in pairs this round (the
// double-jet start boost): two jets side by side on a plate that is its info
// button. Hidden until shown; shown with its button locked until the
// double-jet show unlocks it.
class LevelInfoBeePanel {
public:
    static constexpr Engine::Vector2 SIZE{132.0f, 80.0f};
    static constexpr float JET_SIZE = 56.0f;
    static constexpr float PULSE_SCALE = 0.25f;
    static constexpr float PULSE_DURATION = 0.35f;
    static constexpr const char* BUTTON_NAME = "levelInfoBeeBtn";

    // Under the layer, at position from its centre; the plate and jet sprites may be none.
    LevelInfoBeePanel(Engine::Transform& layer, Engine::Vector2 position, std::shared_ptr<const Engine::Sprite> plate,
                      std::shared_ptr<const Engine::Sprite> jet);
    ~LevelInfoBeePanel();
    LevelInfoBeePanel(const LevelInfoBeePanel&) = delete;
    LevelInfoBeePanel& operator=(const LevelInfoBeePanel&) = delete;

    void Show();
    void Hide();
    bool IsShown() const;
    // The world position of its info button.
    Engine::Vector3 GetPosition() const;
    void RunShowPulse();
    void UnlockClick();
    bool ClickLocked() const;
    Engine::Button* InfoButton() const { return _button.Get(); }
    Engine::GameObject* Root() const { return _root.Get(); }

private:
    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::Button> _button;
    // The running pulse: a new one and the plate's end stop it.
    std::shared_ptr<Engine::Tween> _pulse;
};

} // namespace Norvellan::Game
