#include "Game/Player/Controllers/EventsController.h"

#include "Game/Utils/GameTimeUtil.h"

namespace Norvellan::Game {

EventsController::EventsController()
    : _paints(std::make_unique<PaintsEventController>())
    , _stainedGlass(std::make_unique<StainedGlassEventController>())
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
