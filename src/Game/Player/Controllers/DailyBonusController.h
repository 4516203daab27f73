#pragma once

#include "Core/EventSubscription.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace Norvellan::Core {
class BundleLibItem;
class IAssetFactory;
} // namespace Norvellan::Core

namespace Norvellan::Game {

class DailyLibItem;

// The daily bonus calendar of 15 days ("dailyBonus" of the save): one day's
// reward per UTC date of server time, the window's content package, and the
// server time of its own ping.
class DailyBonusController : public SliceSubcontroller<DailyBonusData, &PlayerData::dailyBonus> {
public:
    static constexpr std::int32_t DAYS_AMOUNT = 15;
    static constexpr const char* SCROLLABLE_FACTORY = "ui/dailybonus_scrollable";
    static constexpr const char* DAILY_BONUS_WINDOW = "DailyBonusWindow";
    static constexpr const char* DAILY_REWARD_WINDOW = "DailyRewardWindow";

    DailyBonusController();
    ~DailyBonusController() override;

    void Clear() override;
    void Init() override;
    void Dispose() override
    {
        Clear();
        SliceSubcontroller::Dispose();
    }

    std::int32_t CurrentDayIndex() const { return Slice() ? Slice()->currentDayIndex : 0; }
    static std::int32_t DaysAmount() { return DAYS_AMOUNT; }
    // The id of the current calendar's daily item; 0 when none is chosen.
    std::int32_t CurrentLibItem() const { return Slice() ? Slice()->libItemId : 0; }
    Core::IAssetFactory* Factory() const { return _factory.get(); }
    // The window the package holds: the scrollable calendar or the reward window.
    const char* WindowName() const;

    // onDone(whether today's bonus can be picked up), at once.
    void IsAvailable(const std::function<void(bool)>& onDone);
    bool IsReadyToShow() const { return _factory && _factoryGot; }
    void SetShowed();
    bool NeedShowOnStart() const { return !_isShowedOnStart; }
    void PreloadFactory();
    // Today's bonus is taken: the pickup time, the next day, past the 15th a new calendar.
    void PickupBonus();
    // The item's id and type become the current calendar's.
    void UpdateDailyBonusData(const DailyLibItem& item);
    // Asks the server for its time; a failure keeps the one known.
    void SetServerTime();
    void OnOnlineStatusChange(bool isConnected);
    void DebugSetNextDay();
    void DebugResetDaiyBonus();
    void ApplyCurrentDayData();
    void TryCompleteWeekBonus();

    // The server time now in milliseconds: the last ping's, moved on by the
    // device time since it arrived; 0 before a ping answered.
    std::uint64_t ServerTimeMs() const;
    // The tester's stand-in for a ping answer (the "set" line and tests).
    void SetKnownServerTime(std::uint64_t serverTimeMs);
    // The tester's stand-in for a loaded package.
    void SetFactory(std::shared_ptr<Core::IAssetFactory> factory);

private:
    // The library's record of the package; none before the set-up.
    const Core::BundleLibItem* Bundle() const;

    // The package's id from the set-up: a restart keeping the player loads the
    // library again, freeing its record, before the next set-up.
    std::optional<std::int32_t> _bundleId;
    std::shared_ptr<Core::IAssetFactory> _factory;
    bool _factoryGetInProcess = false;
    bool _factoryGot = false;
    // Counts the dropped sources, so a load can tell it was started before the last drop.
    std::uint32_t _drops = 0;
    std::uint64_t _serverTime = 0;
    // The device's milliseconds when _serverTime arrived.
    std::int64_t _serverTimeDeviceStamp = 0;
    std::uint64_t _lastCheckUpTime = 0;
    bool _isShowedOnStart = false;
    std::int32_t _showedDayIndex = 0;
    Engine::EventSubscription _onlineSubscription;
    // Answers of a ping sent by a controller since gone are dropped.
    std::shared_ptr<bool> _alive;
};

} // namespace Norvellan::Game
