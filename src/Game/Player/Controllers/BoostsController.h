#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Core/Event.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

#include <cstdint>

namespace Norvellan::Game {

// The boosts: "boostData" of the save. Counts, the ids used at least once,
// and boosts usable without limit until their end stamp (game time). While
// an unlimited boost runs the controller ticks every 60th frame; when the
// last one has ended it stops and says so.
class BoostsController : public SliceSubcontroller<BoostData, &PlayerData::boostData>, public Core::IUpdateHandler {
public:
    static constexpr int TICK_FRAMES = 60;

    BoostsController() = default;
    ~BoostsController() override;
    BoostsController(const BoostsController&) = delete;
    BoostsController& operator=(const BoostsController&) = delete;

    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    void Dispose() override;

    // The sum of the save's counts of the id; 0 without one.
    std::int32_t GetBoostCount(std::int32_t id) const;
    bool IsBoostHasUsedOnce(std::int32_t id) const;
    // The unlimited record of the id, else its first record, else none.
    const BoostData::BoostItem* GetUnlimitedBoost(std::int32_t id) const;

    // Adds delta to the id's count (never below 0), making its record when
    // it has none.
    void ChangeBoostData(std::int32_t id, std::int32_t delta);
    void SetBoostCount(std::int32_t id, std::int32_t count);
    void AddBoostUsed(std::int32_t id);
    // The id usable without limit until endTimestamp; starts the ticks.
    void AddUnlimitedBoost(std::int32_t id, std::int32_t endTimestamp);
    // An unlimited boost's end stamp lies after now.
    bool HasRunningUnlimited() const;

    // The frame driver's call while ticking.
    void Update() override;

    Engine::Event<int> OnCountChanged;
    Engine::Event<> OnTick;
    Engine::Event<> OnUnlimitedDisable;

private:
    BoostData::BoostItem& RecordOf(std::int32_t id);
    void UpdateTicking();
    void StopTicking();

    bool _ticking = false;
    int _frames = 0;
};

} // namespace Norvellan::Game
