#pragma once

#include "Game/Player/Controllers/BattlePass.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <memory>
#include <vector>

namespace Norvellan::Game {

// The battle passes: "battlePass" of the save, and the passes that run, at
// most one of each type.
class BattlePassController : public SliceSubcontroller<BattlePassSaveData, &PlayerData::battlePass> {
public:
    // Replaces a pass of the same type.
    void AddBattlePass(std::unique_ptr<BattlePass> pass);
    // None when no pass of that type runs.
    BattlePass* GetBattlePassByType(BattlePassType type) const;
    // The three passes the location's window chain shows; none when not running.
    BattlePass* RegularBattlePass() const { return GetBattlePassByType(BattlePassType::Base); }
    BattlePass* ShortBattlePass() const { return GetBattlePassByType(BattlePassType::Short); }
    BattlePass* ShortQuestBattlePass() const { return GetBattlePassByType(BattlePassType::Quest); }

private:
    std::vector<std::unique_ptr<BattlePass>> _passes;
};

} // namespace Norvellan::Game
