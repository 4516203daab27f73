#pragma once

#include "Game/Library/Drops/Drops.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Norvellan::Game {

class RateUsWindowLibItem;

// When the game asks the player for a rating ("rateUsData" of the save),
// which window asks, the answer, and a reward a rating earned until the
// window chain hands it out. It only marks the window due; the location's
// window chain opens it.
class RateUsController : public SliceSubcontroller<RateUsData, &PlayerData::rateUsData> {
public:
    // The context of every rate-us row.
    struct LogEventData {
        std::string WindowToOpen;
        std::int32_t WindowId = 0;
        std::int32_t SkinId = 0;
        std::string TriggerType;
        std::string TriggerValue;
    };

    void Dispose() override
    {
        Clear();
        SliceSubcontroller::Dispose();
    }

    bool IsNativeShowsLimitReached() const;
    bool IsCurrentVersionRated() const;
    bool IsIntervalToShowPassed() const;
    bool IsSessionIntervalReached() const;
    bool CanShowRateWindow() const;

    // Picks the window for the trigger at the current level; a later call
    // replaces a choice no chain has opened yet.
    void OpenRateUsWindow(const std::string& triggerType);
    // The opener ran: nothing is due any more.
    void OnRateUsWindowOpened();
    void OnRateClick(std::int32_t rating, bool isNative);
    // Closed unanswered: only the ask's stamp moves.
    void OnCancelClick();
    // The reward of that item waits for the chain; saved at once.
    void ApplyReward(std::int32_t id);
    bool NeedShowReward() const { return (Slice() && Slice()->rewardToAddId > 0) || _debugReward; }
    // Credits the reward, clears and saves its claim, then shows it in the
    // restore purchase overlay (inside the running window chain, else as a
    // chain of its own), then callback.
    void GiveReward(std::function<void()> callback);
    void LogEvent(const std::string& action, std::int32_t rating, const std::string& review) const;

    const std::string& WindowToOpen() const { return _windowToOpen; }
    // Looked up by id: a reloaded library frees its items.
    const RateUsWindowLibItem* SuitableItem() const;
    const RateUsWindowLibItem* LastSuitableItem() const;
    const LogEventData& LogContext() const { return _logEventData; }
    // The tester's choice of the window due, without an item.
    void DebugSetWindowToOpen(std::string windowType) { _windowToOpen = std::move(windowType); }
    // The tester's reward without an item, given by the next GiveReward.
    void DebugSetReward(std::optional<Drops> reward) { _debugReward = std::move(reward); }

private:
    std::string _windowToOpen;
    std::int32_t _suitableItemId = 0;
    std::int32_t _lastSuitableItemId = 0;
    LogEventData _logEventData;
    std::optional<Drops> _debugReward;
};

} // namespace Norvellan::Game
