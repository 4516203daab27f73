#pragma once

#include "Scene/Component.h"

#include <algorithm>
#include <cstdint>

namespace Engine {

// Fades and gates a UI subtree as a whole. Groups nest: alphas multiply, and
// a subtree is interactable or takes rays only while every enabled group
// from it up to the root allows it.
class CanvasGroup : public Component {
public:
    static constexpr std::uint16_t COMPONENT_KIND = ComponentKind::CANVAS_GROUP;
    using ComponentKindClass = CanvasGroup;
    CanvasGroup() { MarkKind(COMPONENT_KIND); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    bool Interactable() const { return _interactable; }
    // The controls below show their new state at once (a window's group is
    // switched off while it opens or closes).
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

    // The groups' rules for an object, from its own group up.
    static float AlphaFor(const GameObject& object);
    static bool InteractableFor(const GameObject& object);
    static bool BlocksRaycastsFor(const GameObject& object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshSelectables() const;

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
