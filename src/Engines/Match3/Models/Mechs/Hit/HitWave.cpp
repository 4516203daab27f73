/*
 * Hands out waves from the round's pool and puts them back when their handles let go. A reused
 * wave gets every field set anew, so nothing of its last effect remains. The way back is the pool
 * pointer kept in the wave, so the pools must outlive the handles.
 */
#include "Engines/Match3/Models/Mechs/Hit/HitWave.h"

#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

void HitWaveReleaser::operator()(HitWave* wave) const
{
    HitPools* pools = wave->_pools;
    wave->_pools = nullptr;
    pools->waves.ReleaseItem(std::unique_ptr<HitWave>(wave));
}

HitWaveHandle HitWave::GetInstance(Match3Core::BaseMechApi& api, HitStrength strength, int colorId, int sourceId,
                                   bool isLine, bool isHypo)
{
    return GetInstance(api.RoundShared<HitPools>(), strength, colorId, sourceId, isLine, isHypo);
}

HitWaveHandle HitWave::GetInstance(HitPools& pools, HitStrength strength, int colorId, int sourceId, bool isLine,
                                   bool isHypo)
{
    HitWaveHandle wave(pools.waves.GetItem().release());
    // Must be set before the handle can let go, since the releaser reads the pool from here.
    wave->_pools = &pools;
    wave->_strength = strength;
    wave->_colorId = colorId;
    wave->_sourceId = sourceId;
    wave->_isLine = isLine;
    wave->_isHypo = isHypo;
    wave->_isStopped = false;
    return wave;
}

void HitWave::Init(Match3Core::BaseMechApi& api)
{
    api.RoundShared<HitPools>();
}

void HitWave::ThrowStopped() const
{
    throw Match3Core::M3Exception(*this, "can't get hit from wave which is stopped");
}

} // namespace Norvellan::Match3
