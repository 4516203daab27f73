/*
 * Gives a collider its world-space box and keeps its membership in Physics2D in step with
 * enabling, disabling and destruction. The registered flag pairs each Add with one Remove.
 */
#include "Physics/BoxCollider2D.h"

#include "Physics/Physics2D.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <cmath>

namespace Engine {

BoxCollider2D::~BoxCollider2D()
{
    if (_registered)
        Physics2D::Remove(*this);
}

Rect BoxCollider2D::Bounds() const
{
    Vector3 position{};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    if (HasGameObject()) {
        position = GetTransform().Position();
        scale = GetTransform().LossyScale();
    }
    // Mirrored scales still give a non-negative size: size 2 at scale -3 is 6 wide, while an
    // offset of 1 moves the centre by -3.
    const float w = std::fabs(_size.x * scale.x);
    const float h = std::fabs(_size.y * scale.y);
    const float cx = position.x + _offset.x * scale.x;
    const float cy = position.y + _offset.y * scale.y;
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

void BoxCollider2D::OnEnable()
{
    if (!_registered) {
        _registered = true;
        Physics2D::Add(*this);
    }
}

void BoxCollider2D::OnDisable()
{
    if (_registered) {
        // Cleared before Remove, which runs exit handlers: a handler that leads back here finds
        // nothing left to remove.
        _registered = false;
        Physics2D::Remove(*this);
    }
}

} // namespace Engine
