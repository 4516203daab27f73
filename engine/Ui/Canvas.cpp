#include "Ui/Canvas.h"

#include "Core/Log.h"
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
    if (IsRootCanvas()) {
        _screenSize = screenSize;
        const auto* scaler = GetComponent<CanvasScaler>();
        _scaleFactor = scaler ? scaler->ScaleFactorFor(screenSize) : 1.0f;
        rect->SetLocalScale({_scaleFactor, _scaleFactor, 1.0f});
        rect->_anchorMin = rect->_anchorMax = rect->_pivot = {0.5f, 0.5f};
        rect->_sizeDelta = screenSize / _scaleFactor;
        // With no rect parent the anchors' reference is the parent's origin.
        rect->_anchoredPosition = screenSize * 0.5f;
    }
    rect->ForceUpdateRectTransforms();
}

void Canvas::ForceUpdateCanvases()
{
    SceneManager::ForEachRoot([](GameObject& root) {
        if (auto* canvas = root.GetComponent<Canvas>())
            canvas->ApplyLayout(canvas->_screenSize);
        return true;
    });
}

Vector2 Canvas::ScreenToLocal(const RectTransform& rect, Vector2 screen) const
{
    const Vector3 local = rect.InverseTransformPoint(ScreenToWorld(screen));
    return {local.x, local.y};
}

} // namespace Engine
