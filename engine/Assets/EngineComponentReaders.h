#pragma once

#include "Core/Color.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>

namespace Engine {

class Assets;
class GameObject;
class Input;
class Renderer;
class Sprite;

// How prefabs spell the engine's own components. Fields are optional:
//   renderers: "color" [r, g, b, a], "sortingLayer", "order", "renderingLayer"
//   SpriteRenderer: "sprite" (name), "flipX", "flipY"
//   SortingGroup: "sortingLayer", "order"
//   TextRenderer: "text", "characterSize", "alignment" ("left", "center", "right")
//   LineRenderer: "positions" [[x, y, z], ...], "width", "worldSpace"
//   Camera: "size", "background", "viewport" [x, y, w, h], "depth", "target", "cullingMask", "clear" ("color", "nothing")
//   Animator: "controller" (name), "speed"
//   TimelinePlayer: "timeline" (name), "playOnAwake"
//   PlayableDirector: "timeline" (name), "playOnAwake" (true), "wrap" ("hold", "loop", "none")
//   BoxCollider2D: "size" [w, h], "offset" [x, y], "isTrigger", "enabled"
//   PhysicsRaycaster2D: "eventMask", "enabled"; NavMeshAgent: "enabled"
//   GestureInput: "enabled" (read only once RegisterInput has given the readers an input)
// Objects themselves may carry a "tag" and a "layer" (0 to 31).
//   ParticleSystem: "sprite", "duration", "loop", "playOnAwake", "rate", "bursts" [{"time", "count"}],
//     "lifetime" / "speed" / "size" [min, max], "colorMin", "colorMax", "gravity", "seed", "maxParticles",
//     "textureSheet" [sprite names of the frames a particle shows over its life]
class EngineComponentReaders {
public:
    static void RegisterAll(Assets& assets);
    // The components that read a pointer: their input must outlive what the
    // assets instantiate.
    static void RegisterInput(Assets& assets, Input& input);
    static Color ReadColor(const nlohmann::json& value);
    // The sprite named by "sprite", null when none is named or it is missing (logged).
    static std::shared_ptr<const Sprite> ReadSprite(const nlohmann::json& j, Assets& assets, GameObject& object);
};

} // namespace Engine
