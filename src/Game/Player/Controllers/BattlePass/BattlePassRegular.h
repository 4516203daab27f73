#pragma once

#include "Game/Player/Controllers/BattlePass/BattlePass.h"
#include "Game/Server/Responses/ResponseTargeting.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Norvellan::Game {

class BattlePassLibItem;
struct BattlePassColors;

// The long pass of type Base. The chain passes start one after another in
// their order; a pass of sub-type Short starts by calendar in the same slot.
class BattlePassRegular final : public BattlePass {
public:
    using SkinsCheck = std::function<bool(const std::vector<Server::ResponseTargeting>& targeting)>;

    explicit BattlePassRegular(const BattlePassLibItem* libItem) : BattlePass(libItem, BattlePassType::Base) {}

    // The regular passes among passes and the finished regular ids (not owned).
    static void InitializePriorities(const std::vector<BattlePass*>& battlePasses,
                                     const std::vector<std::int32_t>& finishedShortBattlePassesReference);
    // Lists as finished, and steps the chain past, every regular pass (but
    // the running one) whose skins the player already owns (skinsCheck
    // false), then orders the chain over the finished list of slice.
    static void InitializeOrdering(const std::vector<BattlePass*>& battlePasses, BattlePassSaveData& slice,
                                   const BattlePass* regularBattlePass, const SkinsCheck& skinsCheck);

    int Priority() const;
    int Order() const { return Priority(); }
    bool CanBeActivated(int month, int day) const;
    bool CheckCanActivate(int serverTime, int& endTime) override;
    void Finish(bool isDebugReset) override;
    void PerformFinish() override;
    BattlePassSaveData::BattlePassData* GetSaveData() override;
    std::string GetGamePlaceTag() const override { return "battlepass"; }

    // The six track colours of the library item.
    const BattlePassColors* GetColors() const;
    int CurrentStageToShowOpenStageButton() const override;
    bool IsPurchasedEffectsEnabled() const override;
    std::string ItemTakeButtonLocale() const override;
    std::shared_ptr<const Engine::Sprite> GetIcon() const override;
    std::shared_ptr<const Engine::Sprite> GetIconTickets() const override;
    std::shared_ptr<const Engine::Sprite> LoadEdgingImage() const override;
    std::string GetTicketTransitionName(const std::string& name) const override;
    // The newer window wherever the art package has its character.
    void OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose,
                                        const std::string& openedFromTag) override;
    void LogTaps(const std::string& place, const std::string& logStatus, int stepNumber, const Drops& drop) override;
    void LogTakeDrop(BattlePassDrop itemDrop, const std::string& status, int stepNumber) override;
    void LogGiveBigPrize(const Drops& drop) override;

protected:
    BankType StageBankType() const override;
};

} // namespace Norvellan::Game
