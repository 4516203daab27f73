#pragma once

#include "Core/Vector.h"

#include <vector>

namespace Engine {

class BoxCollider2D;

// Queries over the active, enabled colliders, and trigger contacts. Simulate
// runs once a frame (PhysicsDriver does it for a host) after objects moved:
// a pair of colliders of which at least one is a trigger starts a contact
// when their boxes overlap and ends it when they part or one of them is
// switched off or destroyed; both sides' ITriggerHandler2D components hear it.
class Physics2D {
public:
    static constexpr int ALL_LAYERS = -1;

    // Colliders whose box overlaps the box centred at `point` (touching
    // counts), on a layer of the mask, in the order they were enabled.
    // Boxes are axis-aligned: the angle must be 0.
    static std::vector<BoxCollider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle = 0.0f,
        int layerMask = ALL_LAYERS);
    // Colliders whose box holds the point, topmost (least z) first.
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point, int layerMask = ALL_LAYERS);

    static void Simulate();

    // The colliders taking part (for tests and tools).
    static const std::vector<BoxCollider2D*>& Colliders();

private:
    friend class BoxCollider2D;
    static void Add(BoxCollider2D& collider);
    static void Remove(BoxCollider2D& collider);
};

} // namespace Engine
