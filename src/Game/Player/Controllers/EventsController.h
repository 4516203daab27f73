#pragma once

#include "CommonCore/Juggler/IPauseHandler.h"
#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Game/Player/Controllers/DoubleKeysEventController.h"
#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Controllers/PaintsEventController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Controllers/StainedGlassEventController.h"
#include "Game/Player/Controllers/StandInEventControllers.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Core {
class ParallelProcess;
}

namespace Norvellan::Game {

// The live events: binds each event controller it holds to its member of the
// save and runs their life cycles with its own. The scheduled events (double
// keys) it also ticks on the first frame after Init and then every 60th: the
// server time is cached as the events clock, every event may switch off, the
// compatible ones on, and the active ones load their packages. The other kinds
// keep their stand-ins until they get schedules of their own.
class EventsController : public BasicSubcontroller, public Core::IUpdateHandler, public Core::IPauseHandler {
public:
    static constexpr int UPDATE_SKIP_FRAME_COUNT = 59;

    EventsController();
    ~EventsController() override;

    void ReloadData(PlayerData* newData) override;
    void Clear() override;
    void Init() override;
    void Dispose() override;

    // None when the registry holds no controller of that kind.
    PaintsEventController* PaintsEvent() const { return _paints.get(); }
    StainedGlassEventController* StainedGlass() const { return _stainedGlass.get(); }
    LuckyCouponEventController* LuckyCoupon() const { return _luckyCoupon.get(); }
    DoubleKeysEventController* DoubleKeys() const { return _doubleKeys.get(); }
    JackpotEventController* JackpotEvent() const { return _jackpot.get(); }
    ThreeBoxesEventController* ThreeBoxesEvent() const { return _threeBoxes.get(); }
    MysteryCaseEventController* MysteryCaseEvent() const { return _mysteryCase.get(); }
    WinstreakGardenEventController* WinstreakGardenEvent() const { return _winstreakGarden.get(); }
    RewardedVideoController* RewardedVideo() const { return _rewardedVideo.get(); }
    // None until the season event is set up.
    SeasonEventController* SeasonEvent() const { return _season.get(); }
    void SetSeasonEvent(std::unique_ptr<SeasonEventController> season) { _season = std::move(season); }
    // None until the showroom event is set up.
    ShowroomEventController* ShowroomEvent() const { return _showroom.get(); }
    void SetShowroomEvent(std::unique_ptr<ShowroomEventController> showroom) { _showroom = std::move(showroom); }
    // Always present: with nothing to show until the event runs.
    HardcoreEventController* HardcoreEvent() const { return _hardcore.get(); }
    void SetHardcoreEvent(std::unique_ptr<HardcoreEventController> hardcore) { _hardcore = std::move(hardcore); }

    // The events clock in seconds: the server time cached by the last tick;
    // the device's before a tick has seen one.
    std::int32_t CurrentTime() const;
    // The registry's data changed: the save is marked dirty.
    void SaveState() { DispatchInternalDataChanged(); }

    // One events tick with the server time in seconds (0: not known yet).
    void UpdateEvents(std::int32_t serverTime);
    // The frame driver's call: a tick on the first frame after Init, then every 60th.
    void Update() override;
    void OnApplicationPause(bool pauseStatus) override;

    // The scheduled events, in tick order.
    const std::vector<BaseEventController*>& Events() const { return _events; }
    const std::vector<BaseEventController*>& ActiveEvents() const { return _activeEvents; }
    const std::vector<BaseEventController*>& InactiveEvents() const { return _inactiveEvents; }
    // Null when the registry holds no scheduled event of that kind.
    BaseEventController* GetEventController(GameEventsManager::EventType type) const;

private:
    template <typename Call>
    void ForEach(Call&& call);
    // Whether an active event lists the item's id as incompatible, or the item lists an active one.
    bool IsIncompatibleWithActive(const BaseEventController& event) const;
    void SortByActivity();
    void StopTicking();

    std::unique_ptr<PaintsEventController> _paints;
    std::unique_ptr<StainedGlassEventController> _stainedGlass;
    std::unique_ptr<LuckyCouponEventController> _luckyCoupon;
    std::unique_ptr<DoubleKeysEventController> _doubleKeys;
    std::unique_ptr<JackpotEventController> _jackpot;
    std::unique_ptr<ThreeBoxesEventController> _threeBoxes;
    std::unique_ptr<MysteryCaseEventController> _mysteryCase;
    std::unique_ptr<WinstreakGardenEventController> _winstreakGarden;
    std::unique_ptr<RewardedVideoController> _rewardedVideo;
    std::unique_ptr<SeasonEventController> _season;
    std::unique_ptr<ShowroomEventController> _showroom;
    std::unique_ptr<HardcoreEventController> _hardcore = std::make_unique<HardcoreEventController>();

    std::vector<BaseEventController*> _events;
    std::vector<BaseEventController*> _activeEvents;
    std::vector<BaseEventController*> _inactiveEvents;
    std::optional<std::int32_t> _currentTime;
    std::unique_ptr<Core::ParallelProcess> _loadProcess;
    int _skipFrameCount = 0;
    bool _isTicking = false;
};

} // namespace Norvellan::Game
