#pragma once

#include "Engines/Match3/Models/Mechs/Hit/HitStrength.h"
#include "Engines/Match3Core/Utils/M3Pool.h"

#include <memory>
#include <string>

namespace Norvellan::Match3Core {
class BaseMechApi;
}

namespace Norvellan::Match3 {

class Hit;
class HitWave;

// Returns a wave to its round's pool when its handle lets go.
struct HitWaveReleaser {
    void operator()(HitWave* wave) const;
};
using HitWaveHandle = std::unique_ptr<HitWave, HitWaveReleaser>;

// The round's pool of waves (20 made up front). Hits are not pooled: each
// lives in the frame of its one delivery.
struct HitPools {
    static constexpr int INITIAL_ITEM_COUNT = 20;

    Match3Core::M3Pool<HitWave> waves{INITIAL_ITEM_COUNT};
};

// What every hit of one effect shares: strength, colour, source id and the
// line and hypothetical flags. Taken from the round's pool and given back by
// whoever took it, in the same call chain (or at the end of the effect
// process that owns it).
class HitWave {
public:
    // A wave from the round's pool with the given values, not stopped.
    static HitWaveHandle GetInstance(Match3Core::BaseMechApi& api, HitStrength strength, int colorId, int sourceId,
                                     bool isLine, bool isHypo);
    static HitWaveHandle GetInstance(HitPools& pools, HitStrength strength, int colorId, int sourceId, bool isLine,
                                     bool isHypo);
    // Makes sure the round's pools exist.
    static void Init(Match3Core::BaseMechApi& api);

    // A new hit of this wave, held by the caller for its one delivery (no
    // reactor keeps a hit past the call); a stopped wave throws "can't get
    // hit from wave which is stopped". Inline: every delivery takes one.
    Hit GetNextHit();

    void Stop() { _isStopped = true; }
    void UnStop() { _isStopped = false; }

    HitStrength Strength() const { return _strength; }
    int ColorId() const { return _colorId; }
    int SourceId() const { return _sourceId; }
    bool IsLine() const { return _isLine; }
    bool IsStopped() const { return _isStopped; }
    bool IsHypo() const { return _isHypo; }

    std::string GetM3SenderTitle() const { return "HitWave"; }

private:
    friend struct HitWaveReleaser;

    [[noreturn]] void ThrowStopped() const;

    HitPools* _pools = nullptr;
    HitStrength _strength = HitStrength::Strong;
    int _colorId = 0;
    int _sourceId = 0;
    bool _isLine = false;
    bool _isStopped = false;
    bool _isHypo = false;
};

// One delivery of a wave to one target. Stopping the hit shields whatever
// comes after the stopping reactor in the walk; stopping the parent wave
// tells the effect that owns the wave to stop.
class Hit {
public:
    // One delivery's own: a copy would take a stop apart from it.
    Hit(const Hit&) = delete;
    Hit& operator=(const Hit&) = delete;

    void Stop() { _isStopped = true; }
    // Stops the wave and leaves this hit going.
    void StopParentWave() { _parentWave->Stop(); }

    HitStrength Strength() const { return _parentWave->Strength(); }
    int ColorId() const { return _parentWave->ColorId(); }
    int SourceId() const { return _parentWave->SourceId(); }
    bool ParentWaveIsLine() const { return _parentWave->IsLine(); }
    bool IsStopped() const { return _isStopped; }
    bool IsHypo() const { return _isHypo; }
    HitWave* ParentWave() const { return _parentWave; }

private:
    friend class HitWave;

    explicit Hit(HitWave& parentWave) : _parentWave(&parentWave), _isHypo(parentWave.IsHypo()) {}

    HitWave* _parentWave = nullptr;
    bool _isStopped = false;
    bool _isHypo = false;
};

inline Hit HitWave::GetNextHit()
{
    if (_isStopped)
        ThrowStopped();
    return Hit(*this);
}

} // namespace Norvellan::Match3
