#pragma once

#include "Scene/Component.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
class Material;
class SpriteRenderer;
} // namespace Engine

namespace Norvellan::Game {

// The water line's look: a moving material while the water changes level
// (with the up effect while it rises) and a resting one once it stands.
class WaterLineController final : public Engine::Component {
public:
    static constexpr float UP_EFFECT_HIDE_DELAY = 0.3f;

    ~WaterLineController() override;

    // What the line's template carries: its effect child, its two materials
    // and the renderer they are put on.
    void Setup(Engine::GameObject* upEffect, std::shared_ptr<Engine::Material> activeMat,
               std::shared_ptr<Engine::Material> peaceMat, Engine::SpriteRenderer* sprite);

    void Play(int row);
    void Prepare(int row) { _currentRow = row; }
    void Stop();
    // Does nothing while the line plays again.
    void DisableUpEffect();

    bool IsPlaying() const { return _isPlaying; }
    int CurrentRow() const { return _currentRow; }
    Engine::GameObject* UpEffect() const { return _upEffect; }
    const std::shared_ptr<Engine::Material>& ActiveMaterial() const { return _activeMat; }
    const std::shared_ptr<Engine::Material>& PeaceMaterial() const { return _peaceMat; }

    std::string GetTypeName() const override { return "WaterLineController"; }

protected:
    void OnDestroy() override;

private:
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);
    bool IsUpEffectShown() const;

    Engine::GameObject* _upEffect = nullptr;
    std::shared_ptr<Engine::Material> _activeMat;
    std::shared_ptr<Engine::Material> _peaceMat;
    Engine::SpriteRenderer* _sprite = nullptr;
    int _currentRow = 0;
    bool _isPlaying = false;
    // Cleared when the line goes: a hide scheduled before then does nothing.
    std::shared_ptr<WaterLineController*> _self = std::make_shared<WaterLineController*>(this);
};

} // namespace Norvellan::Game
