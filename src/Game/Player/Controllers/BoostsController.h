#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

class BoostLibItem;

// The boosts: "boostData" of the save. Counts, the ids used at least once,
// and periods (game time) in which a boost is used without spending it. While
// a period runs the controller ticks on the first frame and then every 60th;
// the tick that finds every period over stops it, and says so.
class BoostsController : public SliceSubcontroller<BoostData, &PlayerData::boostData>, public Core::IUpdateHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    BoostsController() = default;
    ~BoostsController() override;
    BoostsController(const BoostsController&) = delete;
    BoostsController& operator=(const BoostsController&) = delete;

    // Drops the slice, then stops a running timer.
    void Clear() override;
    // Ends the periods that are over and starts the timer while one runs.
    void Init() override;
    void Dispose() override;

    // The game clock lies before the latest end of a period.
    bool IsUnlimited() const;
    // Adds delta to the id's first record, or appends one; a count never
    // goes below 0. Marks the save; sendAction raises OnCountChanged.
    void ChangeBoostData(std::int32_t boostId, std::int32_t delta, bool sendAction);
    // The debug set line's count: the id's first record takes it.
    void SetBoostCount(std::int32_t boostId, std::int32_t count);
    // The id's first record's count; 0 without one.
    std::int32_t GetBoostCount(std::int32_t boostId) const;
    std::int32_t GetTotalBoostsCount() const;
    // After a lost level: a random one of the owned boosts among those the
    // level order has unlocked (bees, spinner, fireworks and bomb), else of
    // the unlocked ones; none when none is unlocked.
    BoostLibItem* GetHintBoost() const;
    bool IsBoostHasUsedOnce(std::int32_t boostId) const;
    void AddBoostUsed(std::int32_t boostId);
    // The id's first record, whatever its flag; none without one.
    const BoostData::BoostItem* GetUnlimitedBoost(std::int32_t boostId) const;
    // The latest end of the records becomes the save's end stamp.
    void GetUnlimitedBoostTimeStamp();
    // Whole minutes left of the id's period; 0 under a minute or without one.
    std::int32_t GetUnlimitedBoostDurationInMinutes(std::int32_t boostId) const;
    // Periods that are over end: a record left with no count goes, one with
    // a count keeps it. The save is not marked.
    void CheckIsTimeEnd();
    // Starts the id's period, or extends a running one; 0 or less does nothing.
    void AddUnlimitedBoost(std::int32_t boostId, std::int32_t durationSeconds);
    void ActivateTimer();
    // Raises OnUnlimitedDisable when it stops a running timer.
    void DeactivateTimer();
    bool IsTimerActive() const { return _isTimerActive; }

    // The frame driver's call while the timer runs.
    void Update() override;

    Engine::Event<int> OnCountChanged;
    Engine::Event<> OnTick;
    Engine::Event<> OnUnlimitedDisable;

private:
    BoostData::BoostItem* FirstRecord(std::int32_t boostId) const;

    int _skipFrameCount = 0;
    bool _isTimerActive = false;
};

} // namespace Norvellan::Game
