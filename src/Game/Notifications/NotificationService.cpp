#include "Game/Notifications/NotificationService.h"

namespace Norvellan::Game {

namespace {

class NoNotificationCenter final : public INotificationCenter {
public:
    void Initialize() override {}
    void Schedule(int, const std::string&, const std::string&, int) override {}
    void CancelPending(int) override {}
    void CancelDisplayed() override {}
};

} // namespace

std::unique_ptr<INotificationCenter> CreateNotificationCenter() { return std::make_unique<NoNotificationCenter>(); }

NotificationService::NotificationService(std::unique_ptr<INotificationCenter> center) : _center(std::move(center))
{
}

void NotificationService::Initialize()
{
    if (_center)
        _center->Initialize();
    _initialized = true;
}

void NotificationService::RunNotificationsLines() {}

void NotificationService::CancelNotificationsLines()
{
    if (!_center)
        return;
    for (const int id : _scheduledIds)
        _center->CancelPending(id);
    _scheduledIds.clear();
    _center->CancelDisplayed();
}

} // namespace Norvellan::Game
