#pragma once

#include "Game/Player/Controllers/HardcoreEventController.h"
#include "Game/Player/Controllers/PaintsEventController.h"
#include "Game/Player/Controllers/SeasonEventController.h"
#include "Game/Player/Controllers/ShowroomEventController.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"
#include "Game/Player/Controllers/StainedGlassEventController.h"
#include "Game/Player/Controllers/StandInEventControllers.h"

#include <cstdint>
#include <memory>

namespace Norvellan::Game {

// The live events: binds each event controller it holds to its member of the
// save and runs their life cycles with its own.
class EventsController : public BasicSubcontroller {
public:
    EventsController();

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

    // The events' clock in seconds: the server time when it is known, else the device's.
    std::int32_t CurrentTime() const;

private:
    template <typename Call>
    void ForEach(Call&& call);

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
};

} // namespace Norvellan::Game
