#pragma once

#include "Tween/Tweener.h"

#include "Core/Vector.h"

namespace Engine {

// Shakes a value: it overshoots by the punch vector, then swings back and
// forth around its start with shrinking amplitude and ends where it began.
// vibrato is the number of swings (half waves) over the duration; elasticity
// (0..1) scales the swings past the start on the opposite side.
class PunchTweener final : public Tweener<Vector3> {
public:
    PunchTweener(Getter getter, Setter setter, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    int Vibrato() const { return _vibrato; }
    float Elasticity() const { return _elasticity; }

protected:
    Vector3 ComputeChange(const Vector3& start, const Vector3& end) const override;
    Vector3 Evaluate(const Vector3& start, const Vector3& change, float eased) const override;

private:
    int _vibrato;
    float _elasticity;
};

} // namespace Engine
