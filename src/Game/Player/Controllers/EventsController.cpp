#include "Game/Player/Controllers/EventsController.h"

#include "Game/Utils/GameTimeUtil.h"

namespace Norvellan::Game {

EventsController::EventsController()
    : _paints(std::make_unique<PaintsEventController>())
    , _stainedGlass(std::make_unique<StainedGlassEventController>())
    , _luckyCoupon(std::make_unique<LuckyCouponEventController>())
    , _doubleKeys(std::make_unique<DoubleKeysEventController>())
    , _jackpot(std::make_unique<JackpotEventController>())
    , _threeBoxes(std::make_unique<ThreeBoxesEventController>())
    , _mysteryCase(std::make_unique<MysteryCaseEventController>())
    , _winstreakGarden(std::make_unique<WinstreakGardenEventController>())
    , _rewardedVideo(std::make_unique<RewardedVideoController>())
{
}

std::int32_t EventsController::CurrentTime() const
{
    return TimeUtil::CachedServerTime().value_or(TimeUtil::GetTimestamp());
}

template <typename Call>
void EventsController::ForEach(Call&& call)
{
    call(static_cast<PlayerSubcontroller&>(*_paints));
    call(static_cast<PlayerSubcontroller&>(*_stainedGlass));
    call(static_cast<PlayerSubcontroller&>(*_luckyCoupon));
    call(static_cast<PlayerSubcontroller&>(*_doubleKeys));
    call(static_cast<PlayerSubcontroller&>(*_jackpot));
    call(static_cast<PlayerSubcontroller&>(*_threeBoxes));
    call(static_cast<PlayerSubcontroller&>(*_mysteryCase));
    call(static_cast<PlayerSubcontroller&>(*_winstreakGarden));
    call(static_cast<PlayerSubcontroller&>(*_rewardedVideo));
}

void EventsController::ReloadData(PlayerData* newData)
{
    BasicSubcontroller::ReloadData(newData);
    ForEach([newData](PlayerSubcontroller& controller) { controller.ReloadData(newData); });
}

void EventsController::Clear()
{
    BasicSubcontroller::Clear();
    ForEach([](PlayerSubcontroller& controller) { controller.Clear(); });
}

void EventsController::Init()
{
    BasicSubcontroller::Init();
    ForEach([](PlayerSubcontroller& controller) { controller.Init(); });
}

void EventsController::Dispose()
{
    ForEach([](PlayerSubcontroller& controller) { controller.Dispose(); });
    BasicSubcontroller::Dispose();
}

} // namespace Norvellan::Game
