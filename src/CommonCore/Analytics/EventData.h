#pragma once

#include <cstdint>
#include <string>

namespace Norvellan::Core {

// One analytics fact: its name and the broadcast-channel flags that choose
// the services it reaches. Neither is written into the event's row.
class EventData {
public:
    EventData(std::string name, std::int32_t broadcastChannel)
        : _name(std::move(name)), _broadcastChannel(broadcastChannel)
    {
    }
    virtual ~EventData() = default;

    const std::string& Name() const { return _name; }
    std::int32_t BroadcastChannel() const { return _broadcastChannel; }

private:
    std::string _name;
    std::int32_t _broadcastChannel;
};

} // namespace Norvellan::Core
