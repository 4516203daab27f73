#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Controllers/BattlePass.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <memory>
#include <utility>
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

    // Rewards of the passes earned and not shown yet, oldest first.
    const std::vector<DropData>& GetPendingBattlePassDrops() const { return _pendingDrops; }
    void AddPendingBattlePassDrop(DropData drop) { _pendingDrops.push_back(std::move(drop)); }
    void ClearPendingBattlePassDrops() { _pendingDrops.clear(); }

private:
    std::vector<std::unique_ptr<BattlePass>> _passes;
    std::vector<DropData> _pendingDrops;
};

} // namespace Norvellan::Game
