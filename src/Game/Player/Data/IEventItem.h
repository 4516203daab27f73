#pragma once

#include <cstdint>

namespace Norvellan::Game {

// The save record of one live event as the event controllers see it, so that
// one controller base can switch any event on and off by server time.
class IEventItem {
public:
    virtual ~IEventItem() = default;

    virtual bool IsActiveState() const = 0;
    virtual void SetIsActiveState(bool value) = 0;
    virtual std::int32_t LastWindowShowTime() const = 0;
    virtual void SetLastWindowShowTime(std::int32_t value) = 0;
    virtual std::int32_t BeginEventDate() const = 0;
    virtual void SetBeginEventDate(std::int32_t value) = 0;
    virtual std::int32_t BeginEventDateLastIteration() const = 0;
    virtual void SetBeginEventDateLastIteration(std::int32_t value) = 0;
    virtual std::int32_t StateEndServerTime() const = 0;
    virtual void SetStateEndServerTime(std::int32_t value) = 0;
    virtual std::int32_t BankId() const = 0;
    virtual void SetBankId(std::int32_t value) = 0;
    virtual bool IsOneOffEvent() const = 0;
    virtual void SetIsOneOffEvent(bool value) = 0;
};

} // namespace Norvellan::Game
