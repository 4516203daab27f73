/*
 * Declares a set of static functions that start checked tweens on transforms, UI elements,
 * materials, sprites and cameras. A call takes the object, the caller's tag, the end value and the
 * duration, and returns the tween or sequence so that the caller can set further options on it.
 * The target check belongs to the tween's value access, so a lost object shows up as an exception
 * while the tween runs and not in the code that started it.
 */
#pragma once

#include "Core/Color.h"
#include "Core/Vector.h"
#include "Tween/Path.h"
#include "Tween/PathTweener.h"
#include "Tween/RotateTweener.h"
#include "Tween/Sequence.h"
#include "Tween/Tweener.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
// Forward declarations are enough, because these types appear below only as pointers. A caller
// that does more with them than pass a pointer has to include their headers itself.
class SceneCamera;
class CanvasGroup;
class Graphic;
class Image;
class Material;
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Transform;
} // namespace Engine

namespace Norvellan::Core {

// The game's tween shortcuts. Each builds the same tween as the library's
// shortcut, but reads and writes the value through a getter and setter that
// first check the target still exists; when it has been destroyed they throw
// "<Shortcut> tween target fail! info: <info>" (the shortcut's name without
// "Dbg"), so the failing animation is named in the log. info is the caller's
// tag, by convention "Class::Method". The tween's target is the animated
// object, so Engine::Tweens::Kill(target) stops these tweens.
class DebugTweenShortcutExtensions {
public:
    // The class is only a holder for static functions, so creating an instance is ruled out.
    DebugTweenShortcutExtensions() = delete;

    using Vector2 = Engine::Vector2;
    using Vector3 = Engine::Vector3;

    // Works on the position relative to the parent; the DOMove group below works on the world
    // position.
    static Engine::TweenerPtr<Vector3> DOLocalMoveDbg(Engine::Transform* target, const std::string& info,
        Vector3 endValue, float duration, bool snapping = false);
    // The single-axis variants take a float end value but still return a Vector3 tween, because
    // the whole position is read and written.
    static Engine::TweenerPtr<Vector3> DOLocalMoveXDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector3> DOLocalMoveYDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector3> DOLocalMoveZDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector3> DOMoveDbg(Engine::Transform* target, const std::string& info,
        Vector3 endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector3> DOMoveXDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector3> DOMoveYDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector3> DOMoveZDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);

