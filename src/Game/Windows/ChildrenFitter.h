#pragma once

#include "Core/Rect.h"
#include "Scene/Component.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Norvellan::Game {

// Scales its object so that a layout drawn for a base width, height or both
// fits the measured rectangle (its own, or the "UICanvas" one).
class ChildrenFitter : public Engine::Component {
public:
    enum class EFitRule { None, ByWidth, ByHeight, ByAspect };

    float BASE_HEIGHT = 0.0f;
    float BASE_WIDTH = 2000.0f;
    bool SCALE_BY_CANVAS = false;
    bool SCALE_UPWARDS = false;

    // Measures, picks the rule and fits once; throws when neither base is
    // set. Runs on the first frame unless called before.
    void Setup();
    EFitRule Rule() const { return _currentAction; }
    float Scale() const { return _scale; }

protected:
    void Start() override;
    void Update() override;

private:
    void ChooseRule();
    void Fit();
    void Apply(float factor);

    EFitRule _currentAction = EFitRule::None;
    Engine::RectTransform* _thisTransform = nullptr;
    Engine::RectTransform* _canvasTransform = nullptr;
    Engine::Rect _rect;
    Engine::Rect _transformRect;
    float _aspect = -1.0f;
    float _scale = 1.0f;
    bool _setUp = false;
};

} // namespace Norvellan::Game
