#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/BoostEffectOptions.h"

namespace Norvellan::Match3 {

class IJetFinishController;
class IJetStartController;

// One jet firing: the base values plus the launch pattern and the landing
// effect (none: the jet mech's defaults).
class JetBoostEffectOptions final : public BoostEffectOptions {
public:
    void Init(const Match3Core::GridCell& epicenterPos, IParquetCarryProcess* parentParquetCarryProcess) override
    {
        BoostEffectOptions::Init(epicenterPos, parentParquetCarryProcess);
        StartController = nullptr;
        FinishController = nullptr;
    }
    void SetStartController(IJetStartController* controller) { StartController = controller; }
    void SetFinishController(IJetFinishController* controller) { FinishController = controller; }

    IJetStartController* StartController = nullptr;
    IJetFinishController* FinishController = nullptr;
};

} // namespace Norvellan::Match3
