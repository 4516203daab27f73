#pragma once

#include "Game/Notifications/AndroidNotification.h"

#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The device's local notifications: the native plug-in's notification centre.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual void Initialize() = 0;
    // An empty id or name throws std::invalid_argument; an importance that is
    // none of the known values becomes Default.
    virtual void RegisterChannel(const AndroidNotificationChannel& channel) = 0;
    virtual void ScheduleNotification(const AndroidNotification& notification) = 0;
    virtual void CancelPendingNotification(std::int32_t id) = 0;
    // Clears the notifications the game has shown from the shade.
    virtual void CancelDisplayedNotifications() = 0;
    // The plug-in's log of delivered and tapped notifications since the last
    // start: "send.<id>" and "click.<id>".
    virtual std::vector<std::string> GetDeliveryLog() const = 0;
};

// This platform's centre: a StubNotificationCenter.
std::unique_ptr<INotificationCenter> CreateNotificationCenter();

// This platform shows no notifications: the centre keeps what is pending,
// every field, and writes each call to the engine's log. Its delivery log is
// empty unless a test gives it one.
class StubNotificationCenter final : public INotificationCenter {
public:
    StubNotificationCenter() = default;
    explicit StubNotificationCenter(std::vector<std::string> deliveryLog) : _deliveryLog(std::move(deliveryLog)) {}

    void Initialize() override;
    void RegisterChannel(const AndroidNotificationChannel& channel) override;
    // A notification of an id already pending replaces it, as on the device.
    void ScheduleNotification(const AndroidNotification& notification) override;
    void CancelPendingNotification(std::int32_t id) override;
    void CancelDisplayedNotifications() override;
    std::vector<std::string> GetDeliveryLog() const override { return _deliveryLog; }

    bool IsInitialized() const { return _initialized; }
    const std::vector<AndroidNotificationChannel>& Channels() const { return _channels; }
    // In the order they were scheduled.
    const std::vector<AndroidNotification>& Pending() const { return _pending; }
    int CancelDisplayedCount() const { return _cancelDisplayedCount; }

    // The log line of a scheduled notification, every field named.
    static std::string Describe(const AndroidNotification& notification);

private:
    std::vector<std::string> _deliveryLog;
    std::vector<AndroidNotificationChannel> _channels;
    std::vector<AndroidNotification> _pending;
    int _cancelDisplayedCount = 0;
    bool _initialized = false;
};

} // namespace Norvellan::Game
