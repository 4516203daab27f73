#pragma once

#include "Tween/Tweener.h"

#include "Core/Vector.h"

namespace Engine {

enum class ERotateMode {
    Fast,          // each angle the short way (at most 180 degrees)
    FastBeyond360, // each angle by its full difference, so whole turns count
    WorldAxisAdd,  // the end value is added as a rotation about the world axes
    LocalAxisAdd,  // the end value is added as a rotation about the local axes
};

// Tweens a rotation given as Euler angles in degrees.
class RotateTweener final : public Tweener<Vector3> {
public:
    RotateTweener(Getter getter, Setter setter, Vector3 endEuler, float duration, ERotateMode mode = ERotateMode::Fast);

    ERotateMode Mode() const { return _mode; }

protected:
    Vector3 ComputeChange(const Vector3& start, const Vector3& end) const override;
    Vector3 Evaluate(const Vector3& start, const Vector3& change, float eased) const override;

private:
    ERotateMode _mode;
};

} // namespace Engine
