#pragma once

#include "Game/Library/Items/BattlePassLibItem.h"
#include "Game/Player/Controllers/BattlePass/BattlePass.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// A pass of a calendar window that recurs every year, started at most once
// per library item. Short and quest passes compete in one priority table:
// inside overlapping windows only the lowest order may start.
class BattlePassShort : public BattlePass {
public:
    explicit BattlePassShort(const BattlePassLibItem* libItem, BattlePassType type = BattlePassType::Short)
        : BattlePass(libItem, type)
    {
    }

    // The short-class passes among passes, and the finished short ids (not
    // owned; must outlive the passes' start tests).
    static void InitializePriorities(const std::vector<BattlePass*>& battlePasses,
                                     const std::vector<std::int32_t>& finishedShortBattlePassesReference);
    // -1, 0 or 1 by month, then day.
    static int CompareDates(const BattlePassTimeData::Date& left, const BattlePassTimeData::Date& right);
    // Both ends count; a begin after the end crosses the new year.
    static bool WindowContains(const BattlePassTimeData& window, int month, int day);
    // The UTC calendar month and day of a server time.
    static BattlePassTimeData::Date DateOf(int serverTime);

    bool CanBeActivated(int month, int day) const;
    int Priority() const;
    bool CheckCanActivate(int serverTime, int& endTime) override;
    void Finish(bool isDebugReset) override;
    void DebugReset() override;
    BattlePassSaveData::BattlePassData* GetSaveData() override;
    std::string GetGamePlaceTag() const override { return "bpw"; }

    std::string ItemTakeButtonLocale() const override;
    std::shared_ptr<const Engine::Sprite> GetIcon() const override;
    std::shared_ptr<const Engine::Sprite> GetIconTickets() const override;
    std::shared_ptr<const Engine::Sprite> LoadEdgingImage() const override;
    std::string GetTicketTransitionName(const std::string& name) const override;
    void OpenBattlePassGoldTicketWindow(bool useQueue, Engine::GameObject* fromObject, std::function<void()> onClose,
                                        const std::string& openedFromTag) override;
    void LogTaps(const std::string& place, const std::string& logStatus, int stepNumber, const Drops& drop) override;
    void LogTakeDrop(BattlePassDrop itemDrop, const std::string& status, int stepNumber) override;
    void LogGiveBigPrize(const Drops& drop) override;

private:
    bool IsFinishedShort(std::int32_t id) const;
};

} // namespace Norvellan::Game
