#pragma once

// The one switch of the engine's debug cross-checks: the slow second answers
// (sets kept beside marks, searches made again beside kept results) that
// prove a fast path against the plain one and fault where they differ. The
// build sets QM_CROSS_CHECKS (on in the dev, clang and fuzz builds, off in
// release and the benchmarks); a check that fails throws an engine fault, so
// a test, a corpus replay or a whole-round check that meets it fails.

#ifndef QM_CROSS_CHECKS
#define QM_CROSS_CHECKS 0
#endif

namespace Norvellan::Match3Core {

inline constexpr bool CROSS_CHECKS = QM_CROSS_CHECKS != 0;

} // namespace Norvellan::Match3Core
