#pragma once

#include "Game/Player/Data/IEventItem.h"
#include "Json/Json.h"

#include <cstdint>

namespace Norvellan::Game {

// The stored fields every live-event record starts with.
class EventItem : public IEventItem {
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

    // Copies the seven base fields.
    virtual void CopyFrom(const EventItem& source);
};
QM_ORDERED_RECORD(EventItem)

} // namespace Norvellan::Game

// The base fields in document order, for the mappings of the derived records.
#define QM_EVENT_ITEM_FIELDS \
    isActiveState, lastWindowShowTime, beginEventDate, beginEventDateLastIteration, stateEndServerTime, bankId, isOneOffEvent
