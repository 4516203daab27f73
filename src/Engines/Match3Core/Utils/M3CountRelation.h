#pragma once

#include "Engines/Match3Core/Utils/M3Math.h"

#include <cstdint>
#include <string>

namespace Norvellan::Match3Core {

// The snapshot record of a count relation.
struct M3CountRelationState {
    int currentCount = 0;
    int totalCount = 0;
};

// A current count against a total: turns left, goal progress, elements still
// to collect. Nothing checks signs or bounds: the current count may pass the
// total or fall below zero.
class M3CountRelation {
public:
    M3CountRelation() = default;
    M3CountRelation(int totalCount, int currentCount, bool tryShiftToZeroRatio) { Load(totalCount, currentCount, tryShiftToZeroRatio); }

    int CurrentCount = 0;
    int TotalCount = 0;

    // A partly done relation given tryShiftToZeroRatio restarts from zero over
    // what is left; one at zero, complete or past complete is kept as given.
    void Load(int totalCount, int currentCount, bool tryShiftToZeroRatio)
    {
        CurrentCount = currentCount;
        TotalCount = totalCount;
        if (tryShiftToZeroRatio && currentCount > 0 && currentCount < totalCount) {
            CurrentCount = 0;
            TotalCount = totalCount - currentCount;
        }
    }

    // Held at what an int holds: a level-exact progress may start far below
    // zero when a level file gives an element a level past its maximum.
    void Increment(int delta) { CurrentCount = M3Math::ClampToInt(std::int64_t{CurrentCount} + delta); }
    void Decrement(int delta) { CurrentCount = M3Math::ClampToInt(std::int64_t{CurrentCount} - delta); }
    void ResetCurrentCount(int currentCount) { CurrentCount = currentCount; }
    // Held at what an int holds: a total from a level file may already sit at
    // the top when extra turns or elements are added to it.
    void ShiftTotalCount(int delta) { TotalCount = M3Math::ClampToInt(std::int64_t{TotalCount} + delta); }
    void SetComplete() { CurrentCount = TotalCount; }

    // 1 when the total is 0.
    float Ratio() const { return TotalCount == 0 ? 1.0f : static_cast<float>(CurrentCount) / static_cast<float>(TotalCount); }
    float NormalRatio() const
    {
        const float ratio = Ratio();
        return ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
    }
    // Negative when the current count is past the total; held at what an int
    // holds when a total at the top meets a current count below zero.
    int LeftCount() const { return M3Math::ClampToInt(std::int64_t{TotalCount} - CurrentCount); }
    bool IsComplete() const { return TotalCount == 0 || CurrentCount >= TotalCount; }

    void SaveState(M3CountRelationState& state) const
    {
        state.currentCount = CurrentCount;
        state.totalCount = TotalCount;
    }
    void LoadState(const M3CountRelationState& state)
    {
        CurrentCount = state.currentCount;
        TotalCount = state.totalCount;
    }

    // "(3/10;0.3)".
    std::string ToString() const;
};

} // namespace Norvellan::Match3Core
