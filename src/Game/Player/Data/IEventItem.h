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

// The fields behind the interface, held once for every kind of event record;
// each record's mapping says which of them it saves and under which keys.
class EventItemFields : public IEventItem {
public:
    bool isActiveState = false;
    // Events time (seconds) when the event's window was last shown.
    std::int32_t lastWindowShowTime = 0;
    // Server time (seconds) of the event's first start.
    std::int32_t beginEventDate = 0;
    std::int32_t beginEventDateLastIteration = 0;
    // Iteration start plus the event's duration.
    std::int32_t stateEndServerTime = 0;
    // Bank item chosen for this run; 0 when none.
    std::int32_t bankId = 0;
    // Runs once and is switched off when stateEndServerTime has passed.
    bool isOneOffEvent = false;

    bool IsActiveState() const override { return isActiveState; }
    void SetIsActiveState(bool value) override { isActiveState = value; }
    std::int32_t LastWindowShowTime() const override { return lastWindowShowTime; }
    void SetLastWindowShowTime(std::int32_t value) override { lastWindowShowTime = value; }
    std::int32_t BeginEventDate() const override { return beginEventDate; }
    void SetBeginEventDate(std::int32_t value) override { beginEventDate = value; }
    std::int32_t BeginEventDateLastIteration() const override { return beginEventDateLastIteration; }
    void SetBeginEventDateLastIteration(std::int32_t value) override { beginEventDateLastIteration = value; }
    std::int32_t StateEndServerTime() const override { return stateEndServerTime; }
    void SetStateEndServerTime(std::int32_t value) override { stateEndServerTime = value; }
    std::int32_t BankId() const override { return bankId; }
    void SetBankId(std::int32_t value) override { bankId = value; }
    bool IsOneOffEvent() const override { return isOneOffEvent; }
    void SetIsOneOffEvent(bool value) override { isOneOffEvent = value; }
};

} // namespace Norvellan::Game
