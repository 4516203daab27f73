#pragma once

#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Game/Player/Controllers/DisplayedSliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

class LivesPriceItem;

// The lives of usual levels: "lives" of the save (the real count, changed at
// once) with its displayed copy (the HUD's count, moved by flights later).
// One life comes back per period of server time (the device's while no
// server time is known or offline); lives are infinite until the save's end
// stamp. A level's start reserves one life; a win gives it back, a loss keeps
// it spent. Registered with the frame driver only while lives restore or are
// infinite.
class LiveController : public DisplayedSliceSubcontroller<LivesData, &PlayerData::lives>,
                       public Core::IUpdateHandler,
                       public Core::IPauseHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    LiveController() = default;
    ~LiveController() override;

    // Binds the record; a record without a maximum takes the control
    // library's; the displayed copy starts from the real one.
    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    // Restores the lives due since the last stamp, without an event.
    void Init() override;
    void Dispose() override;
    // The tick: acts on the first frame after the timer starts, then on every 60th.
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;

    // The clock of lives, in seconds.
    static std::int32_t Now();

    std::int32_t Count() const;
    std::int32_t CountToFull() const;
    bool IsFull() const;
    bool HasReservedLife() const;
    bool IsInfinite() const;
    std::int32_t InfiniteLivesTimeLeft() const;
    // Whole minutes: 0 while less than a minute is left.
    std::int32_t GetInfinityLiveDurationInMinutes() const;
    std::int32_t GetCurrentLiveMaxValue() const;
    bool HasEnough(const LivesPriceItem& livesPrice) const;
    bool HasEnough(std::int32_t delta) const;
    bool CanChange(std::int32_t delta) const;
    // Lives are infinite or at least one is left.
    bool CanStartLevel() const;
    // Seconds until the next life comes back: one period after the stamp; 0
    // when full, and never below 0 unless allowNegative. Changes nothing.
    std::int32_t GetTimeToAutoIncrement(bool allowNegative) const;

    // Both refuse a zero change and any change while lives are infinite,
    // unless forced; counts stay within 0 .. the maximum.
    void ChangeRealLivesData(std::int32_t delta, bool forced);
    void ChangeFakeLivesData(std::int32_t delta, bool forced);
    void ChangeLiveDatas(std::int32_t delta, bool forced);
    // Takes one life for the level about to start (none while infinite) and
    // marks it reserved.
    void ReserveLife();
    // A win gives the reserved life back; a loss keeps it spent.
    void UnreserveLife(bool isWin);
    void FillLives();
    // Periods add up: a running one is extended.
    void AddInfiniteLives(std::int32_t durationSeconds);
    void ChangeLivesMaxCount(std::int32_t newMaxValue);
    void SetDefaultMaxLivesCount();
    void ChangeInfiniteLivesData();
    void DispatchFakeChanged();
    // The displayed count, stamps and reservation from the real record.
    void SyncDatas() override;
    // The whole periods elapsed since the stamp, up to the missing lives; the
    // stamp moves by those periods, so the part of a period already run
    // stays counted. How many lives came back.
    std::int32_t RestoreLives(bool isOnPause);
    void ActivateTimer();
    void DeactivateTimer();
    bool IsTimerActive() const { return _isTimerActive; }

    Engine::Event<>& OnTick() { return _onTick; }
    Engine::Event<>& OnFakeChanged() { return _onFakeChanged; }
    Engine::Event<>& OnForceTimerUpdate() { return _onForceTimerUpdate; }

private:
    static std::int32_t Period();

    Engine::Event<> _onTick;
    Engine::Event<> _onFakeChanged;
    Engine::Event<> _onForceTimerUpdate;
    bool _isTimerActive = false;
    std::int32_t _autoIncrementPeriod = 0;
    bool _lastInfiniteLives = false;
    bool _isPaused = false;
    int _skipFrameCount = 0;
};

} // namespace Norvellan::Game
