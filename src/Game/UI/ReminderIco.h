#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Scene/Component.h"
#include "Tween/Tween.h"

namespace Engine {
class CanvasGroup;
class SceneCamera;
} // namespace Engine

namespace Norvellan::Game {

// A floating icon on a UI layer over a point of the world: before each
// canvas render it moves to where the main camera shows that point (raised
// by its vertical offset, in canvas units), and it fades in and out.
class ReminderIco : public Engine::Component {
public:
    static constexpr float FADE_SECONDS = 0.7f;

    void Init(Engine::SceneCamera* uiCamera, Engine::SceneCamera* mainCamera);
    // Follows the world point from now on.
    void Load(Engine::Vector3 position);

    virtual void Show();
    // Fades out, then deactivates the icon.
    virtual void Hide();
    // Stops its fades and destroys its object.
    virtual void Destroy();
    virtual bool CanShow() const { return false; }

    // Places the icon over its point now.
    void UpdatePosition();
    Engine::Vector3 WorldPoint() const { return _position; }
    float VerticalOffset() const { return _verticalOffset; }

protected:
    void OnDestroy() override;
    void Fade(float alpha);

    Engine::SceneCamera* _uiCamera = nullptr;
    Engine::SceneCamera* _mainCamera = nullptr;
    float _verticalOffset = 0.0f;

private:
    Engine::CanvasGroup* Group();

    Engine::Vector3 _position;
    bool _loaded = false;
    Engine::TweenPtr _fade;
    Engine::EventSubscription _beforeRender;
};

} // namespace Norvellan::Game
