#pragma once

#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/IM3Poolable.h"
#include "Tween/Sequence.h"

#include <string>

namespace Norvellan::Match3 {
class TicketTapeCuttingLine;
}

namespace Norvellan::Game {

class M3GfxAnimation;

// One pair of scissors flying from its tile to a tape's cutting line: the
// tile's own animation, which lands 0.3 s before the model's transfer ends,
// gets ready there, waits and cuts.
class ScissorsFlyView final : public IM3Poolable {
public:
    // The model's transfer time the landed scissors spend getting ready.
    static constexpr float PREPARE_TIME = 0.3f;
    // The length of "cut-fly" at normal speed.
    static constexpr float CUT_FLY_LENGTH = 0.333333f;
    static constexpr float TARGET_ROW_SHIFT = 0.425f;
    static constexpr float TARGET_COL_SHIFT = -0.1f;
    static constexpr float CUT_ACTION_CROSSFADE = 0.2f;

    // transferDuration in seconds.
    void LoadAndStart(M3GfxAnimation& scissorsAnim, const Match3::TicketTapeCuttingLine& targetCuttingLine,
                      float transferDuration);
    // Eases of the flight's y, on the tween's time and duration: downwards
    // the scissors dip past the target and settle on it, otherwise plain.
    static float MyEaseFunc1(float time, float duration, float overshoot, float period);
    static float MyEaseFunc2(float time, float duration, float overshoot, float period);
    void ShowScissorsCutPrepareAnim();
    void OnScissorsTransferringFinished();
    void OnTicketTapeCutStart();

    void SetParentPool(Pools::M3Pool* pool) override { _parentPool = pool; }
    Pools::M3Pool* ParentPool() const override { return _parentPool; }
    void ClearForPool() override;
    // Throws std::logic_error "illegal dispose call!" outside the pool-wide disposal.
    void Dispose() override;
    bool IsInPool() const override { return _isInPool; }
    void SetIsInPool(bool isInPool) override { _isInPool = isInPool; }
    void Release() override;
    std::string ToString() const override { return "ScissorsFlyView"; }

    M3GfxAnimation* ScissorsAnim() const { return _scissorsAnim; }
    const Match3::TicketTapeCuttingLine* TargetCuttingLine() const { return _targetCuttingLine; }
    float FlightTime() const { return _flightTime; }
    bool EasesWithDip() const { return _easesWithDip; }

private:
    M3GfxAnimation* _scissorsAnim = nullptr;
    const Match3::TicketTapeCuttingLine* _targetCuttingLine = nullptr;
    Engine::SequencePtr _sequence;
    float _flightTime = 0.0f;
    bool _easesWithDip = false;
    Pools::M3Pool* _parentPool = nullptr;
    bool _isInPool = false;
};

class ScissorsFlyViewPool final : public M3Pool<ScissorsFlyView> {};

} // namespace Norvellan::Game
