#include "Ui/Canvas.h"

#include "Core/Log.h"
#include "Platform/Screen.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Ui/CanvasScaler.h"
#include "Ui/RectTransform.h"

namespace Engine {

bool Canvas::IsRootCanvas() const
{
    const GameObject* parent = GetGameObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* root = this;
    for (const GameObject* o = GetGameObject().Parent(); o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>())
            root = canvas;
    return *root;
}

void Canvas::ApplyLayout(Vector2 screenSize)
{
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) {
        Log::Error("canvas '" + Name() + "' has no RectTransform");
        return;
    }
    bool changed = !_laidOut || RectTransform::LayoutStamp() != _laidOutLayout
        || GameObject::HierarchyStamp() != _laidOutHierarchy;
    if (IsRootCanvas()) {
        const auto* scaler = GetComponent<CanvasScaler>();
        const float scaleFactor = scaler ? scaler->ScaleFactorFor(screenSize) : 1.0f;
        changed = changed || screenSize != _screenSize || scaleFactor != _scaleFactor
            || rect->LocalScale() != Vector3{scaleFactor, scaleFactor, 1.0f};
        _screenSize = screenSize;
        _scaleFactor = scaleFactor;
        rect->SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
        rect->_anchorMin = rect->_anchorMax = rect->_pivot = {0.5f, 0.5f};
        rect->_sizeDelta = screenSize / _scaleFactor;
        // With no rect parent the anchors' reference is the parent's origin.
        rect->_anchoredPosition = screenSize * 0.5f;
    }
    // Every rectangle's values, placement and parent are as the last layout
    // left them: it still stands.
    if (!changed)
        return;
    rect->ForceUpdateRectTransforms();
    _laidOut = true;
    _laidOutLayout = RectTransform::LayoutStamp();
    _laidOutHierarchy = GameObject::HierarchyStamp();
}

void Canvas::ForceUpdateCanvases()
{
    SceneManager::ForEachRoot([](GameObject& root) {
        if (auto* canvas = root.GetComponent<Canvas>()) {
            canvas->_laidOut = false;
            // A canvas no frame has drawn yet (its scene loaded since) knows
            // no screen: laid out for none, no ray would find its controls.
            const bool drawn = canvas->_screenSize.x > 0.0f && canvas->_screenSize.y > 0.0f;
            canvas->ApplyLayout(drawn ? canvas->_screenSize : Screen::Size());
        }
        return true;
    });
}

Vector2 Canvas::ScreenToLocal(const RectTransform& rect, Vector2 screen) const
{
    const Vector3 local = rect.InverseTransformPoint(ScreenToWorld(screen));
    return {local.x, local.y};
}

} // namespace Engine