    // Gives each axis its own end value.
    static Engine::TweenerPtr<Vector3> DOScaleDbg(Engine::Transform* target, const std::string& info,
        Vector3 endValue, float duration);
    // Scales all axes to the same number. A float argument selects this overload and a Vector3 the
    // one above.
    static Engine::TweenerPtr<Vector3> DOScaleDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration);
    static Engine::TweenerPtr<Vector3> DOScaleXDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration);
    static Engine::TweenerPtr<Vector3> DOScaleYDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration);
    static Engine::TweenerPtr<Vector3> DOScaleZDbg(Engine::Transform* target, const std::string& info,
        float endValue, float duration);

    // Euler angles in degrees.
    static std::shared_ptr<Engine::RotateTweener> DORotateDbg(Engine::Transform* target, const std::string& info,
        Vector3 endValue, float duration, Engine::ERotateMode mode = Engine::ERotateMode::Fast);
    // Angles are relative to the parent, also in degrees.
    static std::shared_ptr<Engine::RotateTweener> DOLocalRotateDbg(Engine::Transform* target,
        const std::string& info, Vector3 endValue, float duration, Engine::ERotateMode mode = Engine::ERotateMode::Fast);

    // Null (and nothing animated) when duration is 0 or less.
    static Engine::TweenerPtr<Vector3> DOPunchScaleDbg(Engine::Transform* target, const std::string& info,
        Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    // A resolution below 1 is raised to 1.
    static std::shared_ptr<Engine::PathTweener> DOPathDbg(Engine::Transform* target, const std::string& info,
        std::vector<Vector3> path, float duration, Engine::EPathType pathType = Engine::EPathType::Linear,
        Engine::EPathMode pathMode = Engine::EPathMode::Full3D, int resolution = 10,
        std::optional<Engine::Color> gizmoColor = std::nullopt);
    // Same as the point list overload above, but the points are in the parent's space, and the
    // same lower limit on the resolution applies.
    static std::shared_ptr<Engine::PathTweener> DOLocalPathDbg(Engine::Transform* target, const std::string& info,
        std::vector<Vector3> path, float duration, Engine::EPathType pathType = Engine::EPathType::Linear,
        Engine::EPathMode pathMode = Engine::EPathMode::Full3D, int resolution = 10,
        std::optional<Engine::Color> gizmoColor = std::nullopt);
    // For a path that has been built beforehand. Path type, resolution and gizmo colour are not
    // parameters here, as they are given when the Path is constructed.
    static std::shared_ptr<Engine::PathTweener> DOPathDbg(Engine::Transform* target, const std::string& info,
        Engine::Path path, float duration, Engine::EPathMode pathMode = Engine::EPathMode::Full3D);
    static std::shared_ptr<Engine::PathTweener> DOLocalPathDbg(Engine::Transform* target, const std::string& info,
        Engine::Path path, float duration, Engine::EPathMode pathMode = Engine::EPathMode::Full3D);

    // Returns a float tween, while the other fades return a Color tween, so code that stores the
    // result needs the matching type.
    static Engine::TweenerPtr<float> DOFadeDbg(Engine::CanvasGroup* target, const std::string& info, float endValue,
        float duration);
    // The end value is the alpha alone. The overload is picked by the pointer's declared type, and
    // this choice also fixes the type of handle that is checked later.
    static Engine::TweenerPtr<Engine::Color> DOFadeDbg(Engine::Graphic* target, const std::string& info,
        float endValue, float duration);
    static Engine::TweenerPtr<Engine::Color> DOFadeDbg(Engine::Image* target, const std::string& info,
        float endValue, float duration);
    // Changes the colour of the Material object that is passed in, so whatever else uses that same
    // object is affected too.
    static Engine::TweenerPtr<Engine::Color> DOFadeDbg(Engine::Material* target, const std::string& info,
        float endValue, float duration);
    static Engine::TweenerPtr<Engine::Color> DOFadeDbg(Engine::SpriteRenderer* target, const std::string& info,
        float endValue, float duration);
    // The end value is a full Color. Use a fade instead when only the alpha should run.
    static Engine::TweenerPtr<Engine::Color> DOColorDbg(Engine::Graphic* target, const std::string& info,
        Engine::Color endValue, float duration);
    static Engine::TweenerPtr<Engine::Color> DOColorDbg(Engine::Image* target, const std::string& info,
        Engine::Color endValue, float duration);

    static Engine::TweenerPtr<float> DOOrthoSizeDbg(Engine::SceneCamera* target, const std::string& info,
        float endValue, float duration);

    // The snapping flag in this group is handed to the tween's options and is off unless the
    // caller asks for it.
    static Engine::TweenerPtr<Vector2> DOSizeDeltaDbg(Engine::RectTransform* target, const std::string& info,
        Vector2 endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector2> DOAnchorPosDbg(Engine::RectTransform* target, const std::string& info,
        Vector2 endValue, float duration, bool snapping = false);
    // Moves along x only and returns a Vector2 tween, matching the type of the anchored position.
    static Engine::TweenerPtr<Vector2> DOAnchorPosXDbg(Engine::RectTransform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<Vector2> DOAnchorPosYDbg(Engine::RectTransform* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
    // numJumps below 1 makes one jump.
    static Engine::SequencePtr DOJumpAnchorPosDbg(Engine::RectTransform* target, const std::string& info,
        Vector2 endValue, float jumpPower, int numJumps, float duration, bool snapping = false);

    // Runs both scroll directions in one tween; the two functions below each run one direction as
    // a float tween.
    static Engine::TweenerPtr<Vector2> DONormalizedPosDbg(Engine::ScrollRect* target, const std::string& info,
        Vector2 endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<float> DOHorizontalNormalizedPosDbg(Engine::ScrollRect* target,
        const std::string& info, float endValue, float duration, bool snapping = false);
    static Engine::TweenerPtr<float> DOVerticalNormalizedPosDbg(Engine::ScrollRect* target, const std::string& info,
        float endValue, float duration, bool snapping = false);
};

} // namespace Norvellan::Core
