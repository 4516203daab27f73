#pragma once

#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Game/Library/Drops/DropData.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Game {

// The battle passes: one pass per library item, at most one running of each
// type, ticked on the server clock every 60th frame, and the rewards that
// finished passes left untaken until the player is shown them.
class BattlePassController : public SliceSubcontroller<BattlePassSaveData, &PlayerData::battlePass>,
                             public Core::IUpdateHandler,
                             public Core::IPauseHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;
    using ActivatedHandler = std::function<void(BattlePass& pass)>;

    ~BattlePassController() override;

    // Builds the passes of the library and links them to the slice.
    void ReloadData(PlayerData* newData) override;
    void Init() override;
    void Clear() override;
    void Dispose() override;
    void Update() override;
    void OnApplicationPause(bool) override {}

    // One pass per item of the battle-pass library, in library order.
    static std::vector<std::unique_ptr<BattlePass>> TryCreateBattlePassesFromLibrary();

    // Puts a pass in the running list in place of one of the same type
    // (debug tools and tests).
    void AddBattlePass(std::unique_ptr<BattlePass> pass);
    // None when no pass of that type runs.
    BattlePass* GetBattlePassByType(BattlePassType type) const;
    bool HasActiveBattlePass(const BattlePass* pass) const;
    bool HasActiveBattlePassByType(BattlePassType type) const { return GetBattlePassByType(type) != nullptr; }
    // A built pass, running or not, by its id.
    BattlePass* GetBattlePassById(int id) const;
    // The three passes the location's window chain shows; none when not running.
    BattlePass* RegularBattlePass() const { return GetBattlePassByType(BattlePassType::Base); }
    BattlePass* ShortBattlePass() const { return GetBattlePassByType(BattlePassType::Short); }
    BattlePass* ShortQuestBattlePass() const { return GetBattlePassByType(BattlePassType::Quest); }

    // Rewards of the passes earned and not shown yet, oldest first.
    std::vector<DropData> GetPendingBattlePassDrops() const { return PendingDrops(); }
    void AddPendingBattlePassDrop(DropData drop) { PendingDrops().push_back(std::move(drop)); }
    void ClearPendingBattlePassDrops();
    // Leaves out the decor and NPC skins of the pending rewards.
    void ClearPendingBattlePassDropSkins();

    int BaseBattlePassOrder() const;
    void SetBaseBattlePassOrder(int value);
    // The server clock; tests may set their own.
    int CurrentServerTime() const;
    std::function<int()> ServerTimeSource;
    void SetOnBattlePassActivated(ActivatedHandler handler) { _onBattlePassActivated = std::move(handler); }

private:
    std::vector<DropData>& PendingDrops() const;
    void AddBattlePassToList(BattlePass* pass);
    void PrepareBattlePassForActivation(BattlePass& pass);
    void TryActiveteBattlePass(BattlePassType type, int serverTime);
    void OnBattlePassStateChanged(BattlePass& pass, BattlePassState state);
    void SaveNotTakenDrops(BattlePass& pass);
    void AddFinishedBattlePass(std::vector<std::int32_t>& list, std::int32_t id);
    void Unregister();
    bool IsLoading(const BattlePass* pass) const;

    std::vector<std::unique_ptr<BattlePass>> _battlePasses;
    std::vector<BattlePass*> _activeBattlePasses;
    // Prepared passes whose content is loading.
    std::vector<BattlePass*> _loading;
    // Passes added from outside the library, owned here.
    std::vector<std::unique_ptr<BattlePass>> _addedPasses;
    // Purchases of passes let go by Clear, for the passes the next Init has.
    std::vector<std::unique_ptr<BattlePass::PurchaseWait>> _carriedPurchases;
    mutable std::vector<DropData> _pendingDropsWithoutSlice;
    ActivatedHandler _onBattlePassActivated;
    int _skipFrameCount = 0;
    bool _isTimerActive = false;
};

} // namespace Norvellan::Game
