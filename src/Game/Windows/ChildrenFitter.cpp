/*
 * Turns one measurement of a rectangle into a uniform x and y scale for the object. Setup measures
 * and picks a rule through ChooseRule, Fit computes the factor for that rule, and Apply writes the
 * factor and remembers it. Update compares against that memory on later frames and fits again when
 * something else has changed the scale.
 */
#include "Game/Windows/ChildrenFitter.h"

#include "Scene/GameObject.h"
#include "Ui/RectTransform.h"

#include <stdexcept>

namespace Norvellan::Game {

void ChildrenFitter::Setup()
{
    _setUp = true;
    _thisTransform = dynamic_cast<Engine::RectTransform*>(&GetTransform());
    Engine::GameObject* canvas = Engine::GameObject::Find("UICanvas");
    _canvasTransform = canvas ? dynamic_cast<Engine::RectTransform*>(&canvas->GetTransform()) : nullptr;
    _rect = {};
    ChooseRule();
    Fit();
}

void ChildrenFitter::Start()
{
    if (!_setUp)
        Setup();
}

void ChildrenFitter::ChooseRule()
{
    // Measured once: the fitter follows its base sizes, not later resizes.
    Engine::RectTransform* measured = SCALE_BY_CANVAS ? _canvasTransform : _thisTransform;
    if (measured)
        _transformRect = measured->GetRect();
    if (BASE_WIDTH > 0.0f && BASE_HEIGHT > 0.0f) {
        _aspect = BASE_WIDTH / BASE_HEIGHT;
        _currentAction = EFitRule::ByAspect;
    } else if (BASE_WIDTH > 0.0f) {
        _currentAction = EFitRule::ByWidth;
    } else if (BASE_HEIGHT > 0.0f) {
        _currentAction = EFitRule::ByHeight;
    } else {
        throw std::invalid_argument("Child fitter must have at least one non zero field");
    }
}

void ChildrenFitter::Update()
{
    if (!_setUp)
        return;
    // Fit leaves _rect equal to _transformRect, so after it the x scale decides: if other code
    // sets it to 1 while _scale is 0.75, the factor is applied again.
    const bool sameRect = _rect.x == _transformRect.x && _rect.y == _transformRect.y
        && _rect.width == _transformRect.width && _rect.height == _transformRect.height;
    if (sameRect && GetTransform().LocalScale().x == _scale)
        return;
    Fit();
}

void ChildrenFitter::Fit()
{
    const float width = _transformRect.width;
    const float height = _transformRect.height;
    const auto byBase = [this](float measured, float base) {
        // With a base of 2000, a measured 1500 gives 0.75, while 2500 gives 1, or 1.25 when
        // SCALE_UPWARDS is set.
        return measured < base || (measured > base && SCALE_UPWARDS) ? measured / base : 1.0f;
    };
    switch (_currentAction) {
    case EFitRule::ByWidth:
        Apply(byBase(width, BASE_WIDTH));
        break;
    case EFitRule::ByHeight:
        Apply(byBase(height, BASE_HEIGHT));
        break;
    case EFitRule::ByAspect: {
        const float ratio = height != 0.0f ? width / height : 0.0f;
        // The tighter side decides. A base of 2000 by 1000 has aspect 2, so 1500 by 1000 (ratio
        // 1.5) scales by width to 0.75, and 3000 by 900 scales by height to 0.9.
        Apply(_aspect < ratio ? height / BASE_HEIGHT : _aspect > ratio ? width / BASE_WIDTH : 1.0f);
        break;
    }
    case EFitRule::None:
        break;
    }
    _rect = _transformRect;
}

void ChildrenFitter::Apply(float factor)
{
    GetTransform().SetLocalScale({factor, factor, 1.0f});
    _scale = factor;
}

} // namespace Norvellan::Game
