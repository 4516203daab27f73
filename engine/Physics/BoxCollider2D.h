#pragma once

#include "Core/Rect.h"
#include "Core/Vector.h"
#include "Scene/Component.h"

namespace Engine {

// An axis-aligned box on its object, in the object's local units (scaled by
// its world scale, rotation ignored). While active and enabled it takes part
// in queries and, when either side is a trigger, in trigger contacts.
class BoxCollider2D : public Component {
public:
    ~BoxCollider2D() override;

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }

    // The box in world space.
    Rect Bounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 _size{1.0f, 1.0f};
    Vector2 _offset{};
    bool _isTrigger = false;
    bool _registered = false;
};

// Scene components that want to know of trigger contacts of a collider on
// their object implement this; `other` is the collider on the other side.
class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(BoxCollider2D& other) { (void)other; }
};

} // namespace Engine
